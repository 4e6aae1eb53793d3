// The section clock: minutes left, the five-minute warning, the time display, and the live
// clock that runs the timer step on the minute while the sheet waits for a line.
#include <algorithm>

#include "course/Sections.h"
#include "course/SheetClock.h"

namespace course {

namespace {

constexpr int kWarningBeeps = 3;
constexpr std::int32_t kHundredthsPerMinute = 6000;
constexpr std::int32_t kSectionHundredths = kSectionSeconds * 100;
constexpr std::int16_t kNextSectionStatus = -4;

}  // namespace

void Course::timer_step() {
  run("GETTIM", "TIME");
  run("DIFTIM", "STIME,TIME,X");
  // The minutes left, rounded up: 30 in the first minute, 5 from 25:00 on, 0 at 30:00.
  run("COMPUT", "REMAIN,180000,X,-,5999,+,6000,/");
  if (test("REMAIN,<,0")) {
    run("SETNUM", "0,REMAIN");
  } else if (test("REMAIN,>,30")) {
    run("SETNUM", "30,REMAIN");
  }
  if (test("REMAIN,<=,5,&,BEEPED,=,0,|,REMAIN,=,0")) {
    for (int beep = 0; beep < kWarningBeeps; ++beep) rt_.beep();
    run("SETNUM", "1,BEEPED");
  }
  run("NUMSTR", "XMIN,REMAIN");
  if (test("TIMESW,=,1")) {
    run("DSPLAY", R"(3,1,7,0,H,1,"TIME REMAINING:      MINUTES")");
    run("DSPLAY", "3,17,7,0,H,1,XMIN");
    run("BARLIN", "3,17,4,7");
  }
}

SheetClock::SheetClock(Course& course, runtime::CourseSurface& rt) : course_(course), rt_(rt) {
  rt_.set_input_deadline(this);
}

SheetClock::~SheetClock() { rt_.set_input_deadline(nullptr); }

void SheetClock::step() {
  course_.timer_step();
  // X is the time since the section began at the reading the step just took. A clock set back
  // (X below 0) counts as the start.
  const std::int32_t elapsed = std::clamp(rt_.number("X").value_or(0), 0, kSectionHundredths);
  const std::int32_t next_minute =
      std::min((elapsed / kHundredthsPerMinute + 1) * kHundredthsPerMinute, kSectionHundredths);
  deadline_ = rt_.clock_reading_hundredths() + (next_minute - elapsed);
}

std::int16_t SheetClock::passed() {
  step();
  return course_.test("REMAIN,=,0") ? kNextSectionStatus : 0;
}

}  // namespace course
