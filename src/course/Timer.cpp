// The section clock: minutes left, the five-minute warning, the time display, and the live
// clock that runs the timer step on the minute while the sheet waits for a line.
#include "course/Timer.h"

#include <algorithm>

#include "course/Sections.h"
#include "course/SheetClock.h"
#include "course/Statuses.h"

namespace course {

namespace {

constexpr int kWarningBeeps = 3;
constexpr std::int32_t kHundredthsPerMinute = 6000;
constexpr std::int32_t kSectionHundredths = kSectionSeconds * 100;

}  // namespace

void timer_step(Context& course) {
  course.run("GETTIM", "TIME");
  course.run("DIFTIM", "STIME,TIME,X");
  // The minutes left, rounded up: 30 in the first minute, 5 from 25:00 on, 0 at 30:00.
  course.run("COMPUT", "REMAIN,180000,X,-,5999,+,6000,/");
  if (course.test("REMAIN,<,0")) {
    course.run("SETNUM", "0,REMAIN");
  } else if (course.test("REMAIN,>,30")) {
    course.run("SETNUM", "30,REMAIN");
  }
  if (course.test("REMAIN,<=,5,&,BEEPED,=,0,|,REMAIN,=,0")) {
    for (int beep = 0; beep < kWarningBeeps; ++beep) course.rt().beep();
    course.run("SETNUM", "1,BEEPED");
  }
  course.run("NUMSTR", "XMIN,REMAIN");
  if (course.test("TIMESW,=,1")) {
    course.run("DSPLAY", R"(3,1,7,0,H,1,"TIME REMAINING:      MINUTES")");
    course.run("DSPLAY", "3,17,7,0,H,1,XMIN");
    course.run("BARLIN", "3,17,4,7");
  }
}

SheetClock::SheetClock(Context& course) : course_(course) { course_.rt().set_input_deadline(this); }

SheetClock::~SheetClock() { course_.rt().set_input_deadline(nullptr); }

void SheetClock::step() {
  timer_step(course_);
  // X is the time since the section began at the reading the step just took. A clock set back
  // (X below 0) counts as the start.
  const std::int32_t elapsed =
      std::clamp(course_.rt().number("X").value_or(0), 0, kSectionHundredths);
  const std::int32_t next_minute =
      std::min((elapsed / kHundredthsPerMinute + 1) * kHundredthsPerMinute, kSectionHundredths);
  deadline_ = course_.rt().clock_reading_hundredths() + (next_minute - elapsed);
}

std::int16_t SheetClock::passed() {
  step();
  return course_.test("REMAIN,=,0") ? kNextSectionStatus : 0;
}

}  // namespace course
