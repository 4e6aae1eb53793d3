#pragma once
#include <string>
#include <string_view>

namespace content {

// The notation of mathematics in the section sources (content/FORMAT.md describes it), compiled
// to its two forms: the screen's, in the PC character set, and the printed book's, in HTML.
//
//   x^2  x^(n+1)  sqrt(2)  sqrt(x + 1)  3/8  (x + 1)/(x + 2)  a * b  a / b
//   <=  >=  !=  +-  pi  50deg
//
// Text that uses none of it stays as it is in both forms.

// One line as the screen shows it, one byte a cell: x^2 is x followed by the PC font's
// superscript two, sqrt(2) the radical sign and 2 (a longer radicand keeps its parentheses),
// 1/2 and 1/4 their one-cell fractions, <= >= +- / pi deg the font's signs, * the letter x and
// != the pair <>. Every other character is copied.
std::string math_screen_line(std::string_view line);

// One line as HTML for the book, escaped: superscripts, radicals with their bar and stacked
// fractions as spans for the style sheet, the true signs (minus, times, division, relations,
// pi, degrees) as Unicode characters and, when `variables` is set, letters that stand for
// numbers in italics.
std::string math_html_line(std::string_view line, bool variables);

}  // namespace content
