#pragma once
#include <array>
#include <cstdint>

namespace runtime {

// One stroke of a character: two end points as (row, column) offsets in dots from the glyph
// origin, the top-left dot of the character cell.
struct Segment {
  std::int16_t row1 = 0;
  std::int16_t column1 = 0;
  std::int16_t row2 = 0;
  std::int16_t column2 = 0;
};

// One character of the stroke font: `count` segments drawn in order; the slots beyond the
// count are zero.
struct GlyphRecord {
  static constexpr int kSlots = 12;
  std::int16_t count = 0;
  std::array<Segment, kSlots> segments{};
};

// The stroke font of GRTEXT, indexed by character code 0 to 127.
const std::array<GlyphRecord, 128>& font_table();

}  // namespace runtime
