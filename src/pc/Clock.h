#pragma once
#include <cstdint>
#include <string_view>

namespace pc {

// A local date and time to the hundredth of a second, as the DOS date and time services give it.
struct LocalTime {
  std::int16_t year = 1980;
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t second = 0;
  std::int16_t hundredths = 0;
};

// Hundredths of a second from 1 January 1970, 00:00, of the given local time.
std::int64_t to_hundredths(const LocalTime& time);
LocalTime from_hundredths(std::int64_t hundredths);
// The English name of a month 1 to 12 ("January"); empty for any other number.
std::string_view month_name(int month);

// The time of day. The run time polls it; it never calls back.
class Clock {
 public:
  virtual ~Clock() = default;
  // Does not block.
  virtual LocalTime now() = 0;
  // Blocks for about `hundredths` hundredths of a second (nothing for 0 or less).
  virtual void sleep_hundredths(std::int64_t hundredths) = 0;
};

// The host's local time; sleeping sleeps, it never spins.
class RealClock final : public Clock {
 public:
  LocalTime now() override;
  void sleep_hundredths(std::int64_t hundredths) override;
};

// A clock that stands still until it is told to move: sleeping jumps it forward at once.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(const LocalTime& start = {1987, 1, 5, 13, 5, 9, 30});
  LocalTime now() override { return from_hundredths(now_); }
  void sleep_hundredths(std::int64_t hundredths) override { advance(hundredths); }
  void set(const LocalTime& time) { now_ = to_hundredths(time); }
  void advance(std::int64_t hundredths) {
    if (hundredths > 0) now_ += hundredths;
  }
  std::int64_t hundredths_since_epoch() const { return now_; }

 private:
  std::int64_t now_;
};

}  // namespace pc
