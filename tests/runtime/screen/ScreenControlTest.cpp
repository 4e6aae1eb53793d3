/*
 * Checks the statements that set up the screen (SETMOD, CLRSCR, TXTBOX, PALETT) and the printing
 * of a page. Tests run statements and read back cells, dots or recorded state. The mode and
 * settings persist between statements and decide how later colours are used, so the order within a
 * test matters. The opening of a box is watched through a clock that takes a picture of one row at
 * each reading.
 */
#include "support/RuntimeFixture.h"

namespace {

using ScreenControlTest = testing_support::RuntimeFixture;

TEST_F(ScreenControlTest, SetmodRecordsKindAndAspect) {
  // One SETMOD and the state wanted after it. Mode -1 reaches the video as its low byte, 255.
  struct Case {
    const char* mode;
    int video_mode;
    char kind;
    runtime::CircleAspect aspect;
  };
  // The aspect changes only for modes 4 and 6, so each row keeps the one before it otherwise.
  const Case cases[] = {
      {"3", 3, 'T', {0, 0}},
      {"4", 4, 'M', {4, 5}},
      {"5", 5, 'T', {4, 5}},
      {"6", 6, 'H', {2, 5}},
      {"13", 13, 'E', {2, 5}},
      {"7", 7, 'E', {2, 5}},
      {"-1", 255, 'T', {2, 5}},
      {"4", 4, 'M', {4, 5}},
      {"3", 3, 'T', {4, 5}},
  };
  for (const Case& c : cases) {
    // A visible cursor before each row proves that SETMOD itself hides it: start 32 is the bit
    // that turns the cursor off.
    pc.machine.video().set_cursor_shape(7, 7);
    rt.execute("SETMOD", c.mode);
    EXPECT_EQ(pc.machine.video().video_mode(), c.video_mode) << c.mode;
    EXPECT_EQ(rt.state().screen.display_kind, c.kind) << c.mode;
    EXPECT_EQ(rt.state().screen.circle_aspect.numerator, c.aspect.numerator) << c.mode;
    EXPECT_EQ(rt.state().screen.circle_aspect.denominator, c.aspect.denominator) << c.mode;
    EXPECT_EQ(pc.machine.video().cursor_start(), 32) << c.mode;
    EXPECT_EQ(pc.machine.video().cursor_end(), 13) << c.mode;
  }
}

TEST_F(ScreenControlTest, ClrscrAttributeByKindAndDisplay) {
  rt.execute("SETMOD", "3");
  rt.execute("CLRSCR", "7");
  // The colour becomes the background: 7 * 16 = 112, with foreground 0.
  EXPECT_EQ(attributes(0, 0, 1)[0], 112);
  EXPECT_EQ(attributes(24, 79, 1)[0], 112);

  rt.execute("SETMOD", "6");
  // Puts dots on the screen first, so that the count of 0 below shows they were cleared.
  rt.execute("DSPLAY", R"(3,3,1,0,H,1,"dots")");
  rt.execute("CLRSCR", "7");
  int set_dots = 0;
  for (int y = 0; y < pc::Video::kDotRows; ++y) {
    for (int x = 0; x < 640; ++x) set_dots += pc.machine.video().read_dot(y, x);
  }
  EXPECT_EQ(set_dots, 0);

  std::string record(testing_support::kSettingsRecord);
  record[0] = 'M';
  use_settings(record);
  // The screen is still in mode 6 here; the attribute check needs a text mode again.
  rt.execute("SETMOD", "3");
  rt.execute("CLRSCR", "1");
  // On a colour display colour 1 would give 16. With 'M' in the settings the colour is ignored and
  // the normal attribute 7 is used.
  EXPECT_EQ(attributes(12, 40, 1)[0], 7);
}

TEST_F(ScreenControlTest, ColoursOfAnySizeGiveTheirLowBytes) {
  rt.execute("CLRSCR", "2147483647");
  // The low byte 0xff times 16 is 0xff0, of which 0xf0 remains.
  EXPECT_EQ(attributes(0, 0, 1)[0], 0xf0);
  rt.execute("TXTBOX", "1,1,3,3,2147483647,2147483647");
  // Background and foreground are added, not combined bit by bit: 0xf0 + 0xff = 0x1ef, which
  // leaves 0xef. An OR would give 0xff.
  EXPECT_EQ(attributes(2, 2, 1)[0], 0xef);
}

TEST_F(ScreenControlTest, TxtboxFillsAndFrames) {
  rt.execute("TXTBOX", "1,2,21,77,1");
  // Reads one column more on each side of the box, so the two outer cells show that columns 2 to
  // 77 are filled inclusively and nothing beyond them.
  EXPECT_EQ(attributes(1, 1, 78), [] {
    std::vector<int> expected(78, 16);
    expected.front() = expected.back() = 7;
    return expected;
  }());
  EXPECT_EQ(attributes(21, 2, 1)[0], 16);
  EXPECT_EQ(attributes(22, 2, 1)[0], 7);
  EXPECT_EQ(row_text(1, 2, 76), std::string(76, ' '));

  // Six fields: the frame after the fill, both in the same attribute; 9 lines between
  // corners of columns 10 and 20.
  rt.execute("TXTBOX", "5,10,8,20,7,14");
  const std::string top = "\xda" + std::string(9, '\xc4') + "\xbf";
  const std::string side = "\xb3" + std::string(9, ' ') + "\xb3";
  const std::string bottom = "\xc0" + std::string(9, '\xc4') + "\xd9";
  EXPECT_EQ(row_text(5, 10, 11), top);
  EXPECT_EQ(row_text(6, 10, 11), side);
  EXPECT_EQ(row_text(7, 10, 11), side);
  EXPECT_EQ(row_text(8, 10, 11), bottom);
  // 7 * 16 + 14 = 0x7e.
  EXPECT_EQ(attributes(5, 10, 11), std::vector<int>(11, 0x7e));
  EXPECT_EQ(attributes(7, 15, 1)[0], 0x7e);

  // Graphics screens fill with colour 0 and draw the frame in the colour of field 5.
  rt.execute("SETMOD", "4");
  rt.execute("TXTBOX", "2,2,4,6,9,2");
  // The box is 5 cells wide, so the top is a corner, three lines and the right corner, which
  // stands at index 10 of the longer string.
  EXPECT_EQ(row_text(2, 2, 5), top.substr(0, 1) + std::string(3, '\xc4') + top.substr(10));
  EXPECT_EQ(pc.machine.video().read_dot(2 * 8 + 4, 2 * 8 + 7), 2);
  EXPECT_EQ(row_text(3, 3, 3), "   ");
}

// A clock that notes, at each reading, which cells of one row hold the box's attribute.
class WatchingClock final : public pc::Clock {
 public:
  // Row 3 is an inside row of the box under test, and 0x1e is its attribute, 1 * 16 + 14. The
  // picture is taken before the time is passed on, so it shows the screen as it was when the clock
  // was asked.
  pc::LocalTime now() override {
    std::string row;
    for (int column = 0; column < video->text_columns(); ++column) {
      row += video->attribute_at(3, column) == 0x1e ? '#' : '.';
    }
    readings.push_back(row);
    return clock_.now();
  }
  void sleep_hundredths(std::int64_t hundredths) override { clock_.sleep_hundredths(hundredths); }
  // Not owned. The machine needs the clock to be built and the clock needs the machine's video, so
  // this is set afterwards and must be set before the first reading.
  const pc::Video* video = nullptr;
  std::vector<std::string> readings;

 private:
  pc::VirtualClock clock_;
};

TEST_F(ScreenControlTest, TxtboxOpensFromTheMiddle) {
  WatchingClock clock;
  pc::Machine watched({pc.keys, clock, pc.console, pc.printer, pc.files, nullptr});
  clock.video = &watched.video();
  runtime::Runtime runtime(watched);
  runtime.state().settings = rt.state().settings;
  // Mode 1 reads the clock after each step of the opening: the frame is there from the first
  // step on, and the inside opens from columns 15 and 16 outwards.
  runtime.execute("SETMOD", "1");
  runtime.execute("TXTBOX", "2,10,5,20,1,14,Y");
  // The nine inside columns split into 11 to 15 and 16 to 19. The right half is therefore full at
  // the fourth step, and the fifth opens column 11 alone.
  const std::vector<std::string> expected = {
      "..........#....##...#...................",
      "..........#...####..#...................",
      "..........#..######.#...................",
      "..........#.#########...................",
      "..........###########...................",
  };
  EXPECT_EQ(clock.readings, expected);
  EXPECT_EQ(pc::cell_character(watched.video(), 2, 10), 218);
  // One more step to the right would land on column 20, so this checks that the side line
  // survived.
  EXPECT_EQ(pc::cell_character(watched.video(), 3, 20), 179);

  // In other modes the opening reads no clock and ends the same way.
  clock.readings.clear();
  runtime.execute("SETMOD", "3");
  runtime.execute("TXTBOX", "2,10,5,20,1,14,Y");
  EXPECT_TRUE(clock.readings.empty());
  EXPECT_EQ(watched.video().attribute_at(3, 15), 0x1e);
  EXPECT_EQ(pc::cell_character(watched.video(), 5, 20), 217);
}

TEST_F(ScreenControlTest, PalettSelectsThePalette) {
  rt.execute("SETMOD", "4");
  // Going back to 0 at the end shows that the palette can be switched both ways.
  for (const char* palette : {"0", "1", "0"}) {
    rt.execute("PALETT", palette);
    EXPECT_EQ(pc.machine.video().palette(), palette[0] - '0');
  }
}

TEST_F(ScreenControlTest, PrintScreenPrintsThePageAsUnicodeText) {
  rt.execute("TXTBOX", "0,0,2,4,1,7");
  rt.execute("DSPLAY", R"(1,1,7,1,H,1,"ab")");
  rt.execute("DSPLAY", R"(24,70,7,0,H,1,"end  ")");
  rt.print_screen();
  // The code page's line characters come out as Unicode, and blanks after the last character of a
  // row are dropped.
  std::string expected = "┌───┐\n│ab │\n└───┘\n";
  for (int row = 3; row < 24; ++row) expected += "\n";
  // Row 24 keeps its 70 leading blanks but loses the two after "end"; a form feed closes the page.
  expected += std::string(70, ' ') + "end\n\f";
  EXPECT_EQ(pc.printer.take(), expected);
}

}  // namespace
