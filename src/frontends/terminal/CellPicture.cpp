#include "frontends/terminal/CellPicture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "pc/Cp437.h"
#include "pc/VideoText.h"

namespace frontends {
namespace {

// A mark the course draws with lines and its own stroke font, off the grid of text cells:
// its rows of dots (the leftmost dot the highest bit), how far it reaches, and the character
// that stands for it.
struct Mark {
  pc::Glyph rows;
  int height;
  int width;
  char32_t character;
};

// The stroke font's caret, placed anywhere in a cell (the answer sheet sets it a dot below
// the cell's top); the sign of a radical, which stands in the cell left of the radicand, and
// the tick before it.
constexpr std::array<Mark, 3> kMarks = {{
    {{0x10, 0x38, 0x6C, 0xC6, 0, 0, 0, 0}, 4, 7, U'^'},
    {{0x02, 0x04, 0x04, 0x88, 0x88, 0x50, 0x50, 0x20}, 8, 8, U'\u221A'},
    {{0, 0, 0x01, 0x02, 0, 0, 0, 0}, 8, 8, U' '},
}};

std::optional<char32_t> mark_of(const pc::Glyph& rows) {
  for (const Mark& mark : kMarks) {
    for (int dy = 0; dy + mark.height <= 8; ++dy) {
      for (int dx = 0; dx + mark.width <= 8; ++dx) {
        pc::Glyph placed{};
        for (int y = 0; y < mark.height; ++y) {
          placed[static_cast<std::size_t>(dy + y)] =
              static_cast<std::uint8_t>(mark.rows[static_cast<std::size_t>(y)] >> dx);
        }
        if (placed == rows) return mark.character;
      }
    }
  }
  // A radical's bar runs along the foot of the cells above the radicand; its short ends,
  // beside and after it, are left out.
  const bool only_foot =
      std::all_of(rows.begin(), rows.end() - 1, [](std::uint8_t row) { return row == 0; });
  if (only_foot && rows[7] != 0) return std::popcount(rows[7]) >= 4 ? U'_' : U' ';
  return std::nullopt;
}

}  // namespace

CellPicture picture_of_cell(const pc::Video& video, int text_row, int text_column) {
  CellPicture picture;
  // The colour of the most dots that are set.
  std::array<int, 4> colour_count{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      ++colour_count[video.read_dot(text_row * 8 + y, text_column * 8 + x) & 3];
  }
  colour_count[0] = 0;
  for (std::uint8_t c = 1; c < 4; ++c) {
    if (colour_count[c] > colour_count[picture.colour]) picture.colour = c;
  }
  const pc::Glyph rows = pc::cell_dots(video, text_row, text_column);
  if (const auto code = pc::glyph_character(rows)) {
    picture.character = pc::cp437_to_unicode()[*code];
    return picture;
  }
  pc::Glyph inverse{};
  for (std::size_t y = 0; y < rows.size(); ++y) inverse[y] = static_cast<std::uint8_t>(~rows[y]);
  if (const auto code = pc::glyph_character(inverse); code && *code != 219) {
    picture.character = pc::cp437_to_unicode()[*code];
    picture.reverse = true;
    return picture;
  }
  if (const auto mark = mark_of(rows)) {
    picture.character = *mark;
    return picture;
  }
  // Braille dots 1-8 sit at (row, column) (0,0) (1,0) (2,0) (0,1) (1,1) (2,1) (3,0) (3,1).
  static constexpr std::array<std::array<int, 2>, 4> kBit = {
      {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};
  char32_t braille = 0x2800;
  for (int by = 0; by < 4; ++by) {
    for (int bx = 0; bx < 2; ++bx) {
      const std::uint8_t mask = bx == 0 ? 0xF0 : 0x0F;
      if ((rows[static_cast<std::size_t>(2 * by)] | rows[static_cast<std::size_t>(2 * by + 1)]) &
          mask) {
        braille +=
            static_cast<char32_t>(kBit[static_cast<std::size_t>(by)][static_cast<std::size_t>(bx)]);
      }
    }
  }
  picture.character = braille;
  return picture;
}

}  // namespace frontends
