// Fuzzes the reader of results files with texts of any bytes: a text is refused with a
// reason, or read as an attempt that writes and reads back as the same attempt.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/host/History.h"
#include "app/host/ResultsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = app::read_attempt_json(text);
  const auto* attempt = std::get_if<app::Attempt>(&read);
  if (attempt == nullptr) {
    if (std::get<std::string>(read).empty()) __builtin_trap();
    return 0;
  }
  const std::string written = app::attempt_json(*attempt);
  const auto again = app::read_attempt_json(written);
  const auto* back = std::get_if<app::Attempt>(&again);
  if (back == nullptr || app::attempt_json(*back) != written) __builtin_trap();
  // The history's page of any readable attempt is made without a fault.
  if (app::report_html({*attempt}, 0).empty()) __builtin_trap();
  return 0;
}
