#pragma once

#include "course/Context.h"

namespace course {

// Label MAN100: every section's report, then the scaled scores and percentile ranks.
void score_report(Context& course);
// The items of the set-up section with response and key, and the counts; ITEM is MAXITM + 1
// afterwards.
void section_report(Context& course);

}  // namespace course
