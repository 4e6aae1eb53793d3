/*
 * Checks the scale chosen for a set of values through properties rather than exact limits, and the
 * printed form of numbers through exact strings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "practicebook/ValueAxis.h"

namespace practicebook {
namespace {

class ValueAxisSpan : public ::testing::TestWithParam<std::vector<double>> {};

// Round ticks from a multiple of the step, through zero, past every value.
TEST_P(ValueAxisSpan, CoversZeroAndEveryValueWithRoundTicks) {
  const ValueAxis axis = value_axis_for(GetParam());
  EXPECT_LE(axis.low, 0);
  EXPECT_GE(axis.high, 0);
  for (const double value : GetParam()) {
    EXPECT_GE(value, axis.low);
    EXPECT_LE(value, axis.high);
  }
  // Divides the step by its power of ten to leave the leading factor: a step of 50 gives 50 / 10 =
  // 5. Only 1, 2 and 5 count as round.
  const double mantissa = axis.step / std::pow(10.0, std::floor(std::log10(axis.step)));
  EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
              std::abs(mantissa - 5) < 1e-9)
      << axis.step;
  const std::vector<double> ticks = axis.ticks();
  ASSERT_GE(ticks.size(), 3u);
  ASSERT_LE(ticks.size(), 12u);
  EXPECT_DOUBLE_EQ(ticks.front(), axis.low);
  EXPECT_NEAR(ticks.back(), axis.high, 1e-9 * axis.high);
}

// A lone zero has no span of its own but must still give an axis with at least three ticks.
INSTANTIATE_TEST_SUITE_P(Values, ValueAxisSpan,
                         ::testing::Values(std::vector<double>{120, 90, 150, 240, 180},
                                           std::vector<double>{0.3, 0.05}, std::vector<double>{0},
                                           std::vector<double>{-35, 12}, std::vector<double>{7}));

TEST(FormatNumber, PrintsValuesWithoutNoise) {
  EXPECT_EQ(format_number(120), "120");
  EXPECT_EQ(format_number(2.5), "2.5");
  EXPECT_EQ(format_number(-0.25), "-0.25");
  // In binary floating point this sum is slightly more than 0.3. The next case rounds to zero and
  // must lose its minus sign.
  EXPECT_EQ(format_number(0.1 + 0.2), "0.3");
  EXPECT_EQ(format_number(-0.00001), "0");
}

}  // namespace
}  // namespace practicebook
