// The clock: readings with their date-and-time text, pauses, GETTIM and DIFTIM.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "runtime/core/Decimal.h"
#include "runtime/screen/ScreenStatements.h"

namespace runtime {
namespace {

constexpr std::array<const char*, 7> kDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::int32_t kHundredthsPerDay = 24 * 360000;

// 0 is Sunday; 1 January 1970 was a Thursday.
int weekday(const pc::LocalTime& t) {
  const std::int64_t days =
      pc::to_hundredths({t.year, t.month, t.day, 0, 0, 0, 0}) / kHundredthsPerDay;
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::int32_t time_of_day(const pc::LocalTime& t) {
  return t.hour * 360000 + t.minute * 6000 + t.second * 100 + t.hundredths;
}

// Hundredths in a date-and-time text: hour, minute, second and hundredths at their places.
// Places the text does not reach read as 0.
struct TextTime {
  std::int32_t hour, minute, second, hundredths;
};
TextTime text_time(std::string_view text) {
  const auto number = [text](std::size_t position) {
    return position < text.size() ? decimal_value(text.substr(position, 2)) : 0;
  };
  return {number(16), number(19), number(22), number(25)};
}
std::uint32_t hundredths_of(const TextTime& t) {
  return static_cast<std::uint32_t>(t.hour) * 360000u +
         static_cast<std::uint32_t>(t.minute) * 6000u +
         static_cast<std::uint32_t>(t.second) * 100u + static_cast<std::uint32_t>(t.hundredths);
}

}  // namespace

void read_clock(Runtime& rt) {
  pc::LocalTime& r = rt.state().screen.clock_reading.time;
  r = rt.machine().clock().now();
  r.month = static_cast<std::int16_t>(r.month & 0x0f);
  r.day = static_cast<std::int16_t>(r.day & 0x1f);
  const std::string_view known_month = pc::month_name(r.month);
  const std::string month_name(known_month.empty() ? "illegal month" : known_month);
  const char* day_name = kDayNames[static_cast<std::size_t>(weekday(r))];
  // Noon to 12:59 reads 12 with "am", as the clock text always did.
  const bool afternoon = r.hour > 12;
  const int hour12 = afternoon ? r.hour - 12 : (r.hour == 0 ? 12 : r.hour);
  // Formatted in a roomy buffer, then cut to the text's room: out-of-range clock values
  // cannot overflow it.
  std::array<char, 96> formatted{};
  std::snprintf(formatted.data(),
                formatted.size(),
                "%3.3s %02d-%.3s-%2d - %02d:%02d:%02d.%02d%s",
                day_name,
                r.day,
                month_name.c_str(),
                r.year % 100,
                hour12,
                r.minute,
                r.second,
                r.hundredths,
                afternoon ? "pm" : "am");
  auto& text = rt.state().screen.clock_reading.text;
  std::copy_n(formatted.data(), text.size() - 1, text.data());
  text.back() = '\0';
}

std::int64_t Runtime::clock_reading_hundredths() const {
  return pc::to_hundredths(state_.screen.clock_reading.time);
}

// The wait ends at the clock reading that reaches the target, as the polling did; between
// readings the machine sleeps for what is left instead of spinning. Time is measured over the
// whole time of day (across midnight once at most, the longest pause being about 5.5 minutes),
// which gives the same end as measuring within one minute for pauses below a minute and lets
// longer pauses end too.
void pause_hundredths(Runtime& rt, std::int16_t hundredths) {
  read_clock(rt);
  const std::int32_t start = time_of_day(rt.state().screen.clock_reading.time);
  std::int32_t remaining = hundredths;
  while (remaining > 0) {
    rt.machine().sleep_hundredths(remaining);
    read_clock(rt);
    std::int32_t elapsed = time_of_day(rt.state().screen.clock_reading.time) - start;
    if (elapsed < 0) elapsed += kHundredthsPerDay;
    remaining = hundredths - elapsed;
  }
}

void gettim(Runtime& rt) {
  const std::int16_t index = rt.find_variable(rt.field_text(0));
  read_clock(rt);
  // A variable shorter than the text keeps what fits.
  const auto& text = rt.state().screen.clock_reading.text;
  rt.store_text(index, std::string_view(text.data(), text.size()));
}

// Only hours, minutes, seconds and hundredths count; an end hour below the start hour is taken
// as the next half of the day, so spans below 12 hours come out right across noon and midnight.
void diftim(Runtime& rt) {
  const TextTime start = text_time(rt.string_text(rt.find_variable(rt.field_text(0))));
  TextTime end = text_time(rt.string_text(rt.find_variable(rt.field_text(1))));
  std::int32_t* result = rt.numeric_value(rt.find_variable(rt.field_text(2)));
  if (result == nullptr) return;
  if (end.hour < start.hour) end.hour += 12;
  *result = static_cast<std::int32_t>(hundredths_of(end) - hundredths_of(start));
}

}  // namespace runtime
