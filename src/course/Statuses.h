#pragma once
#include <cstdint>

namespace course {

// The statuses with which an input statement ends when one of the course's hot keys is
// pressed: function key n ends it with -n.
inline constexpr std::int16_t kQuitStatus = -10;        // F10, bound to QUIT
inline constexpr std::int16_t kNextSectionStatus = -4;  // F4, bound to NXTSEC

}  // namespace course
