#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "pc/ScanCodes.h"

namespace pc {

class VirtualClock;

// Where DOS key codes come from: 0 then a scan code for an extended key (F1-F10 are 59-68).
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Blocks until the next code arrives; nothing when the stream has ended for good.
  virtual std::optional<std::uint8_t> read() = 0;
  // True when a code is waiting; never blocks.
  virtual bool waiting() = 0;
  // Blocks until read() would return at once (a code has arrived, or the keys have ended), or
  // until about `hundredths` hundredths of a second have passed, whichever comes first; true in
  // the first case. It may also return false early (a signal, a redrawn window): a caller with a
  // deadline reads the clock after every false and decides from that reading, so this is the
  // one place a timed key wait blocks and the clock is the one judge of time. Never spins.
  virtual bool wait_for_key(std::int64_t hundredths) = 0;
};

// Bytes of a file descriptor (the process's standard input when it is not a terminal).
// Like the BIOS buffer of a redirected DOS program it is never "waiting", so discarding
// typed-ahead keys never eats a script.
class StreamKeys final : public KeySource {
 public:
  explicit StreamKeys(int fd = 0) : fd_(fd) {}
  std::optional<std::uint8_t> read() override;
  bool waiting() override { return false; }
  // Polls the descriptor: a byte to read, or its end, answers true.
  bool wait_for_key(std::int64_t hundredths) override;

 private:
  int fd_;
  bool ended_ = false;
};

// A script of keys and clock advances for tests: advances run when the reader reaches them.
class ScriptedKeys final : public KeySource {
 public:
  explicit ScriptedKeys(VirtualClock* clock = nullptr, bool report_waiting = false)
      : clock_(clock), report_waiting_(report_waiting) {}
  std::optional<std::uint8_t> read() override;
  bool waiting() override;
  // Runs the advances before the next key while they end within `hundredths`; an advance that
  // reaches the end of the wait moves the clock by what is left of it and keeps the rest for
  // later, so the wait ends exactly when its time is up (a key due at that very moment comes
  // after). True when a key (or the end of the script) is next.
  bool wait_for_key(std::int64_t hundredths) override;

  // Queues every byte of `text` as a key code ("\r" is Enter).
  ScriptedKeys& type(std::string_view text);
  ScriptedKeys& code(std::uint8_t code);
  // Queues an extended key: 0, then its scan code.
  ScriptedKeys& extended(std::uint8_t scan_code);
  ScriptedKeys& function_key(int number) { return extended(scan_code::function_key(number)); }
  // Queues a clock advance of `hundredths`, made when the reader reaches it.
  ScriptedKeys& advance(std::int64_t hundredths);
  std::size_t pending_keys() const;
  // Whether waiting() tells of the next key when no clock advance comes before it, as a
  // keyboard with keys typed ahead does.
  void set_report_waiting(bool report_waiting) { report_waiting_ = report_waiting; }

 private:
  struct Event {
    bool is_key;
    std::int64_t value;
  };
  void run_advances();

  VirtualClock* clock_;
  bool report_waiting_;
  std::deque<Event> events_;
};

}  // namespace pc
