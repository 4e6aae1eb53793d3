#include "pc/Keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "pc/Clock.h"

namespace pc {

std::optional<std::uint8_t> StreamKeys::read() {
  if (ended_) return std::nullopt;
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = ::read(fd_, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    ended_ = true;
    return std::nullopt;
  }
}

bool StreamKeys::wait_for_key(std::int64_t hundredths) {
  if (ended_) return true;
  pollfd watched{fd_, POLLIN, 0};
  const auto milliseconds =
      static_cast<int>(std::clamp<std::int64_t>(hundredths, 0, INT_MAX / 10) * 10);
  // A signal (EINTR) answers false: the caller reads the clock and waits again.
  const int ready = ::poll(&watched, 1, milliseconds);
  return ready > 0;
}

void ScriptedKeys::run_advances() {
  while (!events_.empty() && !events_.front().is_key) {
    if (clock_ != nullptr) clock_->advance(events_.front().value);
    events_.pop_front();
  }
}

std::optional<std::uint8_t> ScriptedKeys::read() {
  run_advances();
  if (events_.empty()) return std::nullopt;
  const auto code = static_cast<std::uint8_t>(events_.front().value);
  events_.pop_front();
  return code;
}

// A key after a pause still to come has not been typed yet: only a key next in the script
// (after pauses that have run out) is waiting.
bool ScriptedKeys::waiting() {
  while (!events_.empty() && !events_.front().is_key && events_.front().value <= 0) {
    events_.pop_front();
  }
  return report_waiting_ && !events_.empty() && events_.front().is_key;
}

bool ScriptedKeys::wait_for_key(std::int64_t hundredths) {
  // Without a clock to move the advances mean nothing: the next key is there at once.
  if (clock_ == nullptr) {
    run_advances();
    return true;
  }
  std::int64_t left = std::max<std::int64_t>(hundredths, 0);
  while (!events_.empty() && !events_.front().is_key) {
    Event& advance = events_.front();
    // A key after the advance comes when the wait's time is up: the time wins.
    if (advance.value >= left) {
      clock_->advance(left);
      advance.value -= left;
      return false;
    }
    clock_->advance(advance.value);
    left -= advance.value;
    events_.pop_front();
  }
  return true;
}

ScriptedKeys& ScriptedKeys::type(std::string_view text) {
  for (const char c : text) code(static_cast<std::uint8_t>(c));
  return *this;
}

ScriptedKeys& ScriptedKeys::code(std::uint8_t value) {
  events_.push_back({true, value});
  return *this;
}

ScriptedKeys& ScriptedKeys::extended(std::uint8_t scan_code) {
  code(0);
  return code(scan_code);
}

ScriptedKeys& ScriptedKeys::advance(std::int64_t hundredths) {
  events_.push_back({false, hundredths});
  return *this;
}

std::size_t ScriptedKeys::pending_keys() const {
  std::size_t keys = 0;
  for (const Event& e : events_) keys += e.is_key ? 1 : 0;
  return keys;
}

}  // namespace pc
