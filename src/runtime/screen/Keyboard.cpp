// Keys, the speaker and hot keys: the run time's only way to the keyboard and the speaker.
#include "runtime/screen/ScreenStatements.h"

namespace runtime {
namespace {

// Statuses of the fourteen scan-code slots, in the order the slots are compared.
constexpr std::array<std::int16_t, 14> kSlotStatus = {
    -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -73, -81};
constexpr std::int16_t kOrdinaryKeyStatus = -27;

// The slots of the two settings keys do not push the current position.
bool pushes_position(std::size_t slot) { return slot != 10 && slot != 11; }

// The key-mode handling of every code read: recorded or clicked; the end of the keys shuts
// down.
std::uint8_t took_key(Runtime& rt, std::optional<std::uint8_t> code) {
  if (!code) rt.shutdown(std::to_string(kExitKeysEnded), "keyboard input ended");
  if (rt.state().settings.keyMode == 'L') {
    // The record replays as standard input: a line feed goes out as carriage return and line feed.
    rt.machine().console().write(*code == '\n'
                                     ? std::string_view("\r\n")
                                     : std::string_view(reinterpret_cast<const char*>(&*code), 1));
  } else if (rt.state().settings.keyMode == 'D') {
    // A click, then a busy pause of 2000 empty loop iterations.
    tone(rt, 1350, 5);
    rt.machine().busy_loop(2000);
  }
  return *code;
}

// Lets the input deadline act, keeping the waiting statement and the cursor.
std::int16_t input_deadline_passed(Runtime& rt) {
  const StatementBuffer waiting_statement = rt.state().statement;
  const std::string waiting_mnemonic = rt.state().current_mnemonic;
  const pc::Video& video = rt.machine().video();
  const std::uint8_t row = video.cursor_row();
  const std::uint8_t column = video.cursor_column();
  const std::int16_t status = rt.state().input_deadline->passed();
  rt.state().statement = waiting_statement;
  rt.state().current_mnemonic = waiting_mnemonic;
  set_cursor(rt, row, column);
  return status;
}

bool key_waiting(Runtime& rt) { return rt.machine().key_waiting(); }

}  // namespace

void tone(Runtime& rt, std::uint16_t half_period_loops, std::uint16_t cycles) {
  rt.machine().tone(pc::Tone{half_period_loops, cycles});
}

std::uint8_t read_key(Runtime& rt) { return took_key(rt, rt.machine().read_key()); }

std::int16_t read_input_key(Runtime& rt) {
  while (rt.state().input_deadline != nullptr) {
    const std::optional<std::int64_t> deadline = rt.state().input_deadline->deadline();
    if (!deadline) break;
    const pc::TimedKey key = rt.machine().read_key_until(*deadline);
    switch (key.kind) {
      case pc::TimedKey::Kind::kCode:
        return took_key(rt, key.code);
      case pc::TimedKey::Kind::kEnded:
        return took_key(rt, std::nullopt);
      case pc::TimedKey::Kind::kDeadlinePassed:
        if (const std::int16_t status = input_deadline_passed(rt); status < 0) return status;
        break;
    }
  }
  return read_key(rt);
}

void Runtime::discard_type_ahead() {
  while (key_waiting(*this)) {
    if (read_key(*this) == 0) read_key(*this);
  }
}

void Runtime::beep() { tone(*this, 50, 1000); }

// Ordinary codes 128 to 255 come back as themselves, not as negative values: a key of the
// upper half of the PC character set is then an unusable key that the input statements beep
// at, where a negative value would end the statement with a status no hot key gave.
std::int16_t hot_key(Runtime& rt, std::uint8_t code) {
  ScreenState& screen = rt.state().screen;
  HotKeyTable& table = screen.hot_keys;
  if (code != 0) {
    if (table.ordinary_slot.key != code) return code;
    push_position(rt, screen.current_position);
    screen.current_position = table.ordinary_slot.target;
    return kOrdinaryKeyStatus;
  }
  const std::uint8_t scan = read_key(rt);
  for (std::size_t slot = 0; slot < table.scan_slots.size(); ++slot) {
    if (table.scan_slots[slot].key != scan) continue;
    if (pushes_position(slot)) push_position(rt, screen.current_position);
    screen.current_position = table.scan_slots[slot].target;
    return kSlotStatus[slot];
  }
  return scan;
}

void push_position(Runtime& rt, std::int32_t value) {
  PositionStack& stack = rt.state().screen.position_stack;
  if (stack.depth >= runtime::PositionStack::kEntries) {
    rt.diagnostic("\nERROR, Position Stack Overflow has occurred");
    stack.depth = 0;
    return;
  }
  stack.values[static_cast<std::size_t>(stack.depth++)] = value;
}

}  // namespace runtime
