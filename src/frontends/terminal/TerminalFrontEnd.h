#pragma once
#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frontends/terminal/TerminalPixels.h"
#include "pc/FrontEnd.h"
#include "pc/Keyboard.h"
#include "pc/Video.h"
#include "render/Render.h"

// The curses library's screen, of which this header needs only the name.
struct screen;

namespace frontends {

struct ScreenPlace {
  int top = 0;
  int left = 0;
};

// The program in a terminal, through ncurses. Text modes are characters in the 16 colours
// (the blink bit shows as a bright background); graphics modes are characters where a cell
// holds a ROM-font glyph and braille approximations of the dots elsewhere. The library writes
// only the cells that changed. Where the terminal says it shows pixels (kitty graphics or
// sixel), graphics modes are the window's picture instead, over blank cells. The terminal is
// restored when the front end is destroyed, and also on a crash signal or a termination signal.
class TerminalFrontEnd final : public pc::FrontEnd, public pc::KeySource {
 public:
  // Sets the terminal up; when it cannot be used (an unknown TERM), ok() is false and
  // failure() says why, and the terminal is left as it was. Other `colours` than the CGA's
  // are shown as the nearest of a 256-colour terminal's; with fewer colours the terminal keeps
  // its own, and colours_kept() says so.
  // With `ask_for_pixels`, the terminal is asked first whether it shows pixels; keys typed
  // while it answers are kept.
  explicit TerminalFrontEnd(const render::Colours* colours = nullptr, bool ask_for_pixels = false);
  bool ok() const { return screen_ != nullptr; }
  const std::string& failure() const { return failure_; }
  bool colours_kept() const { return colours_ != nullptr && !rgb_colours_; }
  ~TerminalFrontEnd() override;
  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  void present(const pc::Video& video, bool waiting_for_key) override;
  // A frame before a key that is already here is not drawn: a paste is drawn once read.
  bool shows(bool waiting_for_key) override { return !waiting_for_key || !waiting(); }
  // Rings the terminal bell.
  void sound(const pc::Tone& tone) override;

  // Blocks for the next key, as DOS key codes (0 then the scan code for extended keys);
  // a resize redraws the screen meanwhile.
  std::optional<std::uint8_t> read() override;
  bool waiting() override;
  bool wait_for_key(std::int64_t hundredths) override;

 private:
  // Waits up to `milliseconds` (-1: for ever, 0: not at all) for a key and queues its DOS
  // codes; a resize redraws the screen and ends the wait early.
  void take_key(int milliseconds);
  void draw(const pc::Video& video);
  void draw_too_small();
  struct CellSize {
    int width = 0;
    int height = 0;
  };
  // The terminal's cell in pixels, as the terminal reports it now; none when it does not say.
  std::optional<CellSize> cell_size() const;
  // Whether graphics modes are drawn as pixels here.
  bool draws_pixels() const;
  // The picture of `video` over the screen's cells at `place`, if it is not already there.
  void draw_pixels(const pc::Video& video, const ScreenPlace& place);
  // Takes the picture off the terminal: its cells are all written again at the next refresh.
  void forget_pixels();
  // Draws the frame presented last afresh, as after a resize.
  void redraw_shown();
  int pair_for(int foreground, int background);

  ::screen* screen_ = nullptr;
  std::string failure_;
  int empty_reads_ = 0;
  bool input_ended_ = false;
  // The frame presented last: what a resize draws again (the screen as it is now may show
  // what nobody is to see yet).
  std::optional<pc::Video> shown_;
  std::deque<std::uint8_t> codes_;
  bool many_colours_ = false;
  const render::Colours* colours_;
  bool rgb_colours_ = false;
  // The colour pairs made so far (pair numbers 1 to 256).
  std::bitset<257> pairs_made_;
  PixelSupport pixels_;
  // The picture on the terminal now, as drawn over the screen's cells.
  std::optional<render::Image> pixels_shown_;
};

// The colour of a 256-colour terminal (16 to 255: its 6 x 6 x 6 cube and its greys) nearest to
// `colour`.
short nearest_terminal_colour(const render::Rgb& colour);

// The DOS key codes of one curses key (wide character or KEY_ code); empty when it has none.
struct DosKey {
  std::uint8_t first = 0;
  std::optional<std::uint8_t> scan_code;
  bool valid = false;
};
DosKey dos_key_of(int curses_result, std::uint32_t key);

// Where the PC's screen stands in a terminal of `terminal_columns` x `terminal_lines` (at
// least 80 x 25): centred, its 80 columns from `left` and its 25 rows from `top`.
ScreenPlace screen_place(int terminal_columns, int terminal_lines);

// The words of `text` in lines of at most `width` characters (a longer word is cut).
std::vector<std::string> wrap_words(const std::string& text, std::size_t width);

}  // namespace frontends
