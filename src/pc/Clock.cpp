#include "pc/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace pc {

std::string_view month_name(int month) {
  constexpr std::string_view kNames[] = {"January",
                                         "February",
                                         "March",
                                         "April",
                                         "May",
                                         "June",
                                         "July",
                                         "August",
                                         "September",
                                         "October",
                                         "November",
                                         "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : std::string_view();
}
namespace {

// Days from 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

}  // namespace

std::int64_t to_hundredths(const LocalTime& t) {
  const std::int64_t days =
      days_from_civil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
  return ((days * 24 + t.hour) * 60 + t.minute) * 6000 + t.second * 100 + t.hundredths;
}

LocalTime from_hundredths(std::int64_t h) {
  std::int64_t days = h / 8640000;
  std::int64_t rest = h % 8640000;
  if (rest < 0) {
    rest += 8640000;
    --days;
  }
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  civil_from_days(days, y, m, d);
  LocalTime t;
  t.year = static_cast<std::int16_t>(y);
  t.month = static_cast<std::int16_t>(m);
  t.day = static_cast<std::int16_t>(d);
  t.hour = static_cast<std::int16_t>(rest / 360000);
  t.minute = static_cast<std::int16_t>(rest / 6000 % 60);
  t.second = static_cast<std::int16_t>(rest / 100 % 60);
  t.hundredths = static_cast<std::int16_t>(rest % 100);
  return t;
}

LocalTime RealClock::now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto since = now.time_since_epoch();
  const auto centis =
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000 / 10;
  LocalTime t;
  t.year = static_cast<std::int16_t>(local.tm_year + 1900);
  t.month = static_cast<std::int16_t>(local.tm_mon + 1);
  t.day = static_cast<std::int16_t>(local.tm_mday);
  t.hour = static_cast<std::int16_t>(local.tm_hour);
  t.minute = static_cast<std::int16_t>(local.tm_min);
  t.second = static_cast<std::int16_t>(local.tm_sec);
  t.hundredths = static_cast<std::int16_t>(centis);
  return t;
}

void RealClock::sleep_hundredths(std::int64_t hundredths) {
  if (hundredths > 0) std::this_thread::sleep_for(std::chrono::milliseconds(hundredths * 10));
}

VirtualClock::VirtualClock(const LocalTime& start) : now_(to_hundredths(start)) {}

}  // namespace pc
