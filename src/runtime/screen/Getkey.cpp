// GETKEY: a short text typed on the response line, optionally turned into capitals or small
// letters.
#include "runtime/screen/InputSupport.h"

namespace runtime {

// Collects codes until Return, a leading space or 80 characters, then stores them in the target. A
// status leaves at once with nothing stored; read_response_key has already hidden the cursor and
// paused.
std::int16_t getkey(Runtime& rt) {
  using runtime::ResponseKey;
  constexpr int kMaxTyped = 80;
  const auto [target, echo, hot_keys, attribute] = runtime::open_typed_entry(rt, 0, 5);
  const char letter_case = rt.field_letter(4);
  // An undeclared target gets length 0, so an ordinary character is beeped at, while Return and a
  // leading space still end the entry.
  const std::int32_t declared_length =
      target < 0 ? 0 : rt.state().symbols.entries[static_cast<std::size_t>(target)].maximum;
  auto& buffer = rt.state().screen.response_buffer;

  int i = 0;
  while (i < kMaxTyped) {
    const ResponseKey key = runtime::read_response_key(rt, i, hot_keys);
    if (key.kind == ResponseKey::Kind::kStatus) return key.status;
    if (key.kind == ResponseKey::Kind::kRejected) continue;
    std::uint8_t code = key.code;
    if (code == '\b') {
      runtime::take_back_key(rt, i, echo, attribute);
      continue;
    }
    // A space as the first key is a whole answer: read_response_key has already put it in slot 0,
    // so only the count is set.
    if (code == ' ' && i == 0) {
      i = 1;
      break;
    }
    if (code == '\r') break;
    if (i == declared_length) {
      rt.beep();
      continue;
    }
    if (letter_case == 'U' && code >= 'a' && code <= 'z')
      code = static_cast<std::uint8_t>(code - 'a' + 'A');
    if (letter_case == 'L' && code >= 'A' && code <= 'Z')
      code = static_cast<std::uint8_t>(code - 'A' + 'a');
    if (code < ' ' || code > 'z') {
      rt.beep();
      continue;
    }
    // Written again because the slot still holds the code as typed, before the change of case.
    buffer[static_cast<std::size_t>(i)] = code;
    if (echo) {
      set_cursor(rt, runtime::kResponseRow, static_cast<std::uint8_t>(i));
      write_cell(rt, code, attribute, 1);
    }
    ++i;
  }
  // Overwrites the Return code, or uses byte 81 after 80 characters. Codes of an earlier, longer
  // entry may follow this zero.
  buffer[static_cast<std::size_t>(i)] = 0;
  // A response longer than the declared length keeps what fits.
  rt.store_text(target,
                std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
  runtime::finish_entry(rt, echo, attribute);
  return 0;
}

}  // namespace runtime
