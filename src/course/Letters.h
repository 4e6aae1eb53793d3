#pragma once

#include "course/Context.h"

namespace course {

// The answer letter in S as a number into INTANS (A = 1 to E = 5); any other S leaves INTANS.
void letter_to_number(Context& course);
// The letter under the caret (ABCDE 1 to 5) into S; 0 leaves S.
void letter_under_caret(Context& course);

}  // namespace course
