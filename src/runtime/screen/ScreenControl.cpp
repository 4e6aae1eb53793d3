// SETMOD, CLRSCR, TXTBOX, PALETT, DELAYS and the window and cursor operations under them.
#include "runtime/screen/Attributes.h"
#include "runtime/screen/ScreenStatements.h"

namespace runtime {
namespace {

// A start line with bit 5 set hides the cursor.
constexpr std::uint8_t kHiddenCursorStart = 32;
constexpr std::uint8_t kHiddenCursorEnd = 13;

using runtime::low_byte;

}  // namespace

void set_cursor_shape(Runtime& rt, std::uint8_t start, std::uint8_t end) {
  rt.machine().video().set_cursor_shape(start, end);
}

void hide_cursor(Runtime& rt) { set_cursor_shape(rt, kHiddenCursorStart, kHiddenCursorEnd); }

void clear_window(Runtime& rt, int top, int left, int bottom, int right, std::uint8_t attribute) {
  rt.machine().video().clear_window(top, left, bottom, right, attribute);
}

// Frames narrower than three columns have no horizontal line between their corners.
void draw_box_frame(Runtime& rt, int top, int left, int bottom, int right, std::uint8_t attribute) {
  // Pieces 0 and 2 are the top corners, 1 the horizontal line, 3 both sides, and 4 and 5 the
  // bottom corners.
  const auto box = [&rt](std::size_t piece) {
    return low_byte(rt.state().settings.boxChars[piece]);
  };
  // The cells between the corners: columns 10 and 20 give 9.
  const int width = right - left - 1;
  const auto line = [&](int row, std::size_t first, std::size_t last) {
    set_cursor(rt, low_byte(row), low_byte(left));
    write_cell(rt, box(first), attribute, 1);
    if (width > 0) {
      set_cursor(rt, low_byte(row), low_byte(left + 1));
      write_cell(rt, box(1), attribute, static_cast<std::uint16_t>(width));
    }
    set_cursor(rt, low_byte(row), low_byte(right));
    write_cell(rt, box(last), attribute, 1);
  };
  line(top, 0, 2);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    set_cursor(rt, low_byte(row), low_byte(left));
    write_cell(rt, box(3), attribute, 1);
    set_cursor(rt, low_byte(row), low_byte(right));
    write_cell(rt, box(3), attribute, 1);
  }
  line(bottom, 4, 5);
}

// Records the kind of display that clrscr and txtbox consult later, then switches the mode. The
// cursor is hidden after the switch.
void setmod(Runtime& rt) {
  const std::int32_t mode = rt.field_value(0);
  if (mode == 4) {
    rt.state().screen.display_kind = 'M';
    rt.state().screen.circle_aspect = {4, 5};
  } else if (mode == 6) {
    rt.state().screen.display_kind = 'H';
    rt.state().screen.circle_aspect = {2, 5};
  } else {
    // Modes below 4 and mode 5 count as text. The circle aspect keeps its earlier value here.
    rt.state().screen.display_kind = mode > 6 ? 'E' : 'T';
  }
  rt.machine().video().set_mode(low_byte(mode));
  hide_cursor(rt);
}

// In text modes the cells take an attribute with field 0 as background and foreground 0, or 7
// without colour. Other modes clear with 0.
void clrscr(Runtime& rt) {
  std::uint8_t attribute = 0;
  if (rt.state().screen.display_kind == 'T') {
    attribute = rt.state().settings.colourDisplay == 'C'
                    ? runtime::colour_attribute(rt.field_value(0), 0)
                    : 7;
  }
  clear_window(rt, 0, 0, 24, 79, attribute);
}

// In text modes one attribute serves both the inside and the frame. Otherwise the inside is
// cleared with 0 and the frame takes the low byte of field 5.
void txtbox(Runtime& rt) {
  // Window edges are 16-bit like every position; the video service clips them to the screen.
  const auto edge = [&rt](int field) { return static_cast<std::int16_t>(rt.field_value(field)); };
  const int top = edge(0);
  const int left = edge(1);
  const int bottom = edge(2);
  const int right = edge(3);
  std::uint8_t fill = 0;
  std::uint8_t frame = low_byte(rt.field_value(5));
  if (rt.state().screen.display_kind == 'T') {
    fill = rt.state().settings.colourDisplay == 'C'
               ? runtime::colour_attribute(rt.field_value(4), rt.field_value(5))
               : 7;
    frame = fill;
  }
  if (!rt.field_present(6)) {
    // Clearing covers the frame's own cells, so it has to come before the frame is drawn. Without
    // field 5 the box has no frame.
    clear_window(rt, top, left, bottom, right, fill);
    if (rt.field_present(5)) draw_box_frame(rt, top, left, bottom, right, frame);
    return;
  }
  // The opening effect: the frame first, then the inside cleared from the middle outwards.
  const bool slow_mode = rt.machine().video().video_mode() == 1;
  draw_box_frame(rt, top, left, bottom, right, frame);
  // Two columns move apart from the middle and stop short of the frame. With left 10 and right 20
  // they start at 15 and 16; a clears 15 down to 11 and b clears 16 up to 19. Rows top + 1 to
  // bottom - 1 keep the horizontal edges intact.
  int a = (left + right) / 2;
  int b = a + 1;
  while (a > left || b < right) {
    if (a > left) clear_window(rt, top + 1, a, bottom - 1, a, fill);
    if (b < right) clear_window(rt, top + 1, b, bottom - 1, b, fill);
    if (slow_mode) pause_hundredths(rt, 0);
    --a;
    ++b;
  }
}

void palett(Runtime& rt) { rt.machine().video().select_palette(low_byte(rt.field_value(0))); }

// Turns field 0 into hundredths: 5 gives 500. The largest value that fits is 327, giving 32700,
// while 328 wraps to -32736. The unsigned multiplication keeps a large field from overflowing a
// signed type.
void delays(Runtime& rt) {
  // The product is taken as 16 bits.
  pause_hundredths(rt,
                   static_cast<std::int16_t>(static_cast<std::uint32_t>(rt.field_value(0)) * 100u));
}

}  // namespace runtime
