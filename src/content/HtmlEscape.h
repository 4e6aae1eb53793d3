#pragma once
#include <string>
#include <string_view>

namespace content {

// Escapes the five characters that HTML and SVG treat as markup.
std::string escape_html(std::string_view text);

}  // namespace content
