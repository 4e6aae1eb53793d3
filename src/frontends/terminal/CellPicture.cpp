#include "frontends/terminal/CellPicture.h"

#include <array>

#include "pc/Cp437.h"
#include "pc/VideoText.h"

namespace frontends {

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
