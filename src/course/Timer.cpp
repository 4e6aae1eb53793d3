// The section clock: minutes left, the five-minute warning and the time display.
#include "course/Course.h"

namespace course {

namespace {

constexpr int kWarningBeeps = 3;

}  // namespace

void Course::timer_step() {
  run("GETTIM", "TIME");
  run("DIFTIM", "STIME,TIME,X");
  run("COMPUT", "REMAIN,1800,X,100,/,-,60,/,1,+");
  if (test("REMAIN,<,0")) {
    run("SETNUM", "0,REMAIN");
  } else if (test("REMAIN,=,31")) {
    run("SETNUM", "30,REMAIN");
  }
  // The minutes shown round up, so the count reaches 0 only a minute after the section's
  // 30 minutes; the section's time is up at 30:00 elapsed all the same.
  if (test("X,>=,180000")) run("SETNUM", "0,REMAIN");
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

}  // namespace course
