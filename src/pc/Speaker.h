#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// One tone of the PC speaker: a square wave of `cycles` periods, each period two busy loops
// of `half_period_loops` iterations (speaker off, then on).
struct Tone {
  std::uint16_t half_period_loops;
  std::uint16_t cycles;
  bool operator==(const Tone&) const = default;
};

// The speaker model: one loop iteration lasts 4 microseconds (a 4.77 MHz PC running the
// countdown loop), so the error beep (50, 1000) is a 2500 Hz tone of 0.4 s and the key
// click (1350, 5) a 93 Hz tone of 54 ms.
inline constexpr std::int64_t kLoopMicroseconds = 4;
inline constexpr std::int64_t tone_microseconds(const Tone& t) {
  return 2 * kLoopMicroseconds * t.half_period_loops * t.cycles;
}
inline constexpr double tone_frequency_hz(const Tone& t) {
  return t.half_period_loops == 0 ? 0.0 : 1e6 / (2.0 * kLoopMicroseconds * t.half_period_loops);
}

// Records every tone sounded, for tests and for front ends that play them.
class Speaker {
 public:
  void record(const Tone& tone) { log_.push_back(tone); }
  const std::vector<Tone>& log() const { return log_; }
  std::vector<Tone> take_log() {
    std::vector<Tone> out;
    out.swap(log_);
    return out;
  }

 private:
  std::vector<Tone> log_;
};

}  // namespace pc
