// The two dot operations every drawing rests on, through the machine's video service.
#include "runtime/graphics/Dots.h"

#include <limits>

#include "runtime/graphics/GraphicsStatements.h"

namespace runtime {

void write_dot(Runtime& rt, std::int16_t row, std::int16_t column, std::uint8_t colour) {
  // The video service writes nothing outside the screen or in a text mode.
  rt.machine().video().write_dot(row, column, colour);
}

std::uint16_t read_dot(Runtime& rt, std::int16_t row, std::int16_t column) {
  return rt.machine().video().read_dot(row, column);
}

}  // namespace runtime

namespace runtime {

void plot(runtime::Runtime& rt, std::int32_t row, std::int32_t column, std::uint8_t colour) {
  constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
  if (row < low || row > high || column < low || column > high) return;
  write_dot(rt, static_cast<std::int16_t>(row), static_cast<std::int16_t>(column), colour);
}

std::int16_t field16(runtime::Runtime& rt, int field) {
  return static_cast<std::int16_t>(rt.field_value(field));
}

bool on_screen(runtime::Runtime& rt, std::int32_t row, std::int32_t column) {
  const pc::Video& video = rt.machine().video();
  return row >= 0 && row < pc::Video::kDotRows && column >= 0 && column < video.dot_columns();
}

}  // namespace runtime
