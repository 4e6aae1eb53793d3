#pragma once
#include <span>
#include <string_view>

#include "course/Context.h"

namespace course {

inline constexpr int kSectionCount = 6;
// The time of each section of a timed test (the timer step counts down from it).
inline constexpr int kSectionSeconds = 1800;
// The name of section 1 to 6: I, II, III, V, VI, VII.
std::string_view section_numeral(int section);

// The statement texts that differ from section to section, for sections I, II, III, V, VI
// and VII (numbered 1 to 6 as the menus number them).
struct SectionTexts {
  std::span<const Statement> set_up;
  std::string_view read_back;       // SUBSTR of the section's range of RESPAR into TEMPAR
  std::string_view blank_tempar;    // SETSTR of TEMPAR to as many blanks as the section has items
  std::string_view item_count;      // SETNUM of MAXITM
  std::string_view sheet_title;     // SETSTR of the answer-sheet title
  std::string_view put_back;        // PUTSTR of TEMPAR into RESPAR at the section's first place
  std::string_view report_title;    // SETSTR of the score-report title
  std::string_view raw_score;       // COMPUT adding RIGHT to the area's raw score
  std::string_view practice_title;  // SETSTR of the end-of-practice title
};

// The texts of section 1 to 6; nothing for any other number.
const SectionTexts* section_texts(int section);

// Labels Q1INIT, V1INIT, A1INIT, Q2INIT, V2INIT, A2INIT for section 1 to 6 (any other number
// runs none): MAXITM, TITLE, KEYFRA and KEYSTR of the section, ITEM and JUMP 0.
void set_up_section(Context& course, int section);
// The section's responses from RESPAR into TEMPAR.
void read_back_section(Context& course, int section);
// The response S and the key letter KEY of item ITEM.
void fetch_item(Context& course);

}  // namespace course
