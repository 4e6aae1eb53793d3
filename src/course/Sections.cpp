// The six scored sections: their set-ups, the places of their responses in the response string
// of a test, their titles, and the item fetch.
#include "course/Sections.h"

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
    // Q1INIT
    {.set_up = kSetUpI,
     .read_back = "TEMPAR,RESPAR,1,30",
     .blank_tempar = R"(TEMPAR,"                              ")",
     .item_count = "30,MAXITM",
     .sheet_title = kSheetTitleI,
     .put_back = "RESPAR,TEMPAR,1",
     .report_title = R"(TITLE,"   Section I - Quantitative")",
     .raw_score = "QANRIT,QANRIT,RIGHT,+",
     .practice_title = R"(TITLE,"Section I - Quantitative")"},
    // V1INIT
    {.set_up = kSetUpII,
     .read_back = "TEMPAR,RESPAR,31,68",
     .blank_tempar = R"(TEMPAR,"                                      ")",
     .item_count = "38,MAXITM",
     .sheet_title = kSheetTitleII,
     .put_back = "RESPAR,TEMPAR,31",
     .report_title = R"(TITLE,"     Section II - Verbal")",
     .raw_score = "VERRIT,VERRIT,RIGHT,+",
     .practice_title = R"(TITLE,"    Section II - Verbal")"},
    // A1INIT
    {.set_up = kSetUpIII,
     .read_back = "TEMPAR,RESPAR,69,93",
     .blank_tempar = R"(TEMPAR,"                         ")",
     .item_count = "25,MAXITM",
     .sheet_title = kSheetTitleIII,
     .put_back = "RESPAR,TEMPAR,69",
     .report_title = R"(TITLE,"    Section III - Analytical")",
     .raw_score = "ANARIT,ANARIT,RIGHT,+",
     .practice_title = R"(TITLE,"Section III - Analytical")"},
    // Q2INIT
    {.set_up = kSetUpV,
     .read_back = "TEMPAR,RESPAR,99,128",
     .blank_tempar = R"(TEMPAR,"                              ")",
     .item_count = "30,MAXITM",
     .sheet_title = kSheetTitleV,
     .put_back = "RESPAR,TEMPAR,99",
     .report_title = R"(TITLE,"   Section V - Quantitative")",
     .raw_score = "QANRIT,QANRIT,RIGHT,+",
     .practice_title = R"(TITLE,"Section V - Quantitative")"},
    // V2INIT
    {.set_up = kSetUpVI,
     .read_back = "TEMPAR,RESPAR,137,174",
     .blank_tempar = R"(TEMPAR,"                                      ")",
     .item_count = "38,MAXITM",
     .sheet_title = kSheetTitleVI,
     .put_back = "RESPAR,TEMPAR,137",
     .report_title = R"(TITLE,"     Section VI - Verbal")",
     .raw_score = "VERRIT,VERRIT,RIGHT,+",
     .practice_title = R"(TITLE,"    Section VI - Verbal")"},
    // A2INIT
    {.set_up = kSetUpVII,
     .read_back = "TEMPAR,RESPAR,176,200",
     .blank_tempar = R"(TEMPAR,"                         ")",
     .item_count = "25,MAXITM",
     .sheet_title = kSheetTitleVII,
     .put_back = "RESPAR,TEMPAR,176",
     .report_title = R"(TITLE,"    Section VII - Analytical")",
     .raw_score = "ANARIT,ANARIT,RIGHT,+",
     .practice_title = R"(TITLE,"Section VII - Analytical")"},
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

void set_up_section(Context& course, int section) {
  if (const SectionTexts* texts = section_texts(section)) course.run_all(texts->set_up);
}

void read_back_section(Context& course, int section) {
  if (const SectionTexts* texts = section_texts(section)) course.run("SUBSTR", texts->read_back);
}

void fetch_item(Context& course) {
  course.run("SUBSTR", "S,TEMPAR,ITEM,ITEM");
  course.run("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
}

}  // namespace course
