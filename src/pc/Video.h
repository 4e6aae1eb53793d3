#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

// The CGA card and the BIOS video services on it.
//
// One 16 KiB memory holds the screen in its real layout: in text modes character and
// attribute bytes, 2 bytes a cell, row after row from offset 0 (display page 0); in graphics
// modes the banked image, dot row y at 8192 * (y % 2) + 80 * (y / 2), 8 dots a byte in
// mode 6 and 4 dots (2 bits each) a byte in modes 4 and 5, the leftmost dot in the top bits.
// None of these services blocks.
class Video {
 public:
  static constexpr std::size_t kMemoryBytes = 16384;
  static constexpr std::size_t kEnhancedMemoryBytes = 32768;
  static constexpr int kRows = 25;
  static constexpr int kDotRows = 200;

  using Memory = std::array<std::uint8_t, kMemoryBytes>;
  using EnhancedMemory = std::array<std::uint8_t, kEnhancedMemoryBytes>;

  Video();

  // Sets a video mode and clears the screen (text: blanks in attribute 7; graphics: colour 0).
  void set_mode(std::uint8_t mode);
  std::uint8_t video_mode() const { return mode_; }
  // True in the CGA graphics modes 4, 5 and 6.
  bool graphics() const;
  // Text cells per row: 40 in modes 0, 1, 4 and 5, else 80.
  static int columns_of_mode(std::uint8_t mode);
  int text_columns() const { return columns_of_mode(mode_); }
  // Dots per row in a graphics mode: 320 in modes 4 and 5, 640 in mode 6, 0 otherwise.
  int dot_columns() const;

  void set_cursor_shape(std::uint8_t start, std::uint8_t end);
  std::uint8_t cursor_start() const { return cursor_start_; }
  std::uint8_t cursor_end() const { return cursor_end_; }
  // The cursor is hidden when bit 5 of its start line is set.
  bool cursor_hidden() const { return (cursor_start_ & 0x20) != 0; }
  void set_cursor(std::uint8_t row, std::uint8_t column);
  std::uint8_t cursor_row() const { return cursor_row_; }
  std::uint8_t cursor_column() const { return cursor_column_; }

  // Writes `count` copies of a character from the cursor rightwards; the cursor stays.
  // Graphics modes draw the ROM-font glyph into each 8x8 cell: in mode 6 its dots in colour 1,
  // in modes 4 and 5 in the colour of the attribute's low two bits, the rest of the cell in
  // colour 0; an attribute of 128 or more combines the glyph with the screen by exclusive or.
  // Cells past the end of the screen are not written.
  void write_cell(std::uint8_t character, std::uint8_t attribute, std::uint16_t count);
  // Fills a window of text cells (inclusive, clipped to the screen) with blanks in the
  // attribute; in graphics modes every byte of the window's dot rows becomes the attribute.
  void clear_window(int top, int left, int bottom, int right, std::uint8_t attribute);
  // Console output: writes at the cursor and moves it on, with carriage return, line feed,
  // backspace and scrolling at the bottom row.
  void teletype(std::uint8_t character);

  // Sets one graphics dot; colour 128 and above combines by exclusive or. Dots outside the
  // screen, and dots in text modes, are not written.
  void write_dot(int row, int column, std::uint8_t colour);
  // Sets the dots `first` to `last` of one row, as write_dot does one at a time, a byte at a
  // time where a byte holds only dots of the run.
  void write_dot_run(int row, int first, int last, std::uint8_t colour);
  // Column of the first dot after `column`, going `direction` (+1 or -1) along `row`, that is
  // set (non-zero) when `set`, else clear; the first column off the screen when none is. This is
  // the region fill's scan, here so that it costs no call for each dot.
  int scan_dots(int row, int column, int direction, bool set) const;
  // Colour number of one graphics dot; 0 outside the screen and in text modes.
  std::uint8_t read_dot(int row, int column) const;

  // Palette of mode 4. The BIOS sets the mode with the intensity bit of the colour register on,
  // and selecting a palette keeps it, so both are the bright sets: 0 light green, light red,
  // yellow; 1 light cyan, light magenta, white.
  void select_palette(std::uint8_t palette) { palette_ = palette & 1; }
  std::uint8_t palette() const { return palette_; }
  // The CGA colour (0 to 15) the screen shows for a dot of colour `dot` (0 to 3): in mode 6
  // white for any set dot; in modes 4 and 5 the palette's colour; 0 is always black.
  std::uint8_t cga_colour_of_dot(std::uint8_t dot) const;

  // Text cell access (text modes).
  std::uint8_t character_at(int row, int column) const;
  std::uint8_t attribute_at(int row, int column) const;

  // Byte offset of dot row `row` in the banked graphics image.
  static std::size_t row_offset(int row) {
    return 8192u * static_cast<std::size_t>(row % 2) + 80u * static_cast<std::size_t>(row / 2);
  }

  Memory& memory() { return memory_; }
  const Memory& memory() const { return memory_; }
  EnhancedMemory& enhanced_memory() { return enhanced_; }
  const EnhancedMemory& enhanced_memory() const { return enhanced_; }

 private:
  void draw_glyph(int row, int column, std::uint8_t character, std::uint8_t attribute);
  void put_text(std::uint8_t character, std::uint8_t attribute);
  void scroll_up();

  Memory memory_{};
  EnhancedMemory enhanced_{};
  std::uint8_t mode_ = 3;
  std::uint8_t cursor_row_ = 0;
  std::uint8_t cursor_column_ = 0;
  std::uint8_t cursor_start_ = 6;
  std::uint8_t cursor_end_ = 7;
  std::uint8_t palette_ = 1;
};

}  // namespace pc
