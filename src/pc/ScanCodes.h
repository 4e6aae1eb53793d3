#pragma once
#include <cstdint>

namespace pc {

// The PC keyboard's scan codes of the extended keys: reading such a key gives 0, then its scan
// code. Every front end, the key scripts and the run time's hot keys name them from here.
namespace scan_code {

// F1 to F10 are 59 to 68.
constexpr std::uint8_t function_key(int number) { return static_cast<std::uint8_t>(58 + number); }

inline constexpr std::uint8_t kF1 = function_key(1);
inline constexpr std::uint8_t kF4 = function_key(4);
inline constexpr std::uint8_t kF10 = function_key(10);
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;

}  // namespace scan_code
}  // namespace pc
