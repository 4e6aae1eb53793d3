#include "pc/VideoText.h"

#include <unordered_map>

#include "pc/Cp437.h"

namespace pc {
namespace {

std::uint64_t pattern_of(const Glyph& glyph) {
  std::uint64_t pattern = 0;
  for (const std::uint8_t row : glyph) pattern = pattern << 8 | row;
  return pattern;
}

// Glyph patterns to PC characters. Only the blank glyph repeats (codes 0, 32 and 255): it
// stands for the blank, 32.
const std::unordered_map<std::uint64_t, std::uint8_t>& glyph_characters() {
  static const auto table = [] {
    std::unordered_map<std::uint64_t, std::uint8_t> characters;
    characters.emplace(pattern_of(rom_font()[' ']), ' ');
    for (std::size_t code = 0; code < rom_font().size(); ++code) {
      characters.emplace(pattern_of(rom_font()[code]), static_cast<std::uint8_t>(code));
    }
    return characters;
  }();
  return table;
}

}  // namespace

Glyph cell_dots(const Video& video, int row, int column) {
  Glyph dots{};
  for (int line = 0; line < 8; ++line) {
    std::uint8_t bits = 0;
    for (int dot = 0; dot < 8; ++dot) {
      if (video.read_dot(row * 8 + line, column * 8 + dot) != 0) {
        bits |= static_cast<std::uint8_t>(0x80 >> dot);
      }
    }
    dots[static_cast<std::size_t>(line)] = bits;
  }
  return dots;
}

std::optional<std::uint8_t> glyph_character(const Glyph& dots) {
  const auto& characters = glyph_characters();
  if (const auto it = characters.find(pattern_of(dots)); it != characters.end()) return it->second;
  return std::nullopt;
}

std::uint8_t cell_character(const Video& video, int row, int column) {
  if (!video.graphics()) return video.character_at(row, column);
  return glyph_character(cell_dots(video, row, column)).value_or(' ');
}

std::string row_text(const Video& video, int row) {
  std::string line;
  for (int column = 0; column < video.text_columns(); ++column) {
    append_utf8(line, cell_character(video, row, column));
  }
  return line;
}

}  // namespace pc
