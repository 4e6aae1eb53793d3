// Keys, the speaker and hot keys: the run time's only way to the keyboard and the speaker.
#include "runtime/core/Runtime.h"

namespace runtime {
namespace {

// Statuses of the fourteen scan-code slots, in the order the slots are compared.
constexpr std::array<std::int16_t, 14> kSlotStatus = {
    -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -73, -81};
constexpr std::int16_t kOrdinaryKeyStatus = -27;

// The slots of the two settings keys do not push the current position.
bool pushes_position(std::size_t slot) { return slot != 10 && slot != 11; }

}  // namespace

std::uint8_t Runtime::read_key() { return took_key(machine_.read_key()); }

std::int16_t Runtime::read_input_key() {
  while (input_deadline_ != nullptr) {
    const std::optional<std::int64_t> deadline = input_deadline_->deadline();
    if (!deadline) break;
    const pc::TimedKey key = machine_.read_key_until(*deadline);
    switch (key.kind) {
      case pc::TimedKey::Kind::kCode:
        return took_key(key.code);
      case pc::TimedKey::Kind::kEnded:
        return took_key(std::nullopt);
      case pc::TimedKey::Kind::kDeadlinePassed:
        if (const std::int16_t status = input_deadline_passed(); status < 0) return status;
        break;
    }
  }
  return read_key();
}

std::int16_t Runtime::input_deadline_passed() {
  const StatementBuffer waiting_statement = statement;
  const std::string waiting_mnemonic = current_mnemonic;
  const pc::Video& video = machine_.video();
  const std::uint8_t row = video.cursor_row();
  const std::uint8_t column = video.cursor_column();
  const std::int16_t status = input_deadline_->passed();
  statement = waiting_statement;
  current_mnemonic = waiting_mnemonic;
  set_cursor(row, column);
  return status;
}

std::uint8_t Runtime::took_key(std::optional<std::uint8_t> code) {
  if (!code) shutdown(std::to_string(kExitKeysEnded), "keyboard input ended");
  if (settings.keyMode == 'L') {
    // The record replays as standard input: a line feed goes out as carriage return and line feed.
    machine_.console().write(*code == '\n'
                                 ? std::string_view("\r\n")
                                 : std::string_view(reinterpret_cast<const char*>(&*code), 1));
  } else if (settings.keyMode == 'D') {
    // A click, then a busy pause of 2000 empty loop iterations.
    tone(1350, 5);
    machine_.busy_loop(2000);
  }
  return *code;
}

bool Runtime::key_waiting() { return machine_.key_waiting(); }

void Runtime::discard_type_ahead() {
  while (key_waiting()) {
    if (read_key() == 0) read_key();
  }
}

void Runtime::tone(std::uint16_t half_period_loops, std::uint16_t cycles) {
  machine_.tone(pc::Tone{half_period_loops, cycles});
}

void Runtime::beep() { tone(50, 1000); }

// Ordinary codes 128 to 255 come back as themselves, not as negative values: a key of the
// upper half of the PC character set is then an unusable key that the input statements beep
// at, where a negative value would end the statement with a status no hot key gave.
std::int16_t Runtime::hot_key(std::uint8_t code) {
  runtime::HotKeyTable& table = screen.hot_keys;
  if (code != 0) {
    if (table.ordinary_slot.key != code) return code;
    push_position(screen.current_position);
    screen.current_position = table.ordinary_slot.target;
    return kOrdinaryKeyStatus;
  }
  const std::uint8_t scan = read_key();
  for (std::size_t slot = 0; slot < table.scan_slots.size(); ++slot) {
    if (table.scan_slots[slot].key != scan) continue;
    if (pushes_position(slot)) push_position(screen.current_position);
    screen.current_position = table.scan_slots[slot].target;
    return kSlotStatus[slot];
  }
  return scan;
}

void Runtime::push_position(std::int32_t value) {
  runtime::PositionStack& stack = screen.position_stack;
  if (stack.depth >= runtime::PositionStack::kEntries) {
    diagnostic("\nERROR, Position Stack Overflow has occurred");
    stack.depth = 0;
    return;
  }
  stack.values[static_cast<std::size_t>(stack.depth++)] = value;
}

}  // namespace runtime
