#pragma once
#include <string_view>

namespace runtime {

// DSPLAY writes a blank for the highlight character that ends a highlight, except before these
// closing punctuation marks, which then follow the highlighted word at once.
constexpr bool ends_highlight_without_blank(char next) {
  return std::string_view(")*+,-.:;<=>?").find(next) != std::string_view::npos;
}

}  // namespace runtime
