// The six scored sections: their set-ups, the places of their responses in the response string
// of a test, their titles, and the item fetch.
#include "course/Sections.h"

#include "course/Course.h"

namespace course {

namespace {

constexpr std::string_view kSheetTitleI =
    R"~(TITLE,"SECTION I -- QUANTITATIVE        (PG. 22-27)")~";
constexpr std::string_view kSheetTitleII = R"~(TITLE,"SECTION II -- VERBAL        (PG. 29-34)")~";
constexpr std::string_view kSheetTitleIII =
    R"~(TITLE,"SECTION III -- ANALYTICAL        (PG. 36-41)")~";
constexpr std::string_view kSheetTitleV = R"~(TITLE,"SECTION V -- QUANTITATIVE      (PG. 42-48)")~";
constexpr std::string_view kSheetTitleVI = R"~(TITLE,"SECTION VI -- VERBAL      (PG. 50-55)")~";
constexpr std::string_view kSheetTitleVII =
    R"~(TITLE,"SECTION VII -- ANALYTICAL      (PG. 56-61)")~";

constexpr Statement kSetUpI[] = {
    {"SETNUM", "30,MAXITM"},
    {"SETSTR", kSheetTitleI},
    {"SETNUM", "39,KEYFRA"},
    {"SETNUM", "0,ITEM,JUMP"},
    {"GETFRM", "KEYSTR,KEYFRA"},
};
constexpr Statement kSetUpII[] = {
    {"SETNUM", "38,MAXITM"},
    {"SETNUM", "685,KEYFRA"},
    {"SETSTR", kSheetTitleII},
    {"SETNUM", "2,SECT"},
    {"GETFRM", "KEYSTR,KEYFRA"},
    {"SETNUM", "0,JUMP,ITEM"},
};
constexpr Statement kSetUpIII[] = {
    {"SETNUM", "25,MAXITM"},
    {"SETSTR", kSheetTitleIII},
    {"SETNUM", "325,KEYFRA"},
    {"GETFRM", "KEYSTR,KEYFRA"},
    {"SETNUM", "0,ITEM,JUMP"},
};
constexpr Statement kSetUpV[] = {
    {"SETNUM", "30,MAXITM"},
    {"SETSTR", kSheetTitleV},
    {"SETNUM", "375,KEYFRA"},
    {"SETNUM", "0,ITEM,JUMP"},
    {"GETFRM", "KEYSTR,KEYFRA"},
};
constexpr Statement kSetUpVI[] = {
    {"SETNUM", "38,MAXITM"},
    {"SETNUM", "687,KEYFRA"},
    {"SETSTR", kSheetTitleVI},
    {"SETNUM", "5,SECT"},
    {"SETNUM", "0,ITEM,JUMP"},
    {"GETFRM", "KEYSTR,KEYFRA"},
};
constexpr Statement kSetUpVII[] = {
    {"SETNUM", "25,MAXITM"},
    {"SETNUM", "680,KEYFRA"},
    {"SETSTR", kSheetTitleVII},
    {"GETFRM", "KEYSTR,KEYFRA"},
    {"SETNUM", "0,ITEM,JUMP"},
};

constexpr SectionTexts kSections[] = {
    {kSetUpI,
     "TEMPAR,RESPAR,1,30",
     R"(TEMPAR,"                              ")",
     "30,MAXITM",
     kSheetTitleI,
     "RESPAR,TEMPAR,1",
     R"(TITLE,"   Section I - Quantitative")",
     "QANRIT,QANRIT,RIGHT,+",
     R"(TITLE,"Section I - Quantitative")"},
    {kSetUpII,
     "TEMPAR,RESPAR,31,68",
     R"(TEMPAR,"                                      ")",
     "38,MAXITM",
     kSheetTitleII,
     "RESPAR,TEMPAR,31",
     R"(TITLE,"     Section II - Verbal")",
     "VERRIT,VERRIT,RIGHT,+",
     R"(TITLE,"    Section II - Verbal")"},
    {kSetUpIII,
     "TEMPAR,RESPAR,69,93",
     R"(TEMPAR,"                         ")",
     "25,MAXITM",
     kSheetTitleIII,
     "RESPAR,TEMPAR,69",
     R"(TITLE,"    Section III - Analytical")",
     "ANARIT,ANARIT,RIGHT,+",
     R"(TITLE,"Section III - Analytical")"},
    {kSetUpV,
     "TEMPAR,RESPAR,99,128",
     R"(TEMPAR,"                              ")",
     "30,MAXITM",
     kSheetTitleV,
     "RESPAR,TEMPAR,99",
     R"(TITLE,"   Section V - Quantitative")",
     "QANRIT,QANRIT,RIGHT,+",
     R"(TITLE,"Section V - Quantitative")"},
    {kSetUpVI,
     "TEMPAR,RESPAR,137,174",
     R"(TEMPAR,"                                      ")",
     "38,MAXITM",
     kSheetTitleVI,
     "RESPAR,TEMPAR,137",
     R"(TITLE,"     Section VI - Verbal")",
     "VERRIT,VERRIT,RIGHT,+",
     R"(TITLE,"    Section VI - Verbal")"},
    {kSetUpVII,
     "TEMPAR,RESPAR,176,200",
     R"(TEMPAR,"                         ")",
     "25,MAXITM",
     kSheetTitleVII,
     "RESPAR,TEMPAR,176",
     R"(TITLE,"    Section VII - Analytical")",
     "ANARIT,ANARIT,RIGHT,+",
     R"(TITLE,"Section VII - Analytical")"},
};

}  // namespace

std::string_view section_numeral(int section) {
  constexpr std::string_view kNumerals[] = {"I", "II", "III", "V", "VI", "VII"};
  return section >= 1 && section <= kSectionCount ? kNumerals[section - 1] : std::string_view{};
}

const SectionTexts* section_texts(int section) {
  if (section < 1 || section > kSectionCount) return nullptr;
  return &kSections[section - 1];
}

void Course::set_up_section(int section) {
  if (const SectionTexts* texts = section_texts(section)) run_all(texts->set_up);
}

void Course::read_back_section(int section) {
  if (const SectionTexts* texts = section_texts(section)) run("SUBSTR", texts->read_back);
}

void Course::fetch_item() {
  run("SUBSTR", "S,TEMPAR,ITEM,ITEM");
  run("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
}

}  // namespace course
