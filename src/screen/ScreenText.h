#pragma once
#include <cstdint>
#include <string>

#include "pc/Video.h"

namespace screen {

// The character a text cell shows. Text modes keep it in memory; in graphics modes a cell is
// read back the way the BIOS reads characters there: the ROM-font character whose dots equal
// the cell's set dots (any colour but 0), or a blank when none does.
std::uint8_t screen_character(const pc::Video& video, int row, int column);

// One row of the screen, every cell's character mapped to Unicode (UTF-8), all its columns.
std::string screen_row_text(const pc::Video& video, int row);

}  // namespace screen
