// GRTEXT: one character of the stroke font at a dot position or a raised or lowered text
// position.
#include <cstdint>
#include <optional>

#include "runtime/graphics/Dots.h"
#include "runtime/graphics/FontTable.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace runtime {
namespace {

// The character code of field 0: the character after an opening double quote, or the field's
// value. A lone double quote names no character.
std::optional<std::int32_t> character_code(Runtime& rt) {
  const std::string_view text = rt.field_text(0);
  if (!text.empty() && text.front() == '"') {
    if (text.size() < 2) return std::nullopt;
    return static_cast<std::uint8_t>(text[1]);
  }
  return runtime::field16(rt, 0);
}

// Dot position in the statement's 16-bit arithmetic.
std::int16_t dots16(std::int32_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

void grtext(Runtime& rt) {
  const auto colour = static_cast<std::uint8_t>(rt.field_value(4));
  const char letter = rt.field_letter(3);
  const std::int32_t row = runtime::field16(rt, 1);
  const std::int32_t column = runtime::field16(rt, 2);
  std::int16_t origin_row = dots16(row);
  std::int16_t origin_column = dots16(column);
  if (letter == 'U' || letter == 'D') {
    origin_row = runtime::cell_dots(row, letter == 'U' ? -5 : 5);
    origin_column = runtime::cell_dots(column, 0);
  }
  // The font has characters 0 to 127 only; any other code draws nothing.
  const std::optional<std::int32_t> code = character_code(rt);
  if (!code || *code < 0 || *code >= static_cast<std::int32_t>(runtime::font_table().size()))
    return;
  const runtime::GlyphRecord& record = runtime::font_table()[static_cast<std::size_t>(*code)];
  for (int i = 0; i < record.count; ++i) {
    const runtime::Segment& segment = record.segments[static_cast<std::size_t>(i)];
    draw_line(rt,
              dots16(origin_row + segment.row1),
              dots16(origin_column + segment.column1),
              dots16(origin_row + segment.row2),
              dots16(origin_column + segment.column2),
              colour,
              0);
  }
}

}  // namespace runtime
