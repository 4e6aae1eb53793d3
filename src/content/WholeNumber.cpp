/*
 * Accepts a text only if std::from_chars succeeds and stops at its end, so "12x" and "+5" give
 * nothing.
 */
#include "content/WholeNumber.h"

#include <charconv>

namespace content {

std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace content
