#pragma once
#include <string>

#include "practicebook/Book.h"

namespace practicebook {

// A bar, line or pie chart as an inline SVG element. Every value is drawn as one element of
// class `mark` (a bar, a point, a slice) and printed beside it, so that the questions can be
// answered from the figure exactly.
std::string chart_svg(const Chart& chart);

}  // namespace practicebook
