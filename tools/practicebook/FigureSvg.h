#pragma once
#include <string>

#include "practicebook/Book.h"

namespace practicebook {

// A figure as a captioned inline SVG: every labeled point, segment, line, circle and angle
// with its label (class `label`, the notation of mathematics typeset), the xy-plane with its
// integer ticks, and the note "Figure not drawn to scale" where it is not.
std::string figure_html(const Figure& figure);

}  // namespace practicebook
