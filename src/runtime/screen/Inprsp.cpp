// INPRSP: a small number typed on the response line, checked against its range.
#include <string_view>

#include "runtime/core/Decimal.h"
#include "runtime/screen/InputSupport.h"

namespace runtime {
namespace {

constexpr int kMaxTyped = 6;
constexpr std::string_view kInvalidResponse = "INVALID RESPONSE";
// The 16-character message fills columns 44 to 59, and columns 60 to 79 are blanked after it.
constexpr int kMessageColumn = 44;

}  // namespace

// The inner loop collects one entry and the outer loop starts again when the number is out of
// range. A negative key status leaves both loops with the target unchanged.
std::int16_t inprsp(Runtime& rt) {
  using runtime::ResponseKey;
  const auto [target, echo, hot_keys, attribute] = runtime::open_typed_entry(rt, 3, 7);
  // In this mode one key is the whole answer, with no Return and no echo. It is checked first as a
  // character code against fields 1 and 2, then as a number against the same fields.
  const bool single_key = rt.state().statement.statementText[0] == '0';
  const auto lowest_key = static_cast<std::uint8_t>(rt.field_letter(1));
  const auto highest_key = static_cast<std::uint8_t>(rt.field_letter(2));
  const std::int32_t max_digits = rt.field_value(0);
  auto& buffer = rt.state().screen.response_buffer;

  for (;;) {
    int i = 0;
    while (i < kMaxTyped) {
      const ResponseKey key = runtime::read_response_key(rt, i, hot_keys);
      if (key.kind == ResponseKey::Kind::kStatus) return key.status;
      if (key.kind == ResponseKey::Kind::kRejected) continue;
      const std::uint8_t code = key.code;
      if (code == '\r') {
        if (i > 0) break;
        rt.beep();
        continue;
      }
      if (single_key) {
        if (code < lowest_key || code > highest_key) {
          rt.beep();
          continue;
        }
        // The digit is already in slot 0, put there by read_response_key, so setting the count to
        // 1 completes the entry.
        i = 1;
        break;
      }
      // Clears from the typing position to column 79, which removes a rejected number and its
      // message as soon as the next key other than Return arrives.
      if (echo) runtime::blank_response(rt, i, 80 - i, attribute);
      if (code == '\b') {
        runtime::take_back_key(rt, i, echo, attribute);
        continue;
      }
      // With fewer than 6 digits allowed, Return must end the entry; the sixth digit ends it by
      // itself.
      if (i == max_digits || code < '0' || code > '9') {
        rt.beep();
        continue;
      }
      if (echo) {
        set_cursor(rt, runtime::kResponseRow, static_cast<std::uint8_t>(i));
        write_cell(rt, code, attribute, 1);
      }
      ++i;
    }
    buffer[static_cast<std::size_t>(i)] = 0;
    const std::int16_t number = static_cast<std::int16_t>(decimal_value(std::string_view(
        reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(i))));
    // The limits are compared with the number after it is narrowed to 16 bits.
    if (number < rt.field_value(1) || number > rt.field_value(2)) {
      for (std::size_t c = 0; c < kInvalidResponse.size(); ++c) {
        set_cursor(rt, runtime::kResponseRow, static_cast<std::uint8_t>(kMessageColumn + c));
        write_cell(rt, static_cast<std::uint8_t>(kInvalidResponse[c]), attribute, 1);
      }
      const int end = kMessageColumn + static_cast<int>(kInvalidResponse.size());
      runtime::blank_response(rt, end, 80 - end, attribute);
      rt.beep();
      continue;
    }
    // Without a numeric target the accepted number is dropped and the statement still ends
    // normally.
    if (std::int32_t* value = rt.numeric_value(target)) *value = number;
    break;
  }
  runtime::finish_entry(rt, echo, attribute);
  return 0;
}

}  // namespace runtime
