#pragma once
#include <cstdint>

namespace pc {
class Video;
}

namespace frontends {

// How one 8x8 cell of a graphics screen is shown as one terminal cell.
struct CellPicture {
  char32_t character = U' ';
  bool reverse = false;     // the cell is a ROM-font glyph drawn inverted
  std::uint8_t colour = 0;  // the most frequent non-zero dot colour (0: none set)
};

// A cell whose dots are exactly a ROM-font glyph (or its inverse) is that character; a cell that
// holds one of the course's own marks (the caret, a radical's sign and bar) is the character
// of the mark; any other cell is the braille character whose 2 x 4 dots each stand for a
// 4 x 2 block of dots.
CellPicture picture_of_cell(const pc::Video& video, int text_row, int text_column);

}  // namespace frontends
