#pragma once

#include "course/Context.h"

namespace course {

// The one-question form of practice mode: the answer to item ITEM into S, its bubble filled;
// or JUMP 1 after F4.
void one_question_form(Context& course);

}  // namespace course
