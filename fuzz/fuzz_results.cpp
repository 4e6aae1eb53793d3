// Fuzzes the reader of results files with texts of any bytes: a text is refused with a
// reason, or read as an attempt that writes and reads back as the same attempt.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/results/History.h"
#include "host/results/ResultsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = host::read_attempt_json(text);
  const auto* attempt = std::get_if<host::Attempt>(&read);
  if (attempt == nullptr) {
    if (std::get<std::string>(read).empty()) __builtin_trap();
    return 0;
  }
  const std::string written = host::attempt_json(*attempt);
  const auto again = host::read_attempt_json(written);
  const auto* back = std::get_if<host::Attempt>(&again);
  if (back == nullptr || host::attempt_json(*back) != written) __builtin_trap();
  // The history's page of any readable attempt is made without a fault.
  if (host::report_html({*attempt}, 0).empty()) __builtin_trap();
  return 0;
}
