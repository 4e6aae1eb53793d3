#pragma once
#include <cstdint>

namespace runtime {
class Runtime;
}

namespace runtime {

// Sets a dot whose position was computed in wider arithmetic than the 16 bits a dot position
// has. A position outside the 16-bit range lies off every screen and is dropped, so that no
// wrap-around brings it back onto the screen.
void plot(runtime::Runtime& rt, std::int32_t row, std::int32_t column, std::uint8_t colour);

// True when the dot lies on the current graphics screen; the region scans treat every dot
// beyond the edge as their boundary, so they never run past it.
bool on_screen(runtime::Runtime& rt, std::int32_t row, std::int32_t column);

// The low 16 bits of a field's value, as the drawing statements take their arguments.
std::int16_t field16(runtime::Runtime& rt, int field);

// Dot position 8 x `cells` + `offset` of a text-cell position, in the statements' 16-bit
// arithmetic (it wraps like the registers did).
constexpr std::int16_t cell_dots(std::int32_t cells, std::int32_t offset) {
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(cells) * 8u +
                                   static_cast<std::uint32_t>(offset));
}

}  // namespace runtime
