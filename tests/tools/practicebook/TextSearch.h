#pragma once
// Searches in generated HTML for the book's tests.
#include <cstddef>
#include <string>

namespace practicebook_test {

// How often `part` stands in `text`, overlapping runs counted.
inline std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

}  // namespace practicebook_test
