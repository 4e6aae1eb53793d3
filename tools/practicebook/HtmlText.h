#pragma once
#include <string>
#include <string_view>

namespace practicebook {

// Escapes the five characters that HTML and SVG treat as markup.
std::string escape_html(std::string_view text);

// A source text as HTML paragraphs: blank lines separate paragraphs, and each paragraph keeps
// its line breaks and leading blanks (the style sheet prints `.lines` with white-space: pre-wrap),
// so text laid out by its author (indented lists, rules one to a line) prints as written.
std::string paragraphs_html(std::string_view text);

}  // namespace practicebook
