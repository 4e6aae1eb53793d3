#include "frontends/terminal/CellPicture.h"

#include <array>
#include <unordered_map>

#include "pc/Cp437.h"
#include "pc/RomFont.h"
#include "pc/Video.h"

namespace frontends {
namespace {

std::uint64_t pattern_of(const pc::Glyph& glyph) {
  std::uint64_t pattern = 0;
  for (const std::uint8_t row : glyph) pattern = pattern << 8 | row;
  return pattern;
}

// Glyph patterns to PC character codes; where glyphs repeat, printable ASCII wins.
const std::unordered_map<std::uint64_t, std::uint8_t>& glyph_codes() {
  static const auto table = [] {
    std::unordered_map<std::uint64_t, std::uint8_t> codes;
    for (int code = 32; code < 127; ++code) codes.emplace(pattern_of(pc::rom_font()[code]), code);
    for (int code = 0; code < 256; ++code) {
      codes.emplace(pattern_of(pc::rom_font()[static_cast<std::size_t>(code)]),
                    static_cast<std::uint8_t>(code));
    }
    return codes;
  }();
  return table;
}

}  // namespace

CellPicture picture_of_cell(const pc::Video& video, int text_row, int text_column) {
  const int dots_wide = video.dot_columns() / video.text_columns();  // 8 in both modes
  std::array<std::uint8_t, 8> rows{};
  std::array<int, 4> colour_count{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < dots_wide; ++x) {
      const std::uint8_t colour = video.read_dot(text_row * 8 + y, text_column * dots_wide + x);
      if (colour == 0) continue;
      rows[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
      ++colour_count[colour & 3];
    }
  }
  CellPicture picture;
  for (std::uint8_t c = 1; c < 4; ++c) {
    if (colour_count[c] > colour_count[picture.colour]) picture.colour = c;
  }
  std::uint64_t pattern = 0;
  for (const std::uint8_t row : rows) pattern = pattern << 8 | row;
  const auto& codes = glyph_codes();
  if (const auto it = codes.find(pattern); it != codes.end()) {
    picture.character = pc::cp437_to_unicode()[it->second];
    if (picture.character == 0) picture.character = U' ';
    return picture;
  }
  if (const auto it = codes.find(~pattern); it != codes.end() && it->second != 219) {
    picture.character = pc::cp437_to_unicode()[it->second];
    picture.reverse = true;
    return picture;
  }
  // Braille dots 1-8 sit at (row, column) (0,0) (1,0) (2,0) (0,1) (1,1) (2,1) (3,0) (3,1).
  static constexpr std::array<std::array<int, 2>, 4> kBit = {{{0x01, 0x08}, {0x02, 0x10},
                                                              {0x04, 0x20}, {0x40, 0x80}}};
  char32_t braille = 0x2800;
  for (int by = 0; by < 4; ++by) {
    for (int bx = 0; bx < 2; ++bx) {
      const std::uint8_t mask = bx == 0 ? 0xF0 : 0x0F;
      if ((rows[static_cast<std::size_t>(2 * by)] | rows[static_cast<std::size_t>(2 * by + 1)]) & mask) {
        braille += static_cast<char32_t>(kBit[static_cast<std::size_t>(by)][static_cast<std::size_t>(bx)]);
      }
    }
  }
  picture.character = braille;
  return picture;
}

}  // namespace frontends
