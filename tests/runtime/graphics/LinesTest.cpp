#include "runtime/graphics/GraphicsFixture.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace graphics_test {
namespace {

using LinesTest = GraphicsTest;

Dots row_run(int row, std::initializer_list<int> columns) {
  Dots dots;
  for (int column : columns) dots.insert({row, column});
  return dots;
}

TEST_F(LinesTest, DotOperationsTakeTheLowBitsOfTheColour) {
  select_mode(6);
  runtime::write_dot(rt, 10, 20, 7);
  EXPECT_EQ(runtime::read_dot(rt, 10, 20), 1);
  runtime::write_dot(rt, 10, 20, 2);
  EXPECT_EQ(runtime::read_dot(rt, 10, 20), 0);
  select_mode(4);
  runtime::write_dot(rt, 10, 20, 7);
  EXPECT_EQ(runtime::read_dot(rt, 10, 20), 3);
  runtime::write_dot(rt, 10, 20, 1);
  EXPECT_EQ(runtime::read_dot(rt, 10, 20), 1) << "a write replaces the old colour";
  runtime::write_dot(rt, 10, 20, 0);
  EXPECT_EQ(runtime::read_dot(rt, 10, 20), 0);
  // Off the screen nothing is written and reads give 0.
  runtime::write_dot(rt, -1, 5, 1);
  runtime::write_dot(rt, 200, 5, 1);
  runtime::write_dot(rt, 5, 320, 1);
  EXPECT_TRUE(set_dots().empty());
  EXPECT_EQ(runtime::read_dot(rt, -1, 0), 0);
}

TEST_F(LinesTest, StraightRuns) {
  struct Case {
    const char* text;
    Dots expected;
  };
  const Case cases[] = {
      {"5,7,5,7,1,0", {{5, 7}}},
      {"3,0,3,10,1,2", row_run(3, {0, 3, 6, 9, 12})},
      {"3,0,3,10,1,0", row_run(3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {"3,10,3,6,1,0", row_run(3, {6, 7, 8, 9, 10})},
      {"3,10,3,4,1,2", row_run(3, {10, 7, 4})},
      {"2,9,6,9,1,0", {{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}},
      {"6,9,1,9,1,1", {{6, 9}, {4, 9}, {2, 9}, {0, 9}}},
      // A negative gap is drawn as gap 0 instead of never ending.
      {"3,0,3,4,1,-1", row_run(3, {0, 1, 2, 3, 4})},
      {"3,0,3,4,1,-5", row_run(3, {0, 1, 2, 3, 4})},
      // Runs that cross the screen's edges keep their dots' places on the screen, the last one
      // included when it lies beyond the run's end.
      {"3,-6,3,5,1,2", row_run(3, {0, 3, 6})},
      {"3,636,3,645,1,1", row_run(3, {636, 638})},
      {"3,700,3,650,1,1", {}},
      {"203,9,195,9,1,2", {{197, 9}, {194, 9}}},
      {"-30,2,-1,2,1,0", {}},
  };
  for (const Case& c : cases) {
    select_mode(6);
    run("DRLINE", c.text);
    EXPECT_EQ(set_dots(), c.expected) << c.text;
  }
}

TEST_F(LinesTest, SlopedLinesStepOneRowAtATime) {
  select_mode(6);
  run("DRLINE", "31,102,28,98,3,0");
  EXPECT_EQ(set_dots(), (Dots{{31, 102}, {30, 101}, {29, 99}, {28, 98}}));
  select_mode(6);
  // More across than down: one dot per row, with gaps between them.
  run("DRLINE", "10,0,12,10,1,7");
  EXPECT_EQ(set_dots(), (Dots{{10, 0}, {11, 5}, {12, 10}}));
  select_mode(6);
  // The running column rounds half up and then truncates toward zero.
  run("DRLINE", "0,0,3,-2,1,0");
  EXPECT_EQ(set_dots(), (Dots{{0, 0}, {1, 0}, {2, 0}}));
  select_mode(6);
  run("DRLINE", "0,4,4,0,1,0");
  EXPECT_EQ(set_dots(), (Dots{{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}));
}

TEST_F(LinesTest, RunsNearTheEndsOfTheSixteenBitRangeEnd) {
  select_mode(6);
  // Neither run wraps around onto the screen nor loops for ever.
  run("DRLINE", "5,-32000,5,-32768,1,32767");
  run("DRLINE", "5,32000,5,32767,1,32767");
  run("DRLINE", "-32768,0,32767,0,1,0");
  const Dots dots = set_dots();
  EXPECT_EQ(dots.size(), 200u);
  EXPECT_TRUE(dots.count({0, 0}) && dots.count({199, 0}));
}

TEST_F(LinesTest, AbsentFieldsReadAsZero) {
  select_mode(6);
  run("DRLINE", "0,3");
  EXPECT_TRUE(set_dots().empty()) << "colour 0";
  run("DRLINE", "0,3,,,1");
  EXPECT_EQ(set_dots(), (Dots{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
}

}  // namespace
}  // namespace graphics_test
