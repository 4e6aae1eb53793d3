#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "form/TestRecord.h"

namespace host {

// The questions of a section that took more than twice the section's mean time (numbered
// from 1); none when the times are not known.
std::vector<int> slow_questions(const form::TestRecord::Section& section);

// The seconds each question of a section took, as bars against the even pace (the section's
// time shared evenly over its questions), the slow questions marked, with a sentence that says
// the same in words. Nothing when the times are not known.
void pacing_chart(std::ostream& html, const form::TestRecord::Section& section,
                  int section_seconds);

// The type of question that took the most time per question over the test, or "-" when the
// times are not known.
std::string slowest_type(const form::TestRecord& record);

}  // namespace host
