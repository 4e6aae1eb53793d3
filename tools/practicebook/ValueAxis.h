#pragma once
#include <string>
#include <vector>

namespace practicebook {

// A value axis with round tick values that spans zero and every value of a chart.
struct ValueAxis {
  double low = 0;
  double high = 1;
  double step = 1;
  std::vector<double> ticks() const;
  // Where a value falls between low (0) and high (1).
  double fraction(double value) const { return (value - low) / (high - low); }
};

ValueAxis value_axis_for(const std::vector<double>& values);

// A value as the book prints it: no exponent, no trailing zeros, at most four decimals.
std::string format_number(double value);

}  // namespace practicebook
