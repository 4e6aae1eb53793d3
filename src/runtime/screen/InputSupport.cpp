/*
 * Carries a typed entry from its opening to its close. open_typed_entry applies the settings and
 * gathers the fields, the caller then loops over read_response_key, and finish_entry closes the
 * line. Each code lands in the shared response_buffer before it is judged, so the caller keeps the
 * count and must keep the position inside the buffer. A negative status leaves through ended_with
 * instead, which does its own closing, so finish_entry must not follow it.
 */
#include "runtime/screen/InputSupport.h"

#include "runtime/screen/Attributes.h"

namespace runtime {

// The pause comes first so that keys struck during it are discarded too.
void open_input(runtime::Runtime& rt) {
  if (rt.state().settings.keyMode == 'D') pause_hundredths(rt, rt.state().settings.inputPause);
  if (rt.state().settings.typeAhead == 'N') rt.discard_type_ahead();
}

void closing_pause(runtime::Runtime& rt) {
  if (rt.state().settings.keyMode == 'D')
    pause_hundredths(rt, static_cast<std::int16_t>(rt.state().settings.inputPause / 2));
}

bool field_says_yes(runtime::Runtime& rt, int field) {
  return rt.field_text(field).starts_with('Y');
}

namespace {

std::uint8_t input_attribute(runtime::Runtime& rt, int foreground_field, int background_field) {
  if (rt.state().settings.colourDisplay != 'C') return 7;
  return colour_attribute(rt.field_value(background_field), rt.field_value(foreground_field));
}

void show_cursor(runtime::Runtime& rt) {
  set_cursor_shape(rt, 7, rt.state().screen.inputCursorEnd);
}

}  // namespace

// The fields follow the target: with target_field 3, echo is field 4, foreground 5 and background
// 6.
TypedEntry open_typed_entry(runtime::Runtime& rt, int target_field, int hot_keys_field) {
  open_input(rt);
  const std::int16_t target = rt.find_variable(rt.field_text(target_field));
  const bool echo = field_says_yes(rt, target_field + 1);
  const bool hot_keys = field_says_yes(rt, hot_keys_field);
  if (echo) show_cursor(rt);
  const std::uint8_t attribute = input_attribute(rt, target_field + 2, target_field + 3);
  return {target, echo, hot_keys, attribute};
}

namespace {

ResponseKey ended_with(runtime::Runtime& rt, std::int16_t status) {
  hide_cursor(rt);
  closing_pause(rt);
  return {ResponseKey::Kind::kStatus, 0, status};
}

}  // namespace

ResponseKey read_response_key(runtime::Runtime& rt, int position, bool hot_keys) {
  auto& slot = rt.state().screen.response_buffer[static_cast<std::size_t>(position)];
  set_cursor(rt, kResponseRow, static_cast<std::uint8_t>(position));
  const std::int16_t read = read_input_key(rt);
  if (read < 0) return ended_with(rt, read);
  slot = static_cast<std::uint8_t>(read);
  // A scan code that matches no slot is consumed by hot_key, and the caller receives code 0.
  if (hot_keys) {
    const std::int16_t result = hot_key(rt, slot);
    if (result < 0) return ended_with(rt, result);
    return {ResponseKey::Kind::kCode, slot, 0};
  }
  // The second code must be read here, or the next call would take it for a typed character: F10
  // sends 0 and then the code of D.
  if (slot == 0) {
    slot = read_key(rt);
    rt.beep();
    return {ResponseKey::Kind::kRejected, 0, 0};
  }
  return {ResponseKey::Kind::kCode, slot, 0};
}

void blank_response(runtime::Runtime& rt, int column, int count, std::uint8_t attribute) {
  set_cursor(rt, kResponseRow, static_cast<std::uint8_t>(column));
  write_cell(rt, ' ', attribute, static_cast<std::uint16_t>(count));
}

void finish_entry(runtime::Runtime& rt, bool echo, std::uint8_t attribute) {
  if (echo) {
    hide_cursor(rt);
    blank_response(rt, 0, 40, attribute);
  }
  closing_pause(rt);
}

// Lowers the caller's count. The old code stays in the buffer until the next key overwrites it.
void take_back_key(runtime::Runtime& rt, int& typed, bool echo, std::uint8_t attribute) {
  if (typed == 0) {
    rt.beep();
    return;
  }
  --typed;
  set_cursor(rt, kResponseRow, static_cast<std::uint8_t>(typed));
  if (echo) write_cell(rt, ' ', attribute, 1);
}

}  // namespace runtime
