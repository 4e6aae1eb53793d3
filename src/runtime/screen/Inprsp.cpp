// INPRSP: a small number typed on the response line, checked against its range.
#include <string_view>

#include "runtime/screen/InputSupport.h"

namespace runtime {
namespace {

// The sixth accepted digit ends the entry without Enter, so a field allowing 6 digits needs no
// closing key.
constexpr int kMaxTyped = 6;
constexpr std::string_view kInvalidResponse = "INVALID RESPONSE";
constexpr int kMessageColumn = 44;

}  // namespace

std::int16_t Runtime::inprsp() {
  using runtime::ResponseKey;
  runtime::open_input(*this);
  const std::int16_t target = find_variable(field_text(3));
  const bool echo = runtime::field_says_yes(*this, 4);
  const bool hot_keys = runtime::field_says_yes(*this, 7);
  if (echo) runtime::show_cursor(*this);
  const std::uint8_t attribute = runtime::input_attribute(*this, 5, 6);
  const bool single_key = statement.statementText[0] == '0';
  const auto lowest_key = static_cast<std::uint8_t>(field_letter(1));
  const auto highest_key = static_cast<std::uint8_t>(field_letter(2));
  const std::int32_t max_digits = field_value(0);
  auto& buffer = screen.response_buffer;

  // Each pass takes one whole entry; a number out of range starts another pass from the first
  // column, and only an accepted number or a status leaves the loop.
  for (;;) {
    int i = 0;
    while (i < kMaxTyped) {
      const ResponseKey key = runtime::read_response_key(*this, i, hot_keys);
      if (key.kind == ResponseKey::Kind::kStatus) return key.status;
      if (key.kind == ResponseKey::Kind::kRejected) continue;
      const std::uint8_t code = key.code;
      if (code == '\r') {
        // Enter needs at least one digit before it, so an empty response cannot be read as 0.
        if (i > 0) break;
        beep();
        continue;
      }
      if (single_key) {
        if (code < lowest_key || code > highest_key) {
          beep();
          continue;
        }
        // The accepted key is already in buffer[0], so a length of 1 lets the conversion below
        // treat it as a one-digit number, with no Enter and no echo.
        i = 1;
        break;
      }
      // Clearing from the typing position to column 79 removes an earlier error message as soon as
      // a key is typed, and keeps the digits before it.
      if (echo) runtime::blank_response(*this, i, 80 - i, attribute);
      if (code == '\b') {
        runtime::take_back_key(*this, i, echo, attribute);
        continue;
      }
      // Backspace has been handled by now, so a full entry can still be corrected.
      if (i == max_digits || code < '0' || code > '9') {
        beep();
        continue;
      }
      if (echo) {
        set_cursor(runtime::kResponseRow, static_cast<std::uint8_t>(i));
        write_cell(code, attribute, 1);
      }
      ++i;
    }
    buffer[static_cast<std::size_t>(i)] = 0;
    const std::int16_t number = static_cast<std::int16_t>(decimal_value(std::string_view(
        reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(i))));
    if (number < field_value(1) || number > field_value(2)) {
      for (std::size_t c = 0; c < kInvalidResponse.size(); ++c) {
        set_cursor(runtime::kResponseRow, static_cast<std::uint8_t>(kMessageColumn + c));
        write_cell(static_cast<std::uint8_t>(kInvalidResponse[c]), attribute, 1);
      }
      // The message fills columns 44 to 59, so end is 60 and the remaining 20 cells are blanked.
      const int end = kMessageColumn + static_cast<int>(kInvalidResponse.size());
      runtime::blank_response(*this, end, 80 - end, attribute);
      beep();
      continue;
    }
    // A target with no numeric value stores nothing, yet the entry still finishes normally.
    if (std::int32_t* value = numeric_value(target)) *value = number;
    break;
  }
  runtime::finish_entry(*this, echo, attribute);
  return 0;
}

}  // namespace runtime
