#include "frontends/terminal/CellPicture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "pc/Cp437.h"
#include "pc/Video.h"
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
// the cell's top); a diagram's point (a small filled circle of mode 4) within one cell; the
// sign of a radical, which stands in the cell left of the radicand, and the tick before it.
constexpr std::array<Mark, 4> kMarks = {{
    {{0x10, 0x38, 0x6C, 0xC6, 0, 0, 0, 0}, 4, 7, U'^'},
    {{0x10, 0x7C, 0xFE, 0x7C, 0x10, 0, 0, 0}, 5, 7, U'\u2022'},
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

// The answer sheet's bubbles, as the CIRCLE of radius 14 and the fill of the sheet leave them
// on the cells about a bubble's middle cell: the cells left and right of it, empty or filled,
// and the bits of its outline (and its neighbours') in the cells around.
constexpr std::array<pc::Glyph, 2> kBubbleLefts = {{
    {0xC0, 0, 0, 0, 0, 0, 0xC0, 0x3C},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F},
}};
constexpr std::array<pc::Glyph, 2> kBubbleRights = {{
    {0x06, 0x01, 0, 0, 0, 0x01, 0x06, 0x78},
    {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xF8},
}};
constexpr std::array<pc::Glyph, 20> kBubbleOutlines = {{
    {0, 0, 0, 0, 0, 0, 0x03, 0x3F},
    {0, 0, 0, 0, 0, 0, 0xFF, 0xFF},
    {0, 0, 0, 0, 0, 0, 0x80, 0xF8},
    {0, 0x03, 0x03, 0x07, 0x03, 0x03, 0, 0},
    {0, 0x83, 0x82, 0xC6, 0x82, 0x83, 0, 0},
    {0x03, 0, 0, 0, 0, 0, 0x03, 0x3F},
    {0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF},
    {0x80, 0, 0, 0, 0, 0, 0x80, 0xF8},
    {0, 0, 0, 0, 0, 0, 0x03, 0x3C},
    {0, 0, 0, 0, 0, 0, 0xFF, 0},
    {0, 0, 0, 0, 0, 0, 0x80, 0x78},
    {0, 0x83, 0x83, 0xC7, 0x83, 0x83, 0, 0},
    {0x03, 0, 0, 0, 0, 0, 0x03, 0x3C},
    {0xFF, 0, 0, 0, 0, 0, 0xFF, 0},
    {0x80, 0, 0, 0, 0, 0, 0x80, 0x78},
    {0, 0x80, 0x80, 0xC0, 0x80, 0x80, 0, 0},
    {0, 0x03, 0x02, 0x06, 0x02, 0x03, 0, 0},
    {0x03, 0, 0, 0, 0, 0, 0, 0},
    {0xFF, 0, 0, 0, 0, 0, 0, 0},
    {0x80, 0, 0, 0, 0, 0, 0, 0},
}};

template <std::size_t N>
bool is_one_of(const std::array<pc::Glyph, N>& patterns, const pc::Glyph& rows) {
  return std::find(patterns.begin(), patterns.end(), rows) != patterns.end();
}

// Whether the cell is a bubble's middle: its outline stands left and right of it.
bool bubble_middle(const pc::Video& video, int row, int column) {
  if (row < 0 || row >= pc::Video::kRows || column < 1 || column + 1 >= video.text_columns())
    return false;
  return is_one_of(kBubbleLefts, pc::cell_dots(video, row, column - 1)) &&
         is_one_of(kBubbleRights, pc::cell_dots(video, row, column + 1));
}

// A bubble's outline shown as characters: ( and ) beside its letter, a filled bubble as a
// dot between them, the rest of the outline blank.
std::optional<char32_t> bubble_part(const pc::Video& video, int row, int column,
                                    const pc::Glyph& rows) {
  if (is_one_of(kBubbleLefts, rows) && bubble_middle(video, row, column + 1)) return U'(';
  if (is_one_of(kBubbleRights, rows) && bubble_middle(video, row, column - 1)) return U')';
  if (std::all_of(rows.begin(), rows.end(), [](std::uint8_t dots) { return dots == 0xFF; }) &&
      bubble_middle(video, row, column)) {
    return U'\u25CF';
  }
  if (!is_one_of(kBubbleOutlines, rows)) return std::nullopt;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -2; dc <= 2; ++dc) {
      if (bubble_middle(video, row + dr, column + dc)) return U' ';
    }
  }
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
  if (const auto part = bubble_part(video, text_row, text_column, rows)) {
    picture.character = *part;
    return picture;
  }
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
