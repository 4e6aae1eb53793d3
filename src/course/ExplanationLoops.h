#pragma once

#include "course/Context.h"

namespace course {

// Labels QUAN1, VERB1, ANAL1, QUAN2, VERB2, ANAL2 for section 1 to 6: the explanations of the
// items of a test answered wrongly or omitted.
void explanation_loop(Context& course, int section);

}  // namespace course
