#include "runtime/graphics/GraphicsFixture.h"

namespace graphics_test {
namespace {

using ShapesTest = GraphicsTest;

// The outline of a rectangle with the given corners.
Dots rectangle(int top, int left, int bottom, int right) {
  Dots dots;
  for (int row = top; row <= bottom; ++row) dots.insert({{row, left}, {row, right}});
  for (int column = left; column <= right; ++column) dots.insert({{top, column}, {bottom, column}});
  return dots;
}

TEST_F(ShapesTest, BoxAroundTextCells) {
  select_mode(6);
  run("BOXCEL", "5,3,2,7");
  EXPECT_EQ(set_dots(), rectangle(38, 22, 48, 41));
  run("BOXCEL", "5,3,2,0");
  EXPECT_TRUE(set_dots().empty()) << "colour 0 erases the box";
}

TEST_F(ShapesTest, BarUnderTextCells) {
  select_mode(6);
  run("BARLIN", "3,17,4,7");
  EXPECT_EQ(set_dots(), rectangle(32, 134, 32, 168));
}

TEST_F(ShapesTest, RadicalSign) {
  select_mode(6);
  run("RADICL", "5,21,9,7");
  const int r = 5 * 8;
  const int c = 21 * 8;
  Dots expected{{r + 3, c - 10}};
  // The short stroke: (8r + 2, 8c - 9) to (8r + 7, 8c - 6), slope 0.6.
  for (const Dot& dot : Dots{{2, -9}, {3, -8}, {4, -8}, {5, -7}, {6, -7}, {7, -6}}) {
    expected.insert({r + dot.first, c + dot.second});
  }
  // The long stroke up to the bar has slope 0.5.
  const int long_stroke[] = {-6, -5, -5, -4, -4, -3, -3, -2, -2};
  for (int i = 0; i < 9; ++i) expected.insert({r + 7 - i, c + long_stroke[i]});
  for (int column = c - 2; column <= c + 8 * 9 + 1; ++column) expected.insert({r - 1, column});
  EXPECT_EQ(set_dots(), expected);
}

TEST_F(ShapesTest, CircleRadiusFourInModeFour) {
  select_mode(4);
  run("CIRCLE", "52,75,4,2");
  EXPECT_EQ(set_dots(),
            offset_dots({52, 75},
                        {{0, -4},
                         {0, -3},
                         {0, 3},
                         {0, 4},
                         {-3, 0},
                         {3, 0},
                         {-1, -3},
                         {-1, 3},
                         {1, -3},
                         {1, 3},
                         {-2, -2},
                         {-2, -1},
                         {-2, 1},
                         {-2, 2},
                         {2, -2},
                         {2, -1},
                         {2, 1},
                         {2, 2}}));
  EXPECT_EQ(video().read_dot(52, 71), 2);
}

TEST_F(ShapesTest, SmallAndAbsentCircles) {
  struct Case {
    std::uint8_t mode;
    const char* text;
    Dots expected;
  };
  const Case cases[] = {
      {4, "20,30,0,1", {{20, 30}}},
      {4, "20,30,1,1", {{20, 29}, {20, 30}, {20, 31}}},
      {6, "20,30,0,1", {{20, 30}}},
      {4, "20,30,-1,1", {}},
  };
  for (const Case& c : cases) {
    select_mode(c.mode);
    run("CIRCLE", c.text);
    EXPECT_EQ(set_dots(), c.expected) << c.text;
  }
}

TEST_F(ShapesTest, AnswerBubbleSpan) {
  select_mode(6);
  run("CIRCLE", "43,59,14,7");
  const Dots dots = set_dots();
  ASSERT_FALSE(dots.empty());
  int top = 200, bottom = -1, left = 640, right = -1;
  for (const auto& [row, column] : dots) {
    top = std::min(top, row);
    bottom = std::max(bottom, row);
    left = std::min(left, column);
    right = std::max(right, column);
  }
  EXPECT_EQ(top, 43 - 5);
  EXPECT_EQ(bottom, 43 + 5);
  EXPECT_EQ(left, 59 - 14);
  EXPECT_EQ(right, 59 + 14);
}

TEST_F(ShapesTest, CircleDrawsNothingBeforeAGraphicsModeSetItsAspect) {
  video().set_mode(6);
  ASSERT_EQ(rt.state().screen.circle_aspect.denominator, 0);
  run("CIRCLE", "43,59,14,7");
  EXPECT_TRUE(set_dots().empty());
}

TEST_F(ShapesTest, HugeRadiiStayOffTheScreenWhereTheyBelong) {
  select_mode(6);
  // Radius 32767 in 32-bit squares: a real circle, whose near parts miss a centre far away.
  run("CIRCLE", "100,-32768,32767,1");
  EXPECT_TRUE(set_dots().empty()) << "no dot wraps round onto the screen";
  run("CIRCLE", "100,320,200,1");
  EXPECT_TRUE(set_dots().count({100, 120})) << "radius above 181 still draws its left point";
}

}  // namespace
}  // namespace graphics_test
