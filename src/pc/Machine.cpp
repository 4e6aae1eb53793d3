/*
 * Ties the keys, clock, screen and speaker together for the running program. Key reads and plain
 * sleeps present the screen before they block, while tones and busy loops go through busy_wait,
 * which turns their length into clock sleeps.
 */
#include "pc/Machine.h"

namespace pc {

Machine::Machine(MachineParts parts) : parts_(parts), console_(&parts.console) {}

void Machine::present(bool waiting_for_key) {
  if (parts_.front_end != nullptr && parts_.front_end->shows(waiting_for_key))
    parts_.front_end->present(video_, waiting_for_key);
}

std::optional<std::uint8_t> Machine::read_key() {
  present(true);
  return parts_.keys.read();
}

TimedKey Machine::read_key_until(std::int64_t deadline) {
  present(true);
  for (;;) {
    // Worked out afresh each round because wait_for_key may return false early; only this reading
    // decides that the deadline has passed.
    const std::int64_t left = deadline - to_hundredths(parts_.clock.now());
    if (left <= 0) return {TimedKey::Kind::kDeadlinePassed, 0};
    if (parts_.keys.wait_for_key(left)) break;
  }
  const std::optional<std::uint8_t> code = parts_.keys.read();
  if (!code) return {TimedKey::Kind::kEnded, 0};
  return {TimedKey::Kind::kCode, *code};
}

void Machine::sleep_hundredths(std::int64_t hundredths) {
  present();
  parts_.clock.sleep_hundredths(hundredths);
}

void Machine::tone(const Tone& tone) {
  speaker_.record(tone);
  if (parts_.front_end != nullptr) parts_.front_end->sound(tone);
  // The busy loop held the processor for the tone's length; so does the emulated one.
  busy_wait(tone_microseconds(tone));
}

void Machine::busy_loop(std::int64_t loops) { busy_wait(loops * kLoopMicroseconds); }

void Machine::busy_wait(std::int64_t microseconds) {
  constexpr std::int64_t kMicrosecondsPerHundredth = 10000;
  // A tone of (1350, 5) lasts 54000 microseconds: the first sleeps 5 hundredths and carries 4000,
  // the second 5 and carries 8000, the third 6 and carries 2000.
  busy_microseconds_carried_ += microseconds;
  const std::int64_t hundredths = busy_microseconds_carried_ / kMicrosecondsPerHundredth;
  busy_microseconds_carried_ %= kMicrosecondsPerHundredth;
  parts_.clock.sleep_hundredths(hundredths);
}

}  // namespace pc
