// SETMOD, CLRSCR, TXTBOX, PALETT, DELAYS and the window and cursor operations under them.
#include "runtime/core/Runtime.h"
#include "runtime/screen/Attributes.h"

namespace runtime {
namespace {

// A start line with bit 5 set hides the cursor.
constexpr std::uint8_t kHiddenCursorStart = 32;
constexpr std::uint8_t kHiddenCursorEnd = 13;

using runtime::low_byte;

}  // namespace

void Runtime::set_cursor_shape(std::uint8_t start, std::uint8_t end) {
  machine_.video().set_cursor_shape(start, end);
}

void Runtime::hide_cursor() { set_cursor_shape(kHiddenCursorStart, kHiddenCursorEnd); }

void Runtime::clear_window(int top, int left, int bottom, int right, std::uint8_t attribute) {
  machine_.video().clear_window(top, left, bottom, right, attribute);
}

// Frames narrower than three columns have no horizontal line between their corners.
void Runtime::draw_box_frame(int top, int left, int bottom, int right, std::uint8_t attribute) {
  const auto box = [this](std::size_t piece) { return low_byte(settings.boxChars[piece]); };
  const int width = right - left - 1;
  const auto line = [&](int row, std::size_t first, std::size_t last) {
    set_cursor(low_byte(row), low_byte(left));
    write_cell(box(first), attribute, 1);
    if (width > 0) {
      set_cursor(low_byte(row), low_byte(left + 1));
      write_cell(box(1), attribute, static_cast<std::uint16_t>(width));
    }
    set_cursor(low_byte(row), low_byte(right));
    write_cell(box(last), attribute, 1);
  };
  line(top, 0, 2);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    set_cursor(low_byte(row), low_byte(left));
    write_cell(box(3), attribute, 1);
    set_cursor(low_byte(row), low_byte(right));
    write_cell(box(3), attribute, 1);
  }
  line(bottom, 4, 5);
}

void Runtime::setmod() {
  const std::int32_t mode = field_value(0);
  if (mode == 4) {
    screen.display_kind = 'M';
    screen.circle_aspect = {4, 5};
  } else if (mode == 6) {
    screen.display_kind = 'H';
    screen.circle_aspect = {2, 5};
  } else {
    screen.display_kind = mode > 6 ? 'E' : 'T';
  }
  machine_.video().set_mode(low_byte(mode));
  hide_cursor();
}

void Runtime::clrscr() {
  std::uint8_t attribute = 0;
  if (screen.display_kind == 'T') {
    attribute = settings.colourDisplay == 'C' ? runtime::colour_attribute(field_value(0), 0) : 7;
  }
  clear_window(0, 0, 24, 79, attribute);
}

void Runtime::txtbox() {
  // Window edges are 16-bit like every position; the video service clips them to the screen.
  const auto edge = [this](int field) { return static_cast<std::int16_t>(field_value(field)); };
  const int top = edge(0);
  const int left = edge(1);
  const int bottom = edge(2);
  const int right = edge(3);
  std::uint8_t fill = 0;
  std::uint8_t frame = low_byte(field_value(5));
  if (screen.display_kind == 'T') {
    fill = settings.colourDisplay == 'C' ? runtime::colour_attribute(field_value(4), field_value(5))
                                         : 7;
    frame = fill;
  }
  if (!field_present(6)) {
    clear_window(top, left, bottom, right, fill);
    if (field_present(5)) draw_box_frame(top, left, bottom, right, frame);
    return;
  }
  // The opening effect: the frame first, then the inside cleared from the middle outwards.
  const bool slow_mode = machine_.video().video_mode() == 1;
  draw_box_frame(top, left, bottom, right, frame);
  int a = (left + right) / 2;
  int b = a + 1;
  while (a > left || b < right) {
    if (a > left) clear_window(top + 1, a, bottom - 1, a, fill);
    if (b < right) clear_window(top + 1, b, bottom - 1, b, fill);
    if (slow_mode) pause_hundredths(0);
    --a;
    ++b;
  }
}

void Runtime::palett() { machine_.video().select_palette(low_byte(field_value(0))); }

void Runtime::delays() {
  // The product is taken as 16 bits.
  pause_hundredths(static_cast<std::int16_t>(static_cast<std::uint32_t>(field_value(0)) * 100u));
}

}  // namespace runtime
