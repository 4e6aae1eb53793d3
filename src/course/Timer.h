#pragma once

#include "course/Context.h"

namespace course {

// The timer step of the answer sheet for a section of `section_seconds`: the minutes left into
// REMAIN (and on the screen while the time is shown), the five-minute warning.
void timer_step(Context& course, int section_seconds);
// The minutes left XMIN on row 3, underlined; and that row's time area blanked.
void show_time_left(Context& course);
void hide_time_left(Context& course);

}  // namespace course
