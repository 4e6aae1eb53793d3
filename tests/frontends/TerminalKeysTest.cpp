#include <curses.h>
#include <gtest/gtest.h>

#include "frontends/terminal/TerminalFrontEnd.h"

namespace {

struct KeyCase {
  int result;
  std::uint32_t key;
  int first;
  int scan;  // -1: no scan code
};

TEST(TerminalKeys, CursesKeysBecomeDosCodes) {
  const KeyCase cases[] = {
      {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(1)), 0, 59},
      {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(4)), 0, 62},
      {KEY_CODE_YES, static_cast<std::uint32_t>(KEY_F(10)), 0, 68},
      {KEY_CODE_YES, KEY_UP, 0, 72},
      {KEY_CODE_YES, KEY_LEFT, 0, 75},
      {KEY_CODE_YES, KEY_ENTER, 13, -1},
      {KEY_CODE_YES, KEY_BACKSPACE, 8, -1},
      {OK, '\r', 13, -1},
      {OK, '\n', 13, -1},
      {OK, 127, 8, -1},
      {OK, 27, 27, -1},
      {OK, 3, 0, 68},  // Ctrl-C, which raw mode takes as a key, ends the program as F10 does
      {OK, 'b', 'b', -1},
      {OK, ' ', ' ', -1},
      {OK, 0xE9, 130, -1},  // é is PC character 130
  };
  for (const KeyCase& c : cases) {
    const frontends::DosKey key = frontends::dos_key_of(c.result, c.key);
    ASSERT_TRUE(key.valid) << c.key;
    EXPECT_EQ(key.first, c.first) << c.key;
    EXPECT_EQ(key.scan_code.has_value(), c.scan >= 0) << c.key;
    if (c.scan >= 0) {
      EXPECT_EQ(*key.scan_code, c.scan) << c.key;
    }
  }
  EXPECT_FALSE(frontends::dos_key_of(OK, 0x4E16).valid);  // no PC character for it
}

// Other colours than the CGA's are shown as the nearest colour of a 256-colour terminal.
TEST(TerminalColours, EachIsTheNearestOfTheCubeOrTheGreys) {
  struct Case {
    render::Rgb colour;
    short terminal;
  };
  const Case cases[] = {
      {{0, 0, 0}, 16},
      {{255, 255, 255}, 231},
      {{255, 0, 0}, 196},
      {{95, 135, 175}, 67},
      {{128, 128, 128}, 244},
      {{0x30, 0x30, 0x30}, 236},
      {{0xE6, 0x9F, 0x00}, 178},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frontends::nearest_terminal_colour(c.colour), c.terminal)
        << int{c.colour.red} << "," << int{c.colour.green} << "," << int{c.colour.blue};
  }
}

TEST(TerminalScreen, StandsCentredInALargerTerminal) {
  struct Case {
    int columns, lines, top, left;
  };
  const Case cases[] = {{80, 25, 0, 0}, {120, 40, 7, 20}, {81, 26, 0, 0}, {200, 60, 17, 60}};
  for (const Case& c : cases) {
    const frontends::ScreenPlace place = frontends::screen_place(c.columns, c.lines);
    EXPECT_EQ(place.top, c.top) << c.columns << " x " << c.lines;
    EXPECT_EQ(place.left, c.left) << c.columns << " x " << c.lines;
  }
}

}  // namespace
