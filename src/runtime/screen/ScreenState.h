#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "pc/Clock.h"

namespace runtime {

// The text of the last DSPLAY or frame read: at most 1920 characters and a zero byte.
struct TextBuffer {
  static constexpr std::size_t kMaxChars = 1920;
  static constexpr std::size_t kBytes = kMaxChars + 1;
  std::array<char, kBytes> bytes{};
};

// One hot-key slot: a key code (0 while unbound) and its target position.
struct HotKeySlot {
  std::int16_t key = 0;
  std::int32_t target = 0;
};

// Fourteen scan-code slots in the order they are compared (function keys 1 to 10, the two
// settings keys, the slots of statuses -73 and -81), and the ordinary-key slot.
struct HotKeyTable {
  std::array<HotKeySlot, 14> scan_slots{};
  HotKeySlot ordinary_slot{};
};

struct PositionStack {
  static constexpr int kEntries = 10;
  std::array<std::int32_t, kEntries> values{};
  int depth = 0;
};

struct CircleAspect {
  std::int16_t numerator = 0;
  std::int16_t denominator = 0;
};

// One reading of the clock and its 29-character date-and-time text.
struct ClockReading {
  pc::LocalTime time{0, 0, 0, 0, 0, 0, 0};
  std::array<char, 30> text{};
};

// Everything the text screen, keyboard and clock statements keep between statements.
struct ScreenState {
  TextBuffer text_buffer;
  HotKeyTable hot_keys;
  std::int32_t current_position = 0;
  PositionStack position_stack;
  char display_kind = 'T';  // `DisplayKind`: T, M, H or E
  CircleAspect circle_aspect;
  std::uint8_t inputCursorEnd = 7;
  std::array<std::uint8_t, 81> response_buffer{};
  ClockReading clock_reading;
};

}  // namespace runtime
