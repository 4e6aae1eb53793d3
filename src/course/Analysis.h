#pragma once

#include "course/Context.h"

namespace course {

// Label MAN200: the nine question types rated above, about or below average on three pages.
void analysis(Context& course);

}  // namespace course
