#include "runtime/graphics/FontTable.h"
#include "runtime/graphics/GraphicsFixture.h"

namespace graphics_test {
namespace {

using VectorTextTest = GraphicsTest;

const Dots kCaret = {
    {0, 3}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 4}, {2, 5}, {3, 0}, {3, 1}, {3, 5}, {3, 6}};

TEST_F(VectorTextTest, CaretDrawnAndErased) {
  select_mode(6);
  run("GRTEXT", R"("^",49,100,X,7)");
  Dots expected;
  for (const auto& [row, column] : kCaret) expected.insert({49 + row, 100 + column});
  EXPECT_EQ(set_dots(), expected);
  run("GRTEXT", R"("^",49,100,X,0)");
  EXPECT_TRUE(set_dots().empty());
  // The numeric form names the same glyph.
  run("GRTEXT", "94,49,100,X,7");
  EXPECT_EQ(set_dots(), expected);
}

TEST_F(VectorTextTest, TrianglePlacedRaisedFromATextPosition) {
  select_mode(4);
  run("GRTEXT", "10,6,35,U,3");
  const Dots dots = set_dots();
  for (int column = 278; column <= 285; ++column) EXPECT_TRUE(dots.count({54, column})) << column;
  EXPECT_TRUE(dots.count({47, 282}));
  int top = 200, bottom = -1;
  for (const auto& [row, column] : dots) {
    top = std::min(top, row);
    bottom = std::max(bottom, row);
  }
  EXPECT_EQ(top, 47);
  EXPECT_EQ(bottom, 54);
  EXPECT_EQ(video().read_dot(54, 278), 3);
}

TEST_F(VectorTextTest, PlacementLetters) {
  // The same glyph at the same numbers, shifted by its placement.
  const struct {
    const char* placement;
    Dot origin;
  } cases[] = {{"U", {8 * 6 - 5, 8 * 10}},
               {"D", {8 * 6 + 5, 8 * 10}},
               {"X", {6, 10}},
               {"u", {6, 10}},
               {"d", {6, 10}},
               {"", {6, 10}}};
  for (const auto& c : cases) {
    select_mode(6);
    run("GRTEXT", std::string(R"("^",6,10,)") + c.placement + ",1");
    Dots expected;
    for (const auto& [row, column] : kCaret)
      expected.insert({c.origin.first + row, c.origin.second + column});
    EXPECT_EQ(set_dots(), expected) << c.placement;
  }
  select_mode(6);
  run("GRTEXT", R"("^",6,10)");
  EXPECT_EQ(set_dots().size(), 0u) << "absent colour is 0";
}

TEST_F(VectorTextTest, CodesWithoutStrokesDrawNothing) {
  for (const char* text : {"32,20,20,X,1",
                           R"(" ",20,20,X,1)",
                           "128,20,20,X,1",
                           "-1,20,20,X,1",
                           "\"\xC4\",20,20,X,1",
                           "12,20,20,X,1",
                           "127,20,20,X,1"}) {
    select_mode(6);
    run("GRTEXT", text);
    EXPECT_TRUE(set_dots().empty()) << text;
  }
}

TEST_F(VectorTextTest, EveryGlyphIsItsSegmentsDrawnFromTheOrigin) {
  const auto& table = runtime::font_table();
  for (int code = 0; code < 128; ++code) {
    select_mode(4);
    run("GRTEXT", std::to_string(code) + ",60,100,X,1");
    const Dots drawn = set_dots();
    select_mode(4);
    const runtime::GlyphRecord& record = table[static_cast<std::size_t>(code)];
    for (int i = 0; i < record.count; ++i) {
      const runtime::Segment& s = record.segments[static_cast<std::size_t>(i)];
      run("DRLINE",
          std::to_string(60 + s.row1) + "," + std::to_string(100 + s.column1) + "," +
              std::to_string(60 + s.row2) + "," + std::to_string(100 + s.column2) + ",1,0");
    }
    EXPECT_EQ(drawn, set_dots()) << code;
  }
}

TEST_F(VectorTextTest, FontTableListedRows) {
  using runtime::Segment;
  const auto& table = runtime::font_table();
  const struct {
    int code;
    std::vector<std::array<int, 4>> segments;
  } cases[] = {
      {94, {{3, 0, 1, 2}, {3, 1, 2, 2}, {0, 3, 3, 6}, {1, 3, 3, 5}}},
      {10, {{11, -2, 11, 5}, {11, 5, 4, 2}, {4, 2, 11, -2}}},
      {11, {{11, -2, 11, 5}, {11, -2, 4, 2}}},
      {0, {{1, 3, 1, 4}, {2, 5, 5, 5}, {6, 4, 6, 3}, {5, 2, 2, 2}}},
      {65,
       {{0, 2, 0, 3},
        {1, 1, 1, 4},
        {2, 0, 6, 0},
        {2, 1, 6, 1},
        {4, 2, 4, 3},
        {2, 4, 6, 4},
        {2, 5, 6, 5}}},
      {18,
       {{-9, 5, -5, 1},
        {-9, 6, -3, 0},
        {-9, 7, -2, 0},
        {9, 5, 5, 1},
        {9, 6, 3, 0},
        {9, 7, 2, 0},
        {-2, 1, 2, 1},
        {-1, 0, 1, 0}}},
      {19,
       {{-9, 2, -5, 6},
        {-9, 1, -3, 7},
        {-9, 0, -2, 7},
        {9, 2, 5, 6},
        {9, 1, 3, 7},
        {9, 0, 2, 7},
        {-2, 6, 2, 6},
        {-1, 7, 1, 7}}},
      {28,
       {{-33, 5, -29, 1},
        {-33, 6, -27, 0},
        {-33, 7, -26, 0},
        {33, 5, 29, 1},
        {33, 6, 27, 0},
        {33, 7, 26, 0},
        {-26, 1, 26, 1},
        {-25, 0, 25, 0}}},
      {29,
       {{-33, 2, -29, 6},
        {-33, 1, -27, 7},
        {-33, 0, -26, 7},
        {33, 2, 29, 6},
        {33, 1, 27, 7},
        {33, 0, 26, 7},
        {-26, 6, 26, 6},
        {-25, 7, 25, 7}}},
      {12, {}},
      {13, {}},
      {26, {}},
      {27, {}},
      {30, {}},
      {31, {}},
      {32, {}},
      {127, {}},
  };
  for (const auto& c : cases) {
    const runtime::GlyphRecord& record = table[static_cast<std::size_t>(c.code)];
    ASSERT_EQ(record.count, static_cast<int>(c.segments.size())) << c.code;
    for (std::size_t i = 0; i < c.segments.size(); ++i) {
      const Segment& s = record.segments[i];
      EXPECT_EQ((std::array<int, 4>{s.row1, s.column1, s.row2, s.column2}), c.segments[i])
          << "code " << c.code << " segment " << i;
    }
  }
}

TEST_F(VectorTextTest, FontTableShape) {
  const auto& table = runtime::font_table();
  int total = 0;
  for (int code = 0; code < 128; ++code) {
    const runtime::GlyphRecord& record = table[static_cast<std::size_t>(code)];
    ASSERT_GE(record.count, 0);
    ASSERT_LE(record.count, runtime::GlyphRecord::kSlots);
    total += record.count;
    const bool empty = code == 12 || code == 13 || code == 26 || code == 27 || code == 30 ||
                       code == 31 || code == 32 || code == 127;
    EXPECT_EQ(record.count == 0, empty) << code;
    for (int i = record.count; i < runtime::GlyphRecord::kSlots; ++i) {
      const runtime::Segment& unused = record.segments[static_cast<std::size_t>(i)];
      EXPECT_EQ(unused.row1 | unused.column1 | unused.row2 | unused.column2, 0) << code;
    }
    // The cell each kind of glyph keeps to: the narrow digits, and the bold printable
    // characters, of which only a few reach row 7 or column 7.
    if (code > 9 && (code < 33 || code > 126)) continue;
    const std::string_view low_row = ",;_gjpqy";
    const std::string_view wide = "*_";
    const auto ch = static_cast<char>(code);
    const int top = code <= 9 ? 1 : 0;
    const int bottom = code <= 9 ? 6 : low_row.find(ch) != std::string_view::npos ? 7 : 6;
    const int left = code <= 9 ? 2 : 0;
    const int right = code <= 9                                 ? (code == 4 ? 6 : 5)
                      : wide.find(ch) != std::string_view::npos ? 7
                                                                : 6;
    int lowest = top, rightmost = left;
    for (int i = 0; i < record.count; ++i) {
      const runtime::Segment& s = record.segments[static_cast<std::size_t>(i)];
      for (const auto& [row, column] : {Dot{s.row1, s.column1}, Dot{s.row2, s.column2}}) {
        EXPECT_TRUE(row >= top && row <= bottom && column >= left && column <= right)
            << "code " << code << " segment " << i;
        lowest = std::max(lowest, row);
        rightmost = std::max(rightmost, column);
      }
    }
    // The few that may reach row 7 or column 7 do.
    EXPECT_TRUE(bottom < 7 || lowest == 7) << "code " << code;
    EXPECT_TRUE(right < 7 || rightmost == 7) << "code " << code;
  }
  EXPECT_EQ(total, 703);
}

}  // namespace
}  // namespace graphics_test
