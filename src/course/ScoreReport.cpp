// Scoring: the section report of every item with its response and key, and the score screen
// of scaled scores and percentile ranks read from the conversion-table frames.
#include "course/ScoreReport.h"

#include <string>

#include "course/Sections.h"
#include "form/TestForm.h"

namespace course {

namespace {

constexpr Statement kScoreHeadings[] = {
    {"SETMOD", "3"},
    {"DELAYS", "1"},
    {"DSPLAY", R"(3,30,6,0,H,1,"Scaled Score        Percentile Rank")"},
    {"DSPLAY", R"(4,30,6,0,H,1,"------------        ---------------")"},
};
// Each measure has a row of its own, from row 7 on every second row.
constexpr int kFirstMeasureRow = 7;
constexpr int kScaledScoreColumn = 35;
constexpr int kPercentileColumn = 57;

std::string measure_row(std::size_t measure) {
  return std::to_string(kFirstMeasureRow + 2 * static_cast<int>(measure));
}

// The value of a conversion table at the measure's raw score, shown on the measure's row.
void show_table_value(Context& course, std::size_t measure, std::int32_t frame, int column) {
  course.run(
      "GETFRM",
      "DUM2,[" + std::string(form::kMeasures[measure].raw_score) + "]" + std::to_string(frame));
  course.run("DSPLAY", measure_row(measure) + "," + std::to_string(column) + ",7,0,H,1,DUM2");
}

void show_score_screen(Context& course) {
  course.run_all(kScoreHeadings);
  for (std::size_t m = 0; m < form::kMeasures.size(); ++m) {
    course.run("DSPLAY",
               measure_row(m) + ",10,6,0,H,1,\"" + std::string(form::kMeasures[m].name) + '"');
  }
  for (std::size_t m = 0; m < form::kMeasures.size(); ++m) {
    show_table_value(course, m, form::kMeasures[m].scaled_score_frame, kScaledScoreColumn);
    show_table_value(course, m, form::kMeasures[m].percentile_frame, kPercentileColumn);
  }
  course.run("DSPLAY", R"(20,5,4,0,H,1,"Press space bar to print, or press ENTER to continue.")");
}

constexpr Statement kReportTitle[] = {
    {"SETMOD", "3"},
    {"DELAYS", "1"},
    {"DSPLAY", "0,25,12,0,H,1,TITLE"},
};
constexpr Statement kReportHeading[] = {
    {"DSPLAY", "3,1,6,0,H,1,714"},
    {"SETNUM", "1,ITEM,COL"},
    {"SETNUM", "6,ROW"},
    {"SETNUM", "0,RIGHT,OMIT"},
};

constexpr Statement kReportCounts[] = {
    {"NUMSTR", "DUM3,RIGHT"},
    {"COMPUT", "WRONG,MAXITM,OMIT,-,RIGHT,-"},
    {"NUMSTR", "DUM2,WRONG"},
    {"NUMSTR", "XMIN,OMIT"},
    {"SETSTR",
     R"(DUMMY,"Number correct: ",DUM3,".       Number incorrect: ",DUM2,".        Number omitted: ",XMIN,".")"},
    {"DSPLAY", "20,2,6,0,H,1,DUMMY"},
    {"DSPLAY", "21,1,4,0,H,1,715"},
};

}  // namespace

// Label MAN100.
void score_report(Context& course) {
  course.run("SETNUM", "0,QANRIT,VERRIT,ANARIT");
  for (int section = 1; section <= form::kSectionCount; ++section) {
    const SectionTexts texts = section_texts(section);
    set_up_section(course, section);
    read_back_section(course, section);
    course.run("SETSTR", texts.report_title);
    section_report(course);
    course.run("COMPUT", texts.raw_score);
  }
  show_score_screen(course);
  course.input("GETKEY", "S,Y,7,0,U,Y");
  // Only the space bar prints this screen.
  if (course.test(R"(S,=," ")")) course.rt().print_screen();
}

void section_report(Context& course) {
  course.run_all(kReportTitle);
  course.run("DSPLAY", "1,30,12,0,H,1,\"" + form_title() + '"');
  course.run_all(kReportHeading);
  while (!course.jump_if("KEY200,ITEM,>,MAXITM")) {
    // Three columns; two-digit numbers start one column further left so the periods align.
    if (course.test("ITEM,=,10")) {
      course.run("DECNUM", "COL");
    } else if (course.test("ITEM,=,14")) {
      course.run("SETNUM", "6,ROW");
      course.run("SETNUM", "31,COL");
    } else if (course.test("ITEM,=,27")) {
      course.run("SETNUM", "6,ROW");
      course.run("SETNUM", "61,COL");
    }
    course.run("NUMSTR", "DUM2,ITEM");
    fetch_item(course);
    if (course.test(R"(S,<,"A",|,S,>,"E")")) course.run("SETSTR", R"(S," ")");
    if (course.test("S,=,KEY")) {
      course.run("INCNUM", "RIGHT");
    } else if (course.test(R"(S,=," ")")) {
      course.run("INCNUM", "OMIT");
    }
    course.run("SETSTR", R"(DUMMY,DUM2,".    ",S,"        ",KEY)");
    course.run("DSPLAY", "ROW,COL,7,0,H,1,DUMMY");
    course.run("INCNUM", "ROW,ITEM,X");
  }
  course.run_all(kReportCounts);
  course.input("GETKEY", "S,Y,7,0,U,Y");
  // Any line but ENTER alone prints the report; F4 goes on without printing.
  if (!course.jump_if("KEY210,S,=,NULL,|,JUMP,=,1")) course.rt().print_screen();
}

}  // namespace course
