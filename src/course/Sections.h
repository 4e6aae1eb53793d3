#pragma once
#include <string>

#include "course/Context.h"

namespace course {

// The statement texts that carry the facts of section 1 to 6 of the form (numbered as the
// menus number sections I, II, III, V, VI and VII).
struct SectionTexts {
  std::string read_back;       // SUBSTR of the section's range of RESPAR into TEMPAR
  std::string blank_tempar;    // SETSTR of TEMPAR to as many blanks as the section has items
  std::string item_count;      // SETNUM of MAXITM
  std::string sheet_title;     // SETSTR of the answer-sheet title
  std::string put_back;        // PUTSTR of TEMPAR into RESPAR at the section's first place
  std::string report_title;    // SETSTR of the score-report title
  std::string raw_score;       // COMPUT adding RIGHT to the measure's raw score
  std::string practice_title;  // SETSTR of the end-of-practice title
  std::string time_up;         // DSPLAY on the answer sheet when the section's time is up
};

// "Test Form TQ51 - 1", as the title and the section reports show it.
std::string form_title();

// The texts of section 1 to 6 (any other number is a fault of the caller).
SectionTexts section_texts(int section);
// The section's name as the results record gives it: "Section I - Quantitative".
std::string section_title(int section);

// Labels Q1INIT, V1INIT, A1INIT, Q2INIT, V2INIT, A2INIT for section 1 to 6 (any other number
// runs none): MAXITM, TITLE, KEYFRA and KEYSTR of the section, ITEM and JUMP 0; the verbal
// set-ups also set SECT.
void set_up_section(Context& course, int section);
// The section's responses from RESPAR into TEMPAR.
void read_back_section(Context& course, int section);
// The response S and the key letter KEY of item ITEM.
void fetch_item(Context& course);

}  // namespace course
