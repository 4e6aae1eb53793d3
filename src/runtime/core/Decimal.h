#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace runtime {

// Decimal conversion of the engine: blanks and tabs, an optional sign, digits.
std::int32_t decimal_value(std::string_view text);
// Writes the decimal text and a terminator (at most 12 bytes), cut to fit the destination.
void to_decimal_text(std::int32_t value, std::span<char> destination);

}  // namespace runtime
