#pragma once
#include <string_view>

#include "course/Context.h"

namespace course {

// The explanation of item ITEM, one routine for each kind of section. Each may leave JUMP at 1.
void explain_section_i(Context& course);
void explain_section_v(Context& course);
// Sections II and VI, told apart by SECT.
void explain_verbal(Context& course);
void explain_section_iii(Context& course);
void explain_section_vii(Context& course);
// The labelled call of DISANS, which holds in test mode only.
inline constexpr std::string_view kShowResponseInTestMode = R"(DISANS,MODE,!=,"P")";
// Label DISANS: the response S1 on row 23, or that the item was omitted.
void show_response(Context& course);
// The same line on row 23 of the 40-column graphics screen of sections I and V, below their
// text and diagrams.
void show_quantitative_response(Context& course);

}  // namespace course
