#pragma once
#include <cstdint>

namespace runtime {

// The low 8 bits of a value, as the video services take rows, columns, colours and modes.
constexpr std::uint8_t low_byte(std::int32_t value) {
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value));
}

// Background x 16 + foreground in its low 8 bits, for any 32-bit field values.
constexpr std::uint8_t colour_attribute(std::int32_t background, std::int32_t foreground) {
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(background) * 16u +
                                   static_cast<std::uint32_t>(foreground));
}

}  // namespace runtime
