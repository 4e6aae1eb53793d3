#pragma once
#include <optional>
#include <string_view>

namespace content {

// The number a text spells when the whole of it is a decimal integer (an optional '-' and
// digits) that fits an int; nothing otherwise, nor for an empty text.
std::optional<int> whole_number(std::string_view text);

}  // namespace content
