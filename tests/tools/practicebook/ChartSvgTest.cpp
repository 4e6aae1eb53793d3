/*
 * Draws small charts and reads the numbers back out of the markup with regular expressions, so
 * that marks, labels, bar heights and slice angles are compared with the values they came from.
 * The tests that hold for more than one kind of chart are parameterised over ChartKind and take
 * the same sales data from the_sales_as(). The expressions fix the order of the attributes, so
 * reordering them in the drawing code means changing the patterns here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

#include "TextSearch.h"
#include "practicebook/ChartHtml.h"
#include "practicebook/ChartSvg.h"
#include "practicebook/HtmlText.h"
#include "practicebook/ValueAxis.h"

namespace practicebook {
namespace {

using practicebook_test::count;

std::size_t value_count(const Chart& chart) {
  std::size_t values = 0;
  for (const ChartRow& row : chart.rows) values += row.values.size();
  return values;
}

// The title and one series name hold <, > and &, so each test that looks for them also checks
// their escaping.
Chart two_series_bars() {
  return {ChartKind::kBar,
          "Sales <2020-2022>",
          {{"2020", {120, 60}}, {"2021", {135, 72}}, {"2022", {150, 80}}},
          {"North & South", "Kiosk"},
          "Thousands of dollars"};
}

// The sales as a chart of `kind`: a pie shows one value a row, without a legend.
Chart the_sales_as(ChartKind kind) {
  Chart chart = two_series_bars();
  chart.kind = kind;
  if (chart.kind == ChartKind::kPie) {
    chart.legend.clear();
    // Keeps the first value of each row, here 120, 135 and 150, and drops the second series.
    for (ChartRow& row : chart.rows) row.values.resize(1);
  }
  return chart;
}

class EveryChartKind : public ::testing::TestWithParam<ChartKind> {};

TEST_P(EveryChartKind, DrawsOneMarkAndOneLabelPerValue) {
  const Chart chart = the_sales_as(GetParam());
  const std::string html = chart_html(chart);
  EXPECT_EQ(count(html, "class=\"mark\""), value_count(chart));
  for (const ChartRow& row : chart.rows) {
    EXPECT_NE(html.find(row.label), std::string::npos) << row.label;
    for (const double value : row.values) {
      const std::string printed = format_number(value);
      // A value either fills its element (">120<") or ends a label ("2020: 120<"). The delimiters
      // keep 60 from being found inside 160.
      EXPECT_TRUE(html.find(">" + printed + "<") != std::string::npos ||
                  html.find(": " + printed + "<") != std::string::npos)
          << printed;
    }
  }
  EXPECT_NE(html.find("Sales &lt;2020-2022&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<2020"), std::string::npos);
}

// The book's column on US Letter with 0.6-inch margins and a 0.35-inch gap, in CSS pixels.
constexpr double kPrintedColumnPx = (8.5 - 2 * 0.6 - 0.35) / 2 * 96;

// The kinds drawn as pictures (a table is text of the page).
class DrawnChartKind : public ::testing::TestWithParam<ChartKind> {};

TEST_P(DrawnChartKind, PrintsItsLabelsAtEightPointsOrMore) {
  const std::string svg = chart_svg(the_sales_as(GetParam()));
  std::smatch open;
  ASSERT_TRUE(std::regex_search(
      svg,
      open,
      std::regex(
          R"re(viewBox="0 0 ([\d.]+) [\d.]+" width="([\d.]+)"[^>]* font-size="([\d.]+)")re")));
  // A picture wider than the column is shrunk to it, about 333.6 px, while a narrower one keeps
  // its own width.
  const double shown_px = std::min(std::stod(open[2]), kPrintedColumnPx);
  // Font sizes are in viewBox units, and a CSS pixel is 0.75 point. A viewBox 400 wide shown at
  // 333.6 px gives about 0.63 point a unit, so a size of 13 passes with 8.1 points and 12 fails
  // with 7.5.
  const double points_per_unit = shown_px / std::stod(open[1]) * 0.75;
  EXPECT_GE(std::stod(open[3]) * points_per_unit, 8.0);
  // Text elements with a font-size of their own override the one on the root, so they are checked
  // separately.
  const std::regex smaller(R"re(<text[^>]* font-size="([\d.]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), smaller);
       it != std::sregex_iterator();
       ++it) {
    EXPECT_GE(std::stod((*it)[1]) * points_per_unit, 8.0) << (*it)[0];
  }
}

TEST_P(DrawnChartKind, DescribesEveryValueInItsTextAlternative) {
  const Chart chart = the_sales_as(GetParam());
  std::smatch label;
  const std::string svg = chart_svg(chart);
  ASSERT_TRUE(std::regex_search(svg, label, std::regex(R"re(aria-label="([^"]*)")re")));
  const std::string text = label[1];
  EXPECT_NE(text.find("Sales &lt;2020-2022&gt;"), std::string::npos) << text;
  for (const ChartRow& row : chart.rows) {
    // Builds the expected phrase, such as "2020 North &amp; South 120, Kiosk 60", or "2020 120"
    // for a pie, which has no legend. The attribute is searched as written, hence the escaped
    // series names.
    std::string described = row.label;
    for (std::size_t series = 0; series < row.values.size(); ++series) {
      described +=
          (series == 0 ? " " : ", ") +
          (chart.legend.empty() ? std::string() : escape_html(chart.legend[series]) + " ") +
          format_number(row.values[series]);
    }
    EXPECT_NE(text.find(described), std::string::npos) << described << " in " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawnChartKind,
                         ::testing::Values(ChartKind::kBar, ChartKind::kLine, ChartKind::kPie));
INSTANTIATE_TEST_SUITE_P(Kinds, EveryChartKind,
                         ::testing::Values(ChartKind::kBar, ChartKind::kLine, ChartKind::kPie,
                                           ChartKind::kTable));

TEST(BarChart, BarHeightsAreProportionalToTheValues) {
  const Chart chart = two_series_bars();
  const std::string svg = chart_svg(chart);
  const std::regex bar(
      R"re(<rect class="mark" x="[-\d.]+" y="[-\d.]+" width="[\d.]+" height="([\d.]+)")re");
  std::vector<double> heights;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), bar); it != std::sregex_iterator();
       ++it) {
    heights.push_back(std::stod((*it)[1]));
  }
  // Has to stop the test on a mismatch, since the loop below indexes heights by the count of
  // values.
  ASSERT_EQ(heights.size(), value_count(chart));
  std::size_t at = 0;
  for (const ChartRow& row : chart.rows) {
    for (const double value : row.values) {
      // Ratios to the first bar make the check independent of the drawing's scale: 60 against 120
      // must give half the height. That holds only if the bars start from zero; the tolerance
      // allows for rounded coordinates.
      EXPECT_NEAR(heights[at++] / heights.front(), value / chart.rows[0].values[0], 0.01);
    }
  }
}

// The share of each slice, read back from its arc's end points as turns from twelve o'clock.
TEST(PieChart, EachSliceIsItsValuesShareOfTheSum) {
  // The values add up to 100, so each one divided by 100 is its share.
  const Chart chart{ChartKind::kPie,
                    "Budget",
                    {{"Education", {35}}, {"Roads", {15}}, {"Parks", {45}}, {"Other", {5}}},
                    {},
                    ""};
  const std::string svg = chart_svg(chart);
  // Captures the centre, the arc's start and the arc's end. The sweep flag must be 1, clockwise,
  // while the large-arc flag may be either.
  const std::regex slice(
      R"re(d="M([\d.]+),([\d.]+) L([\d.]+),([\d.]+) A[\d.]+,[\d.]+ 0 [01] 1 ([\d.]+),([\d.]+) Z")re");
  // SVG's y grows downwards, so atan2(x, -y) is zero at twelve o'clock and grows clockwise. A
  // point straight to the right gives 0.25; one to the left gives -0.25, which becomes 0.75.
  const auto turns = [](double x, double y) {
    const double angle = std::atan2(x, -y) / (2 * std::numbers::pi);
    return angle < 0 ? angle + 1 : angle;
  };
  std::vector<double> shares;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), slice); it != std::sregex_iterator();
       ++it) {
    const double cx = std::stod((*it)[1]);
    const double cy = std::stod((*it)[2]);
    const double start = turns(std::stod((*it)[3]) - cx, std::stod((*it)[4]) - cy);
    const double end = turns(std::stod((*it)[5]) - cx, std::stod((*it)[6]) - cy);
    // Adding 1 before fmod handles a slice that ends at twelve o'clock: from 0.95 to 0 gives 0.05,
    // not -0.95.
    shares.push_back(std::fmod(end - start + 1, 1.0));
  }
  ASSERT_EQ(shares.size(), chart.rows.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    EXPECT_NEAR(shares[i], chart.rows[i].values[0] / 100, 0.002) << chart.rows[i].label;
  }
}

// An SVG arc whose two end points coincide draws nothing, so a single slice of the whole sum needs
// a circle instead of a path.
TEST(PieChart, OneValueFillsTheWholeCircle) {
  const std::string svg = chart_svg({ChartKind::kPie, "All", {{"Everything", {12}}}, {}, ""});
  EXPECT_EQ(count(svg, "<circle class=\"mark\""), 1u);
  EXPECT_EQ(count(svg, "<path"), 0u);
}

TEST(BarChart, NamesEverySeriesInTheLegend) {
  const std::string svg = chart_svg(two_series_bars());
  EXPECT_EQ(count(svg, "class=\"swatch\""), 2u);
  EXPECT_NE(svg.find("North &amp; South"), std::string::npos);
  EXPECT_NE(svg.find("Thousands of dollars"), std::string::npos);
}

}  // namespace
}  // namespace practicebook
