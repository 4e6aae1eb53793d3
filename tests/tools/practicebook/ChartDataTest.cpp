/*
 * Checks how one line of chart data splits into a label and a given number of values, and how
 * chart kinds are read from their names. Good lines compare both parts of the parsed row; bad
 * lines must give no row and leave a reason in the error string.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "practicebook/ChartData.h"

namespace practicebook {
namespace {

// The series count is an input: it says how many numbers to take from the end of the line, and the
// label is what stands before them.
struct RowCase {
  std::string line;
  std::size_t series;
  std::string label;
  std::vector<double> values;
};

void PrintTo(const RowCase& row, std::ostream* out) { *out << '"' << row.line << '"'; }

class ChartRowParsing : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChartRowParsing, SplitsTheLabelFromTheValuesAtTheEnd) {
  const RowCase& row = GetParam();
  std::string error;
  const std::optional<ChartRow> parsed = parse_chart_row(row.line, row.series, error);
  ASSERT_TRUE(parsed.has_value()) << error;
  EXPECT_EQ(parsed->label, row.label);
  EXPECT_EQ(parsed->values, row.values);
}

// With three series, "2020 120 95 60" keeps 2020 as its label although it is a number. Runs of
// spaces inside a label shrink to one, and a sign or a bare decimal point at either end of a
// number is accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChartRowParsing,
    ::testing::Values(RowCase{"January 120", 1, "January", {120}},
                      RowCase{"Home   goods 30", 1, "Home goods", {30}},
                      RowCase{"2020 120 95 60", 3, "2020", {120, 95, 60}},
                      RowCase{"Grade 9 -4.5 +.25 7.", 4, "Grade", {9, -4.5, 0.25, 7}}));

class BadChartRow : public ::testing::TestWithParam<std::pair<std::string, std::size_t>> {};

TEST_P(BadChartRow, IsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(parse_chart_row(GetParam().first, GetParam().second, error).has_value());
  EXPECT_FALSE(error.empty());
}

// "2020 120 95" with three series would leave no label. "Grade 9 30" with one series has a spare
// number before its value, so it is refused rather than labelled "Grade 9".
INSTANTIATE_TEST_SUITE_P(Lines, BadChartRow,
                         ::testing::Values(std::pair{"120", 1}, std::pair{"2020 120 95", 3},
                                           std::pair{"Sales 1,000", 1}, std::pair{"Sales 1e5", 1},
                                           std::pair{"Sales 1.2.3", 1}, std::pair{"Sales -", 1},
                                           std::pair{"Sales 2000000000", 1},
                                           std::pair{"Sales 12 x", 1}, std::pair{"Grade 9 30", 1}));

TEST(ChartKind, KnowsTheFourKinds) {
  EXPECT_EQ(parse_chart_kind("bar"), ChartKind::kBar);
  EXPECT_EQ(parse_chart_kind("line"), ChartKind::kLine);
  EXPECT_EQ(parse_chart_kind("pie"), ChartKind::kPie);
  EXPECT_EQ(parse_chart_kind("table"), ChartKind::kTable);
  EXPECT_FALSE(parse_chart_kind("Bar").has_value());
}

}  // namespace
}  // namespace practicebook
