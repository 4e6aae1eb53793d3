#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "pc/RomFont.h"
#include "pc/Video.h"

namespace pc {

// The dots of one 8x8 text cell of a graphics screen: a bit set where the dot's colour is not 0.
Glyph cell_dots(const Video& video, int row, int column);

// The PC character whose ROM-font glyph is exactly `dots` (a blank for no dots), if any.
std::optional<std::uint8_t> glyph_character(const Glyph& dots);

// The character a text cell shows. Text modes keep it in memory; in graphics modes a cell is
// read back the way the BIOS reads characters there: the ROM-font character whose dots equal
// the cell's set dots, or a blank when none does.
std::uint8_t cell_character(const Video& video, int row, int column);

// One row of the screen, every cell's character mapped to Unicode (UTF-8), all its columns.
std::string row_text(const Video& video, int row);

}  // namespace pc
