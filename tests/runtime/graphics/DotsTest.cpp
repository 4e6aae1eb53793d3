#include <vector>

#include "runtime/graphics/GraphicsFixture.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace graphics_test {
namespace {

using DotsTest = GraphicsTest;

TEST_F(DotsTest, ColoursWrittenInTurnOntoOneDot) {
  // Each write's colour and the colour read back after it; 128 and above combine with the old
  // dot by exclusive or, below 128 the old colour is replaced.
  struct Step {
    std::uint8_t colour;
    std::uint16_t read_back;
  };
  const struct {
    std::uint8_t mode;
    std::vector<Step> steps;
  } cases[] = {
      {6, {{7, 1}, {2, 0}, {0x81, 1}, {0x81, 0}, {0x81, 1}, {0x80, 1}, {0xFE, 1}, {0, 0}}},
      {4, {{7, 3}, {0x82, 1}, {0x83, 2}, {0x80, 2}, {0x87, 1}, {1, 1}, {6, 2}, {0, 0}}},
  };
  for (const auto& c : cases) {
    select_mode(c.mode);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      runtime::write_dot(rt, 17, 33, c.steps[i].colour);
      EXPECT_EQ(runtime::read_dot(rt, 17, 33), c.steps[i].read_back)
          << "mode " << int{c.mode} << " step " << i;
      // The neighbours in the same byte are never touched.
      EXPECT_EQ(runtime::read_dot(rt, 17, 32), 0);
      EXPECT_EQ(runtime::read_dot(rt, 17, 34), 0);
    }
  }
}

TEST_F(DotsTest, DotsLieInTheBankedScreenImage) {
  // Even rows in the first bank, odd rows in the second, 80 bytes a row; the leftmost dot in
  // the top bit (mode 6) or the top two bits (mode 4).
  const struct {
    std::uint8_t mode;
    int row;
    int column;
    std::uint8_t colour;
    std::size_t offset;
    std::uint8_t byte;
  } cases[] = {
      {6, 0, 0, 1, 0, 0x80},
      {6, 1, 9, 1, 8192 + 1, 0x40},
      {6, 2, 15, 1, 80 + 1, 0x01},
      {6, 199, 639, 1, 8192 + 80 * 99 + 79, 0x01},
      {4, 0, 0, 3, 0, 0xC0},
      {4, 3, 5, 2, 8192 + 80 + 1, 0x20},
      {4, 198, 319, 1, 80 * 99 + 79, 0x01},
  };
  for (const auto& c : cases) {
    select_mode(c.mode);
    runtime::write_dot(
        rt, static_cast<std::int16_t>(c.row), static_cast<std::int16_t>(c.column), c.colour);
    const auto& memory = video().memory();
    for (std::size_t at = 0; at < memory.size(); ++at) {
      ASSERT_EQ(memory[at], at == c.offset ? c.byte : 0)
          << c.row << "," << c.column << " byte " << at;
    }
  }
}

TEST_F(DotsTest, TextCellsAreEightByEightDotsInBothModes) {
  for (std::uint8_t mode : {std::uint8_t{4}, std::uint8_t{6}}) {
    select_mode(mode);
    video().set_cursor(5, 7);
    video().write_cell(219, 1, 1);  // the full block
    Dots cell;
    for (int row = 40; row <= 47; ++row) {
      for (int column = 56; column <= 63; ++column) cell.insert({row, column});
    }
    EXPECT_EQ(set_dots(), cell) << "mode " << int{mode};
  }
}

// A run of dots written at once sets exactly what writing each dot in turn sets, on a screen
// that already holds a pattern (so that combining colours have something to combine with).
TEST(DotRuns, ARunIsItsDotsWrittenOneByOne) {
  struct Run {
    int row;
    int first;
    int last;
  };
  const Run runs[] = {{0, 0, 639},
                      {7, 3, 5},
                      {8, 5, 30},
                      {199, 16, 23},
                      {100, -40, 700},
                      {50, 630, 900},
                      {3, 9, 2},
                      {-1, 0, 100},
                      {200, 0, 100}};
  for (const std::uint8_t mode : {std::uint8_t{4}, std::uint8_t{6}}) {
    for (const int value : {0, 1, 2, 3, 0x80, 0x81, 0x82, 0x83, 0xFE}) {
      const auto colour = static_cast<std::uint8_t>(value);
      for (const Run& run : runs) {
        pc::Video by_dots;
        pc::Video by_run;
        for (pc::Video* video : {&by_dots, &by_run}) {
          video->set_mode(mode);
          for (std::size_t i = 0; i < video->memory().size(); ++i) {
            video->memory()[i] = static_cast<std::uint8_t>(i * 37 + 11);
          }
        }
        for (int column = run.first; column <= run.last; ++column) {
          by_dots.write_dot(run.row, column, colour);
        }
        by_run.write_dot_run(run.row, run.first, run.last, colour);
        EXPECT_TRUE(by_dots.memory() == by_run.memory())
            << "mode " << int{mode} << " colour " << int{colour} << " row " << run.row
            << " columns " << run.first << " to " << run.last;
      }
    }
  }
}

}  // namespace
}  // namespace graphics_test
