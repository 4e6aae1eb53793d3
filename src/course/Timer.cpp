// The section clock: minutes left, the five-minute warning, the time display, and the live
// clock that runs the timer step on the minute while the sheet waits for a line.
#include "course/Timer.h"

#include <algorithm>
#include <limits>
#include <string>

#include "course/SheetClock.h"
#include "course/Statuses.h"

namespace course {

namespace {

constexpr int kWarningBeeps = 3;
constexpr std::int32_t kHundredthsPerMinute = 6000;
// How long the warning shows the minutes left when the time display is off.
constexpr std::int64_t kWarningShownHundredths = 500;

}  // namespace

void show_time_left(Context& course) {
  course.run("DSPLAY", R"(3,1,7,0,H,1,"TIME REMAINING:      MINUTES")");
  course.run("DSPLAY", "3,17,7,0,H,1,XMIN");
  course.run("BARLIN", "3,17,4,7");
}

void hide_time_left(Context& course) {
  course.run("DSPLAY", R"(3,1,7,0,H,41," ")");
  course.run("BARLIN", "3,17,4,0");
}

void timer_step(Context& course, int section_seconds) {
  const std::int32_t section_hundredths = section_seconds * 100;
  const std::string most_minutes =
      std::to_string((section_hundredths + kHundredthsPerMinute - 1) / kHundredthsPerMinute);
  course.run("GETTIM", "TIME");
  course.run("DIFTIM", "STIME,TIME,X");
  // The minutes left, rounded up: 30 in the first minute of 30, 5 from 25:00 on, 0 at 30:00.
  course.run("COMPUT", "REMAIN," + std::to_string(section_hundredths) + ",X,-,5999,+,6000,/");
  if (course.test("REMAIN,<,0")) {
    course.run("SETNUM", "0,REMAIN");
  } else if (course.test("REMAIN,>," + most_minutes)) {
    course.run("SETNUM", most_minutes + ",REMAIN");
  }
  if (course.test("REMAIN,<=,5,&,BEEPED,=,0,|,REMAIN,=,0")) {
    for (int beep = 0; beep < kWarningBeeps; ++beep) course.rt().beep();
    course.run("SETNUM", "1,BEEPED");
  }
  course.rt().progress().answer_sheet({.kind = pc::SheetEvent::Kind::kMinutesLeft,
                                       .minutes = course.rt().number("REMAIN").value_or(0)});
  course.run("NUMSTR", "XMIN,REMAIN");
  if (course.test("TIMESW,=,1")) show_time_left(course);
}

SheetClock::SheetClock(Context& course, int section_seconds)
    : course_(course),
      section_seconds_(section_seconds),
      times_(course.rt().number("MAXITM").value_or(0)) {
  course_.rt().set_input_deadline(this);
}

SheetClock::~SheetClock() { course_.rt().set_input_deadline(nullptr); }

void SheetClock::step() {
  const bool warned_before = course_.test("BEEPED,=,1");
  timer_step(course_, section_seconds_);
  const std::int64_t now = course_.rt().clock_reading_hundredths();
  // The five-minute warning shows the minutes left for a few seconds, not only the beeps.
  if (!warned_before && course_.test("BEEPED,=,1,&,REMAIN,>,0,&,TIMESW,=,0")) {
    show_time_left(course_);
    warning_shown_until_ = now + kWarningShownHundredths;
  } else if (warning_shown_until_ && now >= *warning_shown_until_) {
    if (course_.test("TIMESW,=,0")) hide_time_left(course_);
    warning_shown_until_.reset();
  }
  // X is the time since the section began at the reading the step just took. A clock set back
  // (X below 0) counts as the start. The minutes left change where the time left crosses a
  // whole minute.
  const std::int32_t section_hundredths = section_seconds_ * 100;
  const std::int32_t elapsed =
      std::clamp(course_.rt().number("X").value_or(0), 0, section_hundredths);
  times_.reading(elapsed, course_.rt().number("ITEM").value_or(0));
  const std::int32_t left = section_hundredths - elapsed;
  const std::int32_t next_minute =
      section_hundredths - (left - 1) / kHundredthsPerMinute * kHundredthsPerMinute;
  deadline_ = std::min(now + (next_minute - elapsed),
                       warning_shown_until_.value_or(std::numeric_limits<std::int64_t>::max()));
}

std::vector<int> SheetClock::finish() {
  course_.run("GETTIM", "TIME");
  course_.run("DIFTIM", "STIME,TIME,X");
  times_.reading(std::clamp(course_.rt().number("X").value_or(0), 0, section_seconds_ * 100),
                 course_.rt().number("ITEM").value_or(0));
  return times_.seconds();
}

std::int16_t SheetClock::passed() {
  step();
  return course_.test("REMAIN,=,0") ? kNextSectionStatus : 0;
}

}  // namespace course
