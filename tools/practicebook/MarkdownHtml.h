#pragma once
#include <string>
#include <string_view>

namespace practicebook {

// CommonMark to HTML with cmark, in its safe mode: raw HTML in the text is not passed through.
std::string markdown_html(std::string_view markdown);

}  // namespace practicebook
