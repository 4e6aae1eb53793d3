/*
 * Turns text and dot operations into byte changes in one screen memory, whose meaning depends on
 * the current mode. set_mode picks the mode and resets the memory to match, and the other services
 * then branch on it to find a cell at two bytes each or a dot row through row_offset. In graphics
 * modes, characters from both write_cell and teletype end in draw_glyph, while teletype also moves
 * the cursor and scrolls. The dot services ignore the cursor and clip to the screen themselves.
 */
#include "pc/Video.h"

#include <algorithm>
#include <cstring>

#include "pc/RomFont.h"

namespace pc {

Video::Video() { set_mode(3); }

// The cursor shape and the enhanced memory survive a mode change. A mode number outside 4 to 6
// gets the text layout.
void Video::set_mode(std::uint8_t mode) {
  // Stored before the clearing, because graphics() reads it to choose which blank image to use.
  mode_ = mode;
  if (graphics()) {
    memory_.fill(0);
  } else {
    // Every machine starts in a text mode, so the blank text screen is made once and copied.
    static const Memory blank_text = [] {
      Memory blank{};
      // Fills the whole 16 KiB, not just the 2000 cells an 80-column screen shows.
      for (std::size_t i = 0; i < blank.size(); i += 2) {
        blank[i] = ' ';
        blank[i + 1] = 7;
      }
      return blank;
    }();
    memory_ = blank_text;
  }
  cursor_row_ = 0;
  cursor_column_ = 0;
  palette_ = 1;
}

bool Video::graphics() const { return mode_ >= 4 && mode_ <= 6; }

std::uint8_t Video::cga_colour_of_dot(std::uint8_t dot) const {
  static constexpr std::uint8_t kPalettes[2][4] = {{0, 10, 12, 14}, {0, 11, 13, 15}};
  if (mode_ == 6) return dot == 0 ? 0 : 15;
  // Masking keeps both indexes inside the table: palette 0 with dot 2 gives 12, and palette 1 with
  // dot 2 gives 13.
  return kPalettes[palette_ & 1][dot & 3];
}

int Video::columns_of_mode(std::uint8_t mode) {
  return (mode == 0 || mode == 1 || mode == 4 || mode == 5) ? 40 : 80;
}

int Video::dot_columns() const {
  if (mode_ == 6) return 640;
  if (mode_ == 4 || mode_ == 5) return 320;
  return 0;
}

void Video::set_cursor_shape(std::uint8_t start, std::uint8_t end) {
  cursor_start_ = start;
  cursor_end_ = end;
}

// Stored without a range check, so code that uses the position has to bound it: write_cell by its
// end cell, teletype by clamping.
void Video::set_cursor(std::uint8_t row, std::uint8_t column) {
  cursor_row_ = row;
  cursor_column_ = column;
}

void Video::write_cell(std::uint8_t character, std::uint8_t attribute, std::uint16_t count) {
  const int columns = text_columns();
  // Cells run on from the cursor in screen order and stop at the end of the screen.
  long cell = static_cast<long>(cursor_row_) * columns + cursor_column_;
  // With the cursor at row 24, column 78 of 80 and a count of 5, cells 1998 and 1999 are written.
  // A cursor below the last row starts at or past the end, so nothing is written.
  const long end = std::min<long>(cell + count, static_cast<long>(kRows) * columns);
  for (; cell < end; ++cell) {
    const int row = static_cast<int>(cell / columns);
    const int column = static_cast<int>(cell % columns);
    if (graphics()) {
      draw_glyph(row, column, character, attribute);
    } else {
      const std::size_t at = 2u * static_cast<std::size_t>(cell);
      memory_[at] = character;
      memory_[at + 1] = attribute;
    }
  }
}

// Does no clipping: the callers must pass a cell that is on the screen.
void Video::draw_glyph(int row, int column, std::uint8_t character, std::uint8_t attribute) {
  const Glyph& glyph = rom_font()[character];
  const bool combine = (attribute & 0x80) != 0;
  for (int line = 0; line < 8; ++line) {
    const std::size_t base = row_offset(row * 8 + line);
    const std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
    if (mode_ == 6) {
      std::uint8_t& byte = memory_[base + static_cast<std::size_t>(column)];
      byte = combine ? static_cast<std::uint8_t>(byte ^ bits) : bits;
      continue;
    }
    // Modes 4 and 5: each glyph row becomes two bytes of 2-bit dots in the attribute's colour.
    const std::uint8_t colour = attribute & 3;
    for (int half = 0; half < 2; ++half) {
      std::uint8_t wide = 0;
      for (int dot = 0; dot < 4; ++dot) {
        // Glyph bits run from the left, four to each half. Bits 0xC0 in colour 3 give 0xF0 for the
        // left byte and 0 for the right one.
        if (bits & (0x80 >> (half * 4 + dot)))
          wide |= static_cast<std::uint8_t>(colour << (6 - 2 * dot));
      }
      std::uint8_t& byte = memory_[base + static_cast<std::size_t>(column * 2 + half)];
      byte = combine ? static_cast<std::uint8_t>(byte ^ wide) : wide;
    }
  }
}

void Video::clear_window(int top, int left, int bottom, int right, std::uint8_t attribute) {
  const int columns = text_columns();
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, kRows - 1);
  right = std::min(right, columns - 1);
  // A window that is inverted or wholly off the screen is empty after clipping. Returning here
  // also keeps the memset length below from going negative.
  if (top > bottom || left > right) return;
  for (int row = top; row <= bottom; ++row) {
    if (!graphics()) {
      for (int column = left; column <= right; ++column) {
        const std::size_t at = 2u * static_cast<std::size_t>(row * columns + column);
        memory_[at] = ' ';
        memory_[at + 1] = attribute;
      }
      continue;
    }
    // Both layouts fill 80 bytes a dot row: 80 cells of one byte, or 40 cells of two.
    const int bytes_per_cell = mode_ == 6 ? 1 : 2;
    for (int line = 0; line < 8; ++line) {
      std::uint8_t* base = memory_.data() + row_offset(row * 8 + line);
      std::memset(base + left * bytes_per_cell,
                  attribute,
                  static_cast<std::size_t>((right - left + 1) * bytes_per_cell));
    }
  }
}

void Video::scroll_up() {
  const int columns = text_columns();
  if (graphics()) {
    constexpr std::size_t bytes = 80;
    // Rows y and y + 8 lie in the same bank, 320 bytes apart, so the 80-byte copies never overlap.
    // Going from the top down reads each row before it is overwritten.
    for (int y = 0; y < kDotRows - 8; ++y) {
      std::memcpy(memory_.data() + row_offset(y), memory_.data() + row_offset(y + 8), bytes);
    }
    for (int y = kDotRows - 8; y < kDotRows; ++y)
      std::memset(memory_.data() + row_offset(y), 0, bytes);
    return;
  }
  const std::size_t row_bytes = 2u * static_cast<std::size_t>(columns);
  // Source and destination overlap by all but one row, hence memmove.
  std::memmove(memory_.data(), memory_.data() + row_bytes, row_bytes * (kRows - 1));
  for (std::size_t i = row_bytes * (kRows - 1); i < row_bytes * kRows; i += 2) {
    memory_[i] = ' ';
    memory_[i + 1] = 7;
  }
}

// In text modes only the character byte changes, so the cell keeps its attribute and the argument
// goes unused.
void Video::put_text(std::uint8_t character, std::uint8_t attribute) {
  if (graphics()) {
    draw_glyph(cursor_row_, cursor_column_, character, attribute);
  } else {
    memory_[2u * static_cast<std::size_t>(cursor_row_ * text_columns() + cursor_column_)] =
        character;
  }
}

void Video::teletype(std::uint8_t character) {
  const int columns = text_columns();
  // The clamps keep put_text inside the screen, since set_cursor accepts any values.
  if (cursor_row_ >= kRows) cursor_row_ = kRows - 1;
  if (cursor_column_ >= columns) cursor_column_ = static_cast<std::uint8_t>(columns - 1);
  switch (character) {
    case '\r':
      cursor_column_ = 0;
      return;
    // A line feed keeps the column; only a carriage return goes back to column 0.
    case '\n':
      if (cursor_row_ + 1 < kRows) {
        ++cursor_row_;
      } else {
        scroll_up();
      }
      return;
    case '\b':
      if (cursor_column_ > 0) --cursor_column_;
      return;
    case '\a':
      return;
    default:
      break;
  }
  put_text(character, mode_ == 6 ? 1 : 3);
  // Wrapping happens as soon as the last column is filled, so a character in the bottom right cell
  // scrolls the screen at once.
  if (cursor_column_ + 1 < columns) {
    ++cursor_column_;
    return;
  }
  cursor_column_ = 0;
  if (cursor_row_ + 1 < kRows) {
    ++cursor_row_;
  } else {
    scroll_up();
  }
}

void Video::write_dot(int row, int column, std::uint8_t colour) {
  if (!graphics() || row < 0 || row >= kDotRows || column < 0 || column >= dot_columns()) return;
  const bool combine = (colour & 0x80) != 0;
  if (mode_ == 6) {
    std::uint8_t& byte = memory_[row_offset(row) + static_cast<std::size_t>(column / 8)];
    const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (column % 8));
    const std::uint8_t bit = (colour & 1) ? mask : 0;
    byte = combine ? static_cast<std::uint8_t>(byte ^ bit)
                   : static_cast<std::uint8_t>((byte & ~mask) | bit);
    return;
  }
  std::uint8_t& byte = memory_[row_offset(row) + static_cast<std::size_t>(column / 4)];
  // In modes 4 and 5, column 6 is in byte 1 with shift 2. Colour 2 then puts 0x08 under mask 0x0C
  // and leaves the other three dots alone.
  const int shift = 6 - 2 * (column % 4);
  const std::uint8_t mask = static_cast<std::uint8_t>(3 << shift);
  const std::uint8_t bits = static_cast<std::uint8_t>((colour & 3) << shift);
  byte = combine ? static_cast<std::uint8_t>(byte ^ bits)
                 : static_cast<std::uint8_t>((byte & ~mask) | bits);
}

void Video::write_dot_run(int row, int first, int last, std::uint8_t colour) {
  if (!graphics() || row < 0 || row >= kDotRows) return;
  first = std::max(first, 0);
  last = std::min(last, dot_columns() - 1);
  const int dots_per_byte = mode_ == 6 ? 8 : 4;
  while (first <= last && first % dots_per_byte != 0) write_dot(row, first++, colour);
  while (first <= last && (last + 1) % dots_per_byte != 0) write_dot(row, last--, colour);
  // The two loops above write the ragged ends dot by dot. In mode 4 a run from 2 to 9 writes 2, 3,
  // 9 and 8, leaving 4 to 7 as one whole byte. Each dot is touched once, which matters because a
  // second exclusive or would undo the first.
  if (first > last) return;
  // Every dot of a whole byte gets the same bits: 1 for each dot in mode 6, 2 in mode 4.
  const auto pattern = static_cast<std::uint8_t>(mode_ == 6 ? ((colour & 1) != 0 ? 0xFF : 0x00)
                                                            : (colour & 3) * 0x55);
  const bool combine = (colour & 0x80) != 0;
  const std::size_t start = row_offset(row) + static_cast<std::size_t>(first / dots_per_byte);
  const std::size_t end = row_offset(row) + static_cast<std::size_t>(last / dots_per_byte);
  for (std::size_t at = start; at <= end; ++at) {
    memory_[at] = combine ? static_cast<std::uint8_t>(memory_[at] ^ pattern) : pattern;
  }
}

std::uint8_t Video::read_dot(int row, int column) const {
  if (!graphics() || row < 0 || row >= kDotRows || column < 0 || column >= dot_columns()) return 0;
  if (mode_ == 6) {
    const std::uint8_t byte = memory_[row_offset(row) + static_cast<std::size_t>(column / 8)];
    return (byte >> (7 - column % 8)) & 1;
  }
  const std::uint8_t byte = memory_[row_offset(row) + static_cast<std::size_t>(column / 4)];
  return (byte >> (6 - 2 * (column % 4))) & 3;
}

// The dot at `column` itself is not tested. A row off the screen, or a text mode with its zero dot
// columns, gives the neighbouring column straight away.
int Video::scan_dots(int row, int column, int direction, bool set) const {
  const int columns = dot_columns();
  int at = column + direction;
  if (row < 0 || row >= kDotRows) return at;
  for (; at >= 0 && at < columns; at += direction) {
    if ((read_dot(row, at) != 0) == set) return at;
  }
  return at;
}

// The mode is not checked, so in a graphics mode this returns a raw byte of the image.
std::uint8_t Video::character_at(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= text_columns()) return ' ';
  return memory_[2u * static_cast<std::size_t>(row * text_columns() + column)];
}

std::uint8_t Video::attribute_at(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= text_columns()) return 0;
  return memory_[2u * static_cast<std::size_t>(row * text_columns() + column) + 1];
}

}  // namespace pc
