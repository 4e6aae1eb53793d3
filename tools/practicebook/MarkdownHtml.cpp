/*
 * Copies cmark's result into a string and frees its malloc'd buffer; a null result gives an empty
 * string.
 */
#include "practicebook/MarkdownHtml.h"

#include <cmark.h>

#include <cstdlib>
#include <memory>

namespace practicebook {

std::string markdown_html(std::string_view markdown) {
  const std::unique_ptr<char, decltype(&std::free)> html(
      cmark_markdown_to_html(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT), &std::free);
  return html ? std::string(html.get()) : std::string();
}

}  // namespace practicebook
