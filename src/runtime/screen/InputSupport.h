#pragma once
#include <cstdint>
#include <optional>

#include "runtime/screen/ScreenStatements.h"

// What the three input statements share: the opening, the input attribute, the cursor, and
// reading one code onto the response line with hot keys applied.
namespace runtime {

inline constexpr int kResponseRow = 23;

// Pauses in demonstration key mode, then discards typed-ahead keys when the settings say so.
void open_input(runtime::Runtime& rt);
// Demonstration key mode: pauses half the input pause (after an entry or a hot key).
void closing_pause(runtime::Runtime& rt);
// Whether a field's text begins with 'Y'.
bool field_says_yes(runtime::Runtime& rt, int field);

// The opening of a typed entry (GETKEY, INPRSP): after open_input, the target variable named by
// one field, the echo switch in the next, the input attribute from the two after that
// (background x 16 + foreground on a colour display, else 7) and the hot-key switch; an echoed
// entry shows the cursor.
struct TypedEntry {
  std::int16_t target;
  bool echo;
  bool hot_keys;
  std::uint8_t attribute;
};
TypedEntry open_typed_entry(runtime::Runtime& rt, int target_field, int hot_keys_field);

// One key for a typed response, read at (23, position) into the response buffer.
struct ResponseKey {
  enum class Kind { kCode, kStatus, kRejected } kind;
  std::uint8_t code = 0;    // kCode: the code in the buffer (0 for an extended key)
  std::int16_t status = 0;  // kStatus: the hot key's status, the cursor already hidden
};
// With hot keys a negative hot_key result is a status (after the closing pause), and so is
// the status of an input deadline that ended the wait; otherwise the code stays. Without them an
// extended key's scan code is read, beeped at and rejected.
ResponseKey read_response_key(runtime::Runtime& rt, int position, bool hot_keys);

// Blanks `count` cells of the response line from `column` in the attribute.
void blank_response(runtime::Runtime& rt, int column, int count, std::uint8_t attribute);

// The end of an entry: an echoed response line loses its cursor and its first 40 cells are
// blanked; then the closing pause.
void finish_entry(runtime::Runtime& rt, bool echo, std::uint8_t attribute);

// Backspace on the response line: takes back the last typed character, blanking its cell when
// the response is echoed, or beeps when nothing has been typed.
void take_back_key(runtime::Runtime& rt, int& typed, bool echo, std::uint8_t attribute);

}  // namespace runtime
