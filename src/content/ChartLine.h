#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A plain decimal as chart values are written: an optional sign, digits with at most one point,
// at least one digit.
bool is_plain_decimal(std::string_view word);

// One data line of a chart, `label value...`: the plain decimals at the end of the line are
// its values, the words before them its label. The first word is always label, so it may itself
// be a number (`2020 120 95`).
struct ChartLine {
  std::string label;
  std::vector<std::string> values;
};
ChartLine split_chart_line(const std::string& line);

}  // namespace content
