/*
 * Turns typed lines into DOS key codes for a reader that takes one code at a time. When no codes
 * are pending, read() gathers bytes up to a newline, passes them through keys_of_line and queues
 * the result; later calls only empty that queue. Once the byte source ends, it is not read again.
 */
#include "frontends/text/LineKeys.h"

#include <cctype>
#include <string>

#include "pc/ScanCodes.h"

namespace frontends {

std::vector<std::uint8_t> keys_of_line(std::string_view line) {
  // A line ended by CR LF still carries the CR here; left in, it would defeat the tests for blanks
  // and function keys.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.empty() && line.find_first_not_of(' ') == std::string_view::npos) {
    return std::vector<std::uint8_t>(line.size(), ' ');
  }
  std::string word;
  for (const char c : line) {
    if (c != ' ') word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  for (int number = 1; number <= 10; ++number) {
    // Blanks were dropped and letters raised, so "f 4" also matches and gives 0 and the scan code,
    // with no ENTER.
    if (word == "F" + std::to_string(number)) return {0, pc::scan_code::function_key(number)};
  }
  std::vector<std::uint8_t> keys(line.begin(), line.end());
  keys.push_back('\r');
  return keys;
}

std::optional<std::uint8_t> LineKeys::read() {
  if (pending_.empty() && !ended_) {
    std::string line;
    for (;;) {
      const auto byte = bytes_.read();
      if (!byte) {
        ended_ = true;
        break;
      }
      if (*byte == '\n') break;
      line.push_back(static_cast<char>(*byte));
    }
    // A last line without its end is still a line; nothing after the last end is nothing.
    if (!ended_ || !line.empty()) {
      for (const std::uint8_t key : keys_of_line(line)) pending_.push_back(key);
    }
  }
  if (pending_.empty()) return std::nullopt;
  const std::uint8_t key = pending_.front();
  pending_.pop_front();
  return key;
}

bool LineKeys::wait_for_key(std::int64_t hundredths) {
  // After the end, read() returns at once without blocking, so there is nothing to wait for.
  if (!pending_.empty() || ended_) return true;
  return bytes_.wait_for_key(hundredths);
}

}  // namespace frontends
