#pragma once

#include "course/Context.h"

namespace course {

// The timer step of the answer sheet for a section of `section_seconds`: the minutes left into
// REMAIN (and on the screen while the time is shown), the five-minute warning.
void timer_step(Context& course, int section_seconds);

}  // namespace course
