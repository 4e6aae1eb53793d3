#pragma once
#include <string>

#include "practicebook/Book.h"

namespace practicebook {

// A chart as a captioned figure: the graph as inline SVG, or for a `table` chart an HTML table
// with one cell per value.
std::string chart_html(const Chart& chart);

}  // namespace practicebook
