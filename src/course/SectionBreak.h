#pragma once

#include "course/Context.h"

namespace course {

// The break after a section of a timed test taken with breaks: a screen in the course's style
// that says the break has begun and that ENTER starts section `next` (1 to 6), which lasts
// `section_seconds`. The break is no part of any section's time: a section's clock starts only
// when its sheet is shown.
void section_break(Context& course, int next, int section_seconds);

}  // namespace course
