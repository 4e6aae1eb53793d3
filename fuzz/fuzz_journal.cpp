// Fuzzes the journal reader with files of any bytes, and what a resume makes of their records:
// a journal read back is either refused with a reason or gives records that re-encode to the
// very bytes it kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/journal/Journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = host::read_journal(std::span<const std::uint8_t>(data, size));
  const auto* contents = std::get_if<host::JournalContents>(&read);
  if (contents == nullptr) {
    if (std::get<std::string>(read).empty()) __builtin_trap();
    return 0;
  }
  std::string bytes = host::encode_header(contents->header);
  for (std::size_t i = 0; i < contents->records.size(); ++i)
    bytes += host::encode_record(contents->records[i], i);
  if (bytes.size() != contents->kept_bytes ||
      bytes.compare(0, bytes.size(), reinterpret_cast<const char*>(data), bytes.size()) != 0) {
    __builtin_trap();
  }
  const auto resumed = host::records_to_resume(contents->records);
  if (resumed.size() > contents->records.size()) __builtin_trap();
  if (const auto test = host::test_in_progress(contents->records)) {
    if (test->left_hundredths < 0) __builtin_trap();
  }
  return 0;
}
