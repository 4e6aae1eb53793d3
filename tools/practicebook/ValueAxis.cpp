#include "practicebook/ValueAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace practicebook {
namespace {

// About five intervals, each 1, 2 or 5 times a power of ten.
double round_step(double span) {
  const double rough = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double multiple : {1.0, 2.0, 5.0}) {
    if (multiple * power >= rough) return multiple * power;
  }
  return 10 * power;
}

}  // namespace

std::vector<double> ValueAxis::ticks() const {
  std::vector<double> values;
  const long count = std::lround((high - low) / step);
  for (long i = 0; i <= count; ++i) values.push_back(low + static_cast<double>(i) * step);
  return values;
}

ValueAxis value_axis_for(const std::vector<double>& values) {
  double smallest = 0;
  double largest = 0;
  for (const double value : values) {
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  if (largest == smallest) largest = smallest + 1;  // all zero: still a visible axis
  ValueAxis axis;
  axis.step = round_step(largest - smallest);
  axis.low = std::floor(smallest / axis.step) * axis.step;
  axis.high = std::ceil(largest / axis.step) * axis.step;
  return axis;
}

std::string format_number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string out = text;
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

}  // namespace practicebook
