#include "screen/ScreenText.h"

#include "pc/Cp437.h"
#include "pc/RomFont.h"

namespace screen {
namespace {

pc::Glyph cell_dots(const pc::Video& video, int row, int column) {
  pc::Glyph dots{};
  for (int line = 0; line < 8; ++line) {
    std::uint8_t bits = 0;
    for (int dot = 0; dot < 8; ++dot) {
      if (video.read_dot(row * 8 + line, column * 8 + dot) != 0) bits |= static_cast<std::uint8_t>(0x80 >> dot);
    }
    dots[static_cast<std::size_t>(line)] = bits;
  }
  return dots;
}

}  // namespace

std::uint8_t screen_character(const pc::Video& video, int row, int column) {
  if (!video.graphics()) return video.character_at(row, column);
  const pc::Glyph dots = cell_dots(video, row, column);
  if (dots == pc::Glyph{}) return ' ';
  const auto& font = pc::rom_font();
  for (std::size_t code = 1; code < font.size(); ++code) {
    if (font[code] == dots) return static_cast<std::uint8_t>(code);
  }
  return ' ';
}

std::string screen_row_text(const pc::Video& video, int row) {
  std::string line;
  for (int column = 0; column < video.text_columns(); ++column) {
    pc::append_utf8(line, screen_character(video, row, column));
  }
  return line;
}

}  // namespace screen
