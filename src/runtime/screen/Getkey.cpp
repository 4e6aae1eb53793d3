// GETKEY: a short text typed on the response line, optionally turned into capitals or small
// letters.
#include "runtime/screen/InputSupport.h"

namespace runtime {

std::int16_t Runtime::getkey() {
  using runtime::ResponseKey;
  constexpr int kMaxTyped = 80;
  runtime::open_input(*this);
  const std::int16_t target = find_variable(field_text(0));
  const bool echo = runtime::field_says_yes(*this, 1);
  const bool hot_keys = runtime::field_says_yes(*this, 5);
  if (echo) runtime::show_cursor(*this);
  const std::uint8_t attribute = runtime::input_attribute(*this, 2, 3);
  const char letter_case = field_letter(4);
  // An undeclared target has length 0, so every character except a leading space is beeped at.
  const std::int32_t declared_length =
      target < 0 ? 0 : symbols.entries[static_cast<std::size_t>(target)].maximum;
  auto& buffer = screen.response_buffer;

  int i = 0;
  while (i < kMaxTyped) {
    const ResponseKey key = runtime::read_response_key(*this, i, hot_keys);
    // A status leaves at once, with nothing stored; read_response_key has already hidden the
    // cursor and paused.
    if (key.kind == ResponseKey::Kind::kStatus) return key.status;
    if (key.kind == ResponseKey::Kind::kRejected) continue;
    std::uint8_t code = key.code;
    if (code == '\b') {
      runtime::take_back_key(*this, i, echo, attribute);
      continue;
    }
    // A leading space ends the entry without Enter. It is already in buffer[0], so setting i to 1
    // makes the response a single space.
    if (code == ' ' && i == 0) {
      i = 1;
      break;
    }
    if (code == '\r') break;
    if (i == declared_length) {
      beep();
      continue;
    }
    if (letter_case == 'U' && code >= 'a' && code <= 'z')
      code = static_cast<std::uint8_t>(code - 'a' + 'A');
    if (letter_case == 'L' && code >= 'A' && code <= 'Z')
      code = static_cast<std::uint8_t>(code - 'A' + 'a');
    // This test follows the case change, so it sees the final letter. It also turns away code 0,
    // which an extended key bound to no hot key leaves behind.
    if (code < ' ' || code > 'z') {
      beep();
      continue;
    }
    buffer[static_cast<std::size_t>(i)] = code;
    if (echo) {
      set_cursor(runtime::kResponseRow, static_cast<std::uint8_t>(i));
      write_cell(code, attribute, 1);
    }
    ++i;
  }
  // After Enter this slot still holds the carriage return that was read into it. At 80 characters
  // it is the last of the buffer's 81 bytes.
  buffer[static_cast<std::size_t>(i)] = 0;
  // A response longer than the declared length keeps what fits.
  store_text(target, std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
  runtime::finish_entry(*this, echo, attribute);
  return 0;
}

}  // namespace runtime
