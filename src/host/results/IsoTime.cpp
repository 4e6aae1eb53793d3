/*
 * Writes a local time as fixed-width text and reads such text back. Parsing first splits the text
 * into fields, then tests them by a trip through the hundredths count, so the calendar rules stay
 * with the clock code.
 */
#include "host/results/IsoTime.h"

#include <cstdio>

namespace host {

std::string iso_time(const pc::LocalTime& t) {
  char text[64];
  std::snprintf(text,
                sizeof text,
                "%04d-%02d-%02dT%02d:%02d:%02d",
                t.year,
                t.month,
                t.day,
                t.hour,
                t.minute,
                t.second);
  return text;
}

std::optional<pc::LocalTime> parse_iso_time(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  const std::string copy(text);
  // Six conversions must succeed and the seventh must fail: `tail` catches a character left over
  // after the seconds, so "2024-03-05T10:20:30Z" gives 7 and a text ending after the minutes gives
  // 5, both refused. The field widths also keep each number small enough for the int16_t casts
  // below.
  if (std::sscanf(copy.c_str(),
                  "%4d-%2d-%2dT%2d:%2d:%2d%c",
                  &year,
                  &month,
                  &day,
                  &hour,
                  &minute,
                  &second,
                  &tail) != 6 ||
      year < 1980 || year > 9999) {
    return std::nullopt;
  }
  const pc::LocalTime time{static_cast<std::int16_t>(year),
                           static_cast<std::int16_t>(month),
                           static_cast<std::int16_t>(day),
                           static_cast<std::int16_t>(hour),
                           static_cast<std::int16_t>(minute),
                           static_cast<std::int16_t>(second),
                           0};
  // A time of the calendar reads back as itself; 30 February or 25:00 do not.
  const pc::LocalTime read_back = pc::from_hundredths(pc::to_hundredths(time));
  if (read_back.year != time.year || read_back.month != time.month || read_back.day != time.day ||
      read_back.hour != time.hour || read_back.minute != time.minute ||
      read_back.second != time.second) {
    return std::nullopt;
  }
  return time;
}

}  // namespace host
