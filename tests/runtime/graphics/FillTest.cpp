#include "runtime/graphics/GraphicsFixture.h"

namespace graphics_test {
namespace {

using FillTest = GraphicsTest;

// The columns of the set dots on one row.
std::vector<int> row_columns(const Dots& dots, int row) {
  std::vector<int> columns;
  for (const auto& [r, column] : dots) {
    if (r == row) columns.push_back(column);
  }
  return columns;
}

TEST_F(FillTest, FillsInsideACircleRowByRow) {
  select_mode(6);
  run("CIRCLE", "43,59,14,7");
  const Dots outline = set_dots();
  run("FILLRG", "43,59,7");
  const Dots filled = set_dots();
  for (const Dot& dot : outline) EXPECT_TRUE(filled.count(dot));
  // Every row between the top and bottom outline dot of the seed column is filled from just
  // right of the left outline dot to just left of the right one.
  for (int row = 39; row <= 47; ++row) {
    int left = 59;
    while (!outline.count({row, left})) --left;
    int right = 59;
    while (!outline.count({row, right})) ++right;
    for (int column = left; column <= right; ++column) {
      EXPECT_TRUE(filled.count({row, column})) << row << "," << column;
    }
  }
  Dots inside = filled;
  for (const Dot& dot : outline) inside.erase(dot);
  for (const auto& [row, column] : inside) {
    EXPECT_GE(row, 39);
    EXPECT_LE(row, 47);
  }
  // And nothing more: no filled dot lies beyond the outline dot that bounds its row.
  Dots expected = outline;
  for (int row = 39; row <= 47; ++row) {
    int left = 58;
    while (!outline.count({row, left})) --left;
    for (int column = left + 1; !outline.count({row, column}); ++column) {
      expected.insert({row, column});
    }
  }
  EXPECT_EQ(filled, expected);
}

TEST_F(FillTest, FillStartsAboveASetSeedOnlyWhereThereIsRoom) {
  select_mode(6);
  // A box of rows 10 to 20, columns 10 to 20, with a set dot at the seed (15, 15).
  run("DRLINE", "10,10,10,20,1,0");
  run("DRLINE", "20,10,20,20,1,0");
  run("DRLINE", "10,10,20,10,1,0");
  run("DRLINE", "10,20,20,20,1,0");
  run("DRLINE", "14,15,15,15,1,0");
  const Dots before = set_dots();
  run("FILLRG", "15,15,1");
  EXPECT_EQ(set_dots(), before) << "set seed with a set dot above: nothing";
  run("DRLINE", "14,15,14,15,0,0");
  run("FILLRG", "15,15,1");
  // The clear run above the seed, rows 11 to 14, fills; the seed row stops it.
  const Dots after = set_dots();
  for (int row = 11; row <= 14; ++row) EXPECT_EQ(row_columns(after, row).size(), 11u) << row;
  EXPECT_EQ(row_columns(after, 16).size(), 2u);
}

TEST_F(FillTest, FillWithColourZeroChangesNothing) {
  select_mode(6);
  run("CIRCLE", "43,59,14,7");
  const Dots outline = set_dots();
  run("FILLRG", "43,59,0");
  EXPECT_EQ(set_dots(), outline);
}

TEST_F(FillTest, ScansStopAtTheScreenEdge) {
  // With no outline at all, the edges bound the fill: the seed column's rows from the top
  // down to the first set dot, each filled across the whole screen.
  select_mode(6);
  run("DRLINE", "3,0,3,639,1,0");
  run("FILLRG", "1,320,1");
  EXPECT_EQ(set_dots().size(), 4u * 640u);
  select_mode(4);
  run("FILLRG", "100,0,3");
  EXPECT_EQ(set_dots().size(), 200u * 320u);
  // A solid screen emptied: the edge counts as clear.
  run("EMPTRG", "100,160,0");
  const Dots left = set_dots();
  EXPECT_EQ(row_columns(left, 0).size(), 320u);
  EXPECT_EQ(row_columns(left, 199).size(), 320u);
  EXPECT_EQ(row_columns(left, 100), (std::vector<int>{0, 1, 318, 319}));
  // Seeds off the screen, and text mode, do nothing and end.
  run("FILLRG", "-5,-5,1");
  run("FILLRG", "500,30000,1");
  run("EMPTRG", "-32768,32767,0");
  EXPECT_EQ(set_dots(), left);
  video().set_mode(3);
  run("FILLRG", "10,10,1");
  run("EMPTRG", "10,10,0");
}

TEST_F(FillTest, EmptyLeavesARing) {
  select_mode(6);
  run("CIRCLE", "43,59,14,7");
  run("FILLRG", "43,59,7");
  const Dots solid = set_dots();
  run("EMPTRG", "43,59,0");
  const Dots ring = set_dots();
  // Top and bottom rows of the disc stay whole; the rows between keep two dots at each end.
  EXPECT_EQ(row_columns(ring, 38), row_columns(solid, 38));
  EXPECT_EQ(row_columns(ring, 48), row_columns(solid, 48));
  for (int row = 39; row <= 47; ++row) {
    const std::vector<int> was = row_columns(solid, row);
    const std::vector<int> is = row_columns(ring, row);
    ASSERT_EQ(is.size(), 4u) << row;
    EXPECT_EQ(is[0], was.front());
    EXPECT_EQ(is[1], was.front() + 1);
    EXPECT_EQ(is[2], was.back() - 1);
    EXPECT_EQ(is[3], was.back());
  }
}

TEST_F(FillTest, EmptyRunWidths) {
  // A triangle of set runs 5, 4, 3, 2 and 1 dots wide (rows 11 to 15, from column 20), framed
  // by whole rows above and below so that every run is processed.
  const struct {
    int width;
    std::vector<int> cleared;  // columns cleared by the span L + 3 to R - 3
  } cases[] = {
      {5, {22}},
      {4, {21, 22}},
      {3, {20, 21, 22}},
      {2, {19, 20, 21, 22}},
      {1, {18, 19, 20, 21, 22}},
  };
  select_mode(6);
  run("DRLINE", "10,20,10,30,1,0");
  run("DRLINE", "16,20,16,30,1,0");
  for (int i = 0; i < 5; ++i) {
    const int row = 11 + i;
    run("DRLINE",
        std::to_string(row) + ",20," + std::to_string(row) + "," +
            std::to_string(20 + cases[i].width - 1) + ",1,0");
  }
  // Rows beside the runs, to see boundary dots cleared: set dots at columns 15 to 19.
  for (int row = 11; row <= 15; ++row) {
    run("DRLINE", std::to_string(row) + ",15," + std::to_string(row) + ",18,1,0");
  }
  const Dots before = set_dots();
  run("EMPTRG", "12,20,0");
  const Dots after = set_dots();
  for (int i = 0; i < 5; ++i) {
    const int row = 11 + i;
    for (int column : cases[i].cleared) {
      EXPECT_TRUE(!after.count({row, column})) << "width " << cases[i].width << " col " << column;
    }
    Dots row_before, row_after;
    for (const Dot& dot : before)
      if (dot.first == row) row_before.insert(dot);
    for (const Dot& dot : after)
      if (dot.first == row) row_after.insert(dot);
    for (int column : cases[i].cleared) row_before.erase({row, column});
    EXPECT_EQ(row_after, row_before) << "width " << cases[i].width;
  }
}

TEST_F(FillTest, EmptyFromAClearSeedStartsBelowIt) {
  select_mode(6);
  for (int row = 21; row <= 30; ++row) {
    run("DRLINE", std::to_string(row) + ",0," + std::to_string(row) + ",20,1,0");
  }
  run("EMPTRG", "20,10,0");
  const Dots dots = set_dots();
  EXPECT_EQ(row_columns(dots, 20).size(), 0u);
  EXPECT_EQ(row_columns(dots, 21), (std::vector<int>{0, 1, 19, 20}));
  EXPECT_EQ(row_columns(dots, 29), (std::vector<int>{0, 1, 19, 20}));
  EXPECT_EQ(row_columns(dots, 30).size(), 21u);
}

}  // namespace
}  // namespace graphics_test
