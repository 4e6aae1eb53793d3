#pragma once

#include "course/Context.h"

namespace course {

// Label MAN020: the six sections of a timed test in a row on the answer sheet, their responses
// left in RESPAR.
void test_sequence(Context& course);

}  // namespace course
