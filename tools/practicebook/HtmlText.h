#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/HtmlEscape.h"

namespace practicebook {

// Escapes the five characters that HTML and SVG treat as markup.
using content::escape_html;

// How a text's letters print: in prose upright; in mathematics (the quantitative sections)
// letters that stand for numbers in italics, and hyphens before numbers as minus signs.
enum class TextKind { kProse, kMathematics };

// One line of a source text as HTML, its notation of mathematics typeset.
std::string line_html(std::string_view line, TextKind kind);

// The lines of a source text as the book prints them: a source line of running prose (one
// that fills most of the source's width) runs on into the next unless that one is indented or
// blank, so prose wraps to the book's columns; shorter lines (rules one to a line, a list, a
// centered line) keep their breaks. Blank lines stay, as paragraph breaks.
std::vector<std::string> printed_lines(std::string_view text);

// A source text as HTML paragraphs: blank lines separate paragraphs, and each paragraph keeps
// its line breaks and leading blanks (the style sheet prints `.lines` with white-space: pre-wrap),
// so text laid out by its author (indented lists, rules one to a line) prints as written.
std::string paragraphs_html(std::string_view text, TextKind kind);

}  // namespace practicebook
