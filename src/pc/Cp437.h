#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace pc {

// Unicode code point of each of the 256 PC characters.
const std::array<char32_t, 256>& cp437_to_unicode();

// Appends the UTF-8 encoding of PC character `code` to `out`.
void append_utf8(std::string& out, std::uint8_t code);

}  // namespace pc
