#include "support/RuntimeFixture.h"

namespace {

struct DisplayTest : testing_support::RuntimeFixture {
  DisplayTest() {
    use_frames({"first\r\nsecond line\r\nthird", "Raw @10@\r\nnext @20@", "^Bold^ words"});
    rt.execute("DCLNUM", "-32000,32000,ROW,COL,FRANUM,IDX");
    rt.execute("DCLSTR", "20,S1");
  }
  void show(std::string_view text) { rt.execute("DSPLAY", text); }
};

// Each row of a case: statement, row, column, the text expected there, its attributes.
struct HorizontalCase {
  const char* statement;
  int row, column;
  std::string text;
  std::vector<int> attributes;
};

TEST_F(DisplayTest, HighlightingAroundPunctuationAndLetters) {
  const HorizontalCase cases[] = {
      // The closing mark before a full stop writes nothing: the stop follows the last letter.
      {R"(1,0,7,0,H,14,"A ^big^. end")", 1, 0, "A  big. end", {7, 7, 7, 14, 14, 14, 7, 7, 7, 7, 7}},
      // Before a letter the closing mark writes a blank in the normal attribute.
      {R"(2,0,7,0,H,14,"^ok^go")", 2, 0, " ok go", {7, 14, 14, 7, 7, 7}},
      // Before a slash or a digit too.
      {R"(3,0,7,1,H,14,"^a^/^b^7")", 3, 0, " a / b 7", {23, 30, 23, 23, 23, 30, 23, 23}},
      {R"x(4,0,7,0,H,14,"^x^?^y^)")x", 4, 0, " x? y)", {7, 14, 7, 7, 14, 7}},
      // Equal attributes: every highlight character is a blank.
      {R"(5,0,7,0,H,7,"^a^,")", 5, 0, " a ,", {7, 7, 7, 7}},
  };
  for (const HorizontalCase& c : cases) {
    show(c.statement);
    EXPECT_EQ(row_text(c.row, c.column, static_cast<int>(c.text.size())), c.text) << c.statement;
    EXPECT_EQ(attributes(c.row, c.column, static_cast<int>(c.attributes.size())), c.attributes)
        << c.statement;
  }
}

TEST_F(DisplayTest, RepeatCounts) {
  show(R"(23,1,0,0,H,40," ")");
  pc.machine.video().set_cursor(0, 0);
  EXPECT_EQ(attributes(23, 0, 42), [] {
    std::vector<int> expected(42, 0);
    expected[0] = expected[41] = 7;
    return expected;
  }());
  show(R"(10,5,7,0,H,4,"abc")");
  EXPECT_EQ(row_text(10, 5, 8), "abcccc  ");
  // Frames are shown once whatever field 5 says; it still gives the highlight colour.
  show("12,5,6,0,H,14,2");
  EXPECT_EQ(row_text(12, 5, 12), " Bold  words");
  EXPECT_EQ(attributes(12, 6, 1), std::vector<int>{14});
  EXPECT_EQ(attributes(12, 5, 1), std::vector<int>{6});
}

TEST_F(DisplayTest, SourcesOfText) {
  rt.state().symbols.entries[2].value = 0;  // FRANUM
  rt.state().symbols.entries[0].value = 3;  // ROW
  rt.state().symbols.entries[1].value = 5;  // COL
  show("ROW,COL,7,0,H,1,FRANUM");
  EXPECT_EQ(row_text(3, 5, 5), "first");
  EXPECT_EQ(row_text(4, 5, 11), "second line");
  EXPECT_EQ(row_text(5, 0, 10), "     third");

  rt.execute("SETSTR", R"(S1,"from var")");
  show("6,0,7,0,H,1,S1");
  EXPECT_EQ(row_text(6, 0, 8), "from var");

  rt.state().symbols.entries[3].value = 1;  // IDX
  show("7,2,7,0,H,1,[IDX]1");
  EXPECT_EQ(row_text(7, 0, 6), "  20  ");
  EXPECT_EQ(buffer_text(), "20");

  show("8,0,7,0,H,1,NOPE");
  EXPECT_EQ(pc.console.take(), "DSPLAY ERROR, NOPE VARIABLE NOT FOUND\n");
  EXPECT_EQ(row_text(8, 0, 4), "    ");

  // A lone quote is the empty text; a missing frame shows the previous text after the message.
  show(R"(9,0,7,0,H,1,")");
  EXPECT_EQ(row_text(9, 0, 2), "  ");
  show("10,0,7,0,H,1,0");
  show("11,0,7,0,H,1,5");
  EXPECT_EQ(pc.console.take(), "\nERROR, FRAME 5 NOT FOUND");
  EXPECT_EQ(row_text(11, 0, 5), "first");
}

TEST_F(DisplayTest, MonochromeIgnoresColours) {
  std::string record(testing_support::kSettingsRecord);
  record[0] = 'M';
  use_settings(record);
  show(R"(1,0,2,3,H,4,"a^b^")");
  EXPECT_EQ(attributes(1, 0, 3), (std::vector<int>{7, 7, 112}));
  show(R"(2,0,2,3,H,4,"a^b^",R)");
  EXPECT_EQ(attributes(2, 0, 3), (std::vector<int>{112, 112, 112}));
}

TEST_F(DisplayTest, VerticalBars) {
  show(R"(0,3,6,6,V,19," ")");
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(attributes(row, 3, 1)[0], row < 19 ? 0x66 : 7) << row;
  }
  show(R"(2,10,7,0,V,3,"xy")");
  EXPECT_EQ(row_text(2, 10, 1) + row_text(3, 10, 1) + row_text(4, 10, 1) + row_text(5, 10, 1) +
                row_text(6, 10, 1),
            "xyyy ");
  // Line breaks and highlight characters are written like any other character.
  show("2,20,7,0,V,1,0");
  EXPECT_EQ(rt.machine().video().character_at(7, 20), '\r');
}

// Text shown in graphics mode 6 sets its dots whatever the attribute's low bits.
TEST_F(DisplayTest, TextInGraphicsModesIsVisible) {
  rt.execute("SETMOD", "6");
  show(R"(12,5,14,0,H,1,"Correct.")");
  EXPECT_EQ(row_text(12, 5, 8), "Correct.");
  int set_dots = 0;
  for (int y = 96; y < 104; ++y) {
    for (int x = 40; x < 104; ++x) set_dots += pc.machine.video().read_dot(y, x);
  }
  EXPECT_GT(set_dots, 50);
  rt.execute("SETMOD", "4");
  show(R"(1,0,2,0,H,1,"Hi")");
  EXPECT_EQ(row_text(1, 0, 2), "Hi");
  int colour_two = 0;
  for (int x = 0; x < 16; ++x) colour_two += pc.machine.video().read_dot(8 + 3, x) == 2;
  EXPECT_GT(colour_two, 0);
}

// Positions and colours go to the video services as their low bytes, whatever their size.
TEST_F(DisplayTest, FieldsOfAnySizeGiveTheirLowBytes) {
  // Row 0x7fffff01, column 0x7fffff05, background 0x40000001, foreground 0x7fffffff.
  show(R"(2147483393,2147483397,2147483647,1073741825,H,2147483647,"ab")");
  EXPECT_EQ(row_text(1, 5, 2), "ab");
  EXPECT_EQ(attributes(1, 5, 2), (std::vector<int>{15, 15}));
  show(R"(2147483393,2147483397,2147483647,1073741825,V,2,"ab")");
  EXPECT_EQ(row_text(2, 5, 1) + row_text(3, 5, 1), "bb");
}

TEST_F(DisplayTest, LongTextsStayInTheBuffer) {
  rt.execute("DCLSTR", "200,BIG");
  rt.execute("SETSTR", std::string("BIG,\"") + std::string(140, 'z') + "\"");
  show("0,0,7,0,H,1,BIG");
  EXPECT_EQ(buffer_text(), std::string(140, 'z'));
  EXPECT_EQ(row_text(1, 0, 60), std::string(60, 'z'));
}

}  // namespace
