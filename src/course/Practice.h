#pragma once

#include "course/Context.h"

namespace course {

// One section question by question with immediate marking, then the section report.
void practice_loop(Context& course);

}  // namespace course
