#pragma once
#include <array>
#include <cstdint>

namespace pc {

// One character of the 8x8 ROM font: eight rows, the leftmost dot in bit 7.
using Glyph = std::array<std::uint8_t, 8>;

// The machine's 8x8 font for all 256 PC characters.
const std::array<Glyph, 256>& rom_font();

}  // namespace pc
