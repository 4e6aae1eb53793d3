// The strengths-and-weaknesses analysis: nine subscores counted over both sections of each
// area, turned into percentages and rated above, about or below average on three pages.
#include "course/Analysis.h"

#include <string>

#include "course/Sections.h"

namespace course {

namespace {

// One question type of an area: the condition that puts an item into it, and its subscore.
struct TypeRule {
  std::string_view condition;
  std::string_view subscore;
};

// How one area counts its correct items.
struct SubscoreCount {
  std::string_view skip_test;  // an item not answered correctly is not counted
  std::string_view end_test;
  std::span<const TypeRule> rules;
  std::string_view other_type;  // the subscore of items that no rule takes
};

// One row of a page: the sentence with the count, and the rating line under it.
struct SubscoreRow {
  std::string_view numstr;
  std::string_view comput;
  std::string_view sentence;
  std::string_view count_at;
  std::string_view upper_test;
  std::string_view lower_test;
  int rating_row;
};

// A section counted for a page, with the SECT the analytical count needs (empty: none).
struct CountedSection {
  std::string_view set_sect;
  int section;
};

struct AnalysisPage {
  std::string_view subtitle;
  std::span<const CountedSection> sections;
  const SubscoreCount* count;
  std::span<const SubscoreRow> rows;
};

constexpr TypeRule kVerbalTypes[] = {
    {"ITEM,<,8", "VSUB1"},
    {"ITEM,>,7,&,ITEM,<,17", "VSUB2"},
    {"ITEM,>,16,&,ITEM,<,28", "VSUB3"},
};
constexpr TypeRule kQuantitativeTypes[] = {
    {"ITEM,<,16", "QSUB1"},
    {"ITEM,>,15,&,ITEM,<,21,|,ITEM,>,25", "QSUB2"},
};
// Conditions are read left to right: each is (section and range) or an item above 22.
constexpr TypeRule kAnalyticalTypes[] = {
    {"SECT,=,3,&,ITEM,>,7,&,ITEM,<,11,|,ITEM,>,22", "ASUB1"},
    {"SECT,=,6,&,ITEM,>,4,&,ITEM,<,8,|,ITEM,>,22", "ASUB1"},
};

constexpr SubscoreCount kVerbalCount{.skip_test = "GET150,S,!=,KEY",
                                     .end_test = "GET200,ITEM,>,MAXITM",
                                     .rules = kVerbalTypes,
                                     .other_type = "VSUB4"};
constexpr SubscoreCount kQuantitativeCount{.skip_test = "GET350,S,!=,KEY",
                                           .end_test = "GET400,ITEM,>,MAXITM",
                                           .rules = kQuantitativeTypes,
                                           .other_type = "QSUB3"};
constexpr SubscoreCount kAnalyticalCount{.skip_test = "GET550,S,!=,KEY",
                                         .end_test = "GET600,ITEM,>,MAXITM",
                                         .rules = kAnalyticalTypes,
                                         .other_type = "ASUB2"};

constexpr SubscoreRow kVerbalRows[] = {
    {.numstr = "DUM2,VSUB1",
     .comput = "VSUB1,VSUB1,100,*,14,/",
     .sentence = R"(5,10,7,0,H,1,"Of 14 Sentence Completion questions, you answered")",
     .count_at = "5,60,14,0,H,1,DUM2",
     .upper_test = "VSUB1,>,71",
     .lower_test = "VSUB1,<,51",
     .rating_row = 6},
    {.numstr = "DUM2,VSUB2",
     .comput = "VSUB2,VSUB2,100,*,18,/",
     .sentence = R"(8,10,7,0,H,1,"Of 18 Analogies questions, you answered")",
     .count_at = "8,50,14,0,H,1,DUM2",
     .upper_test = "VSUB2,>,64",
     .lower_test = "VSUB2,<,44",
     .rating_row = 9},
    {.numstr = "DUM2,VSUB3",
     .comput = "VSUB3,VSUB3,100,*,22,/",
     .sentence = R"(11,10,7,0,H,1,"Of 22 Reading Comprehension questions, you answered")",
     .count_at = "11,62,14,0,H,1,DUM2",
     .upper_test = "VSUB3,>,64",
     .lower_test = "VSUB3,<,44",
     .rating_row = 12},
    {.numstr = "DUM2,VSUB4",
     .comput = "VSUB4,VSUB4,100,*,22,/",
     .sentence = R"(14,10,7,0,H,1,"Of 22 Antonyms questions, you answered")",
     .count_at = "14,49,14,0,H,1,DUM2",
     .upper_test = "VSUB4,>,63",
     .lower_test = "VSUB4,<,43",
     .rating_row = 15},
};
constexpr SubscoreRow kQuantitativeRows[] = {
    {.numstr = "DUM2,QSUB1",
     .comput = "QSUB1,QSUB1,100,*,30,/",
     .sentence = R"(5,10,7,0,H,1,"Of 30 Quantitative Comparison questions, you answered")",
     .count_at = "5,64,14,0,H,1,DUM2",
     .upper_test = "QSUB1,>,75",
     .lower_test = "QSUB1,<,55",
     .rating_row = 6},
    {.numstr = "DUM2,QSUB2",
     .comput = "QSUB2,QSUB2,100,*,20,/",
     .sentence = R"(8,10,7,0,H,1,"Of 20 Discrete Quantitative questions, you answered")",
     .count_at = "8,62,14,0,H,1,DUM2",
     .upper_test = "QSUB2,>,74",
     .lower_test = "QSUB2,<,54",
     .rating_row = 9},
    {.numstr = "DUM2,QSUB3",
     .comput = "QSUB3,QSUB3,100,*,10,/",
     .sentence = R"(11,10,7,0,H,1,"Of 10 Data Interpretation questions, you answered")",
     .count_at = "11,60,14,0,H,1,DUM2",
     .upper_test = "QSUB3,>,69",
     .lower_test = "QSUB3,<,49",
     .rating_row = 12},
};
constexpr SubscoreRow kAnalyticalRows[] = {
    {.numstr = "DUM2,ASUB1",
     .comput = "ASUB1,ASUB1,100,*,12,/",
     .sentence = R"(5,10,7,0,H,1,"Of 12 Logical Reasoning questions, you answered")",
     .count_at = "5,58,14,0,H,1,DUM2",
     .upper_test = "ASUB1,>,62",
     .lower_test = "ASUB1,<,42",
     .rating_row = 6},
    {.numstr = "DUM2,ASUB2",
     .comput = "ASUB2,ASUB2,100,*,38,/",
     .sentence = R"(8,10,7,0,H,1,"Of 38 Analytical Reasoning questions, you answered")",
     .count_at = "8,61,14,0,H,1,DUM2",
     .upper_test = "ASUB2,>,64",
     .lower_test = "ASUB2,<,44",
     .rating_row = 9},
};

constexpr CountedSection kVerbalSections[] = {{"", 2}, {"", 5}};
constexpr CountedSection kQuantitativeSections[] = {{"", 1}, {"", 4}};
constexpr CountedSection kAnalyticalSections[] = {{"3,SECT", 3}, {"6,SECT", 6}};

constexpr AnalysisPage kPages[] = {
    {.subtitle = R"(2,20,12,0,H,1,"             Verbal")",
     .sections = kVerbalSections,
     .count = &kVerbalCount,
     .rows = kVerbalRows},
    {.subtitle = R"(2,20,12,0,H,1,"           Quantitative")",
     .sections = kQuantitativeSections,
     .count = &kQuantitativeCount,
     .rows = kQuantitativeRows},
    {.subtitle = R"(2,20,12,0,H,1,"            Analytical")",
     .sections = kAnalyticalSections,
     .count = &kAnalyticalCount,
     .rows = kAnalyticalRows},
};

// The rating statements name their row in field 0.
std::string at_row(int row, std::string_view rest) {
  return std::to_string(row) + "," + std::string(rest);
}

void count_subscores(Context& course, const SubscoreCount& count) {
  course.run("INCNUM", "ITEM");
  for (;;) {
    fetch_item(course);
    if (!course.jump_if(count.skip_test)) {
      std::string_view subscore = count.other_type;
      for (const TypeRule& rule : count.rules) {
        if (course.test(rule.condition)) {
          subscore = rule.subscore;
          break;
        }
      }
      course.run("INCNUM", subscore);
    }
    course.run("INCNUM", "ITEM");
    if (course.jump_if(count.end_test)) return;
  }
}

void show_subscore_row(Context& course, const SubscoreRow& row, bool first_on_page) {
  course.run("NUMSTR", row.numstr);
  course.run("COMPUT", row.comput);
  if (first_on_page) course.run("DSPLAY", R"(23,1,0,0,H,40," ")");
  course.run("DSPLAY", row.sentence);
  course.run("DSPLAY", row.count_at);
  course.run("DSPLAY", at_row(row.rating_row, "12,7,0,H,1,DUMMY"));
  std::string_view rating = R"("about")";
  if (course.test(row.upper_test)) {
    rating = R"("above")";
  } else if (course.test(row.lower_test)) {
    rating = R"("below")";
  }
  course.run("DSPLAY", at_row(row.rating_row, "32,7,0,H,1," + std::string(rating)));
}

}  // namespace

// Label MAN200.
void analysis(Context& course) {
  bool first_page = true;
  for (const AnalysisPage& page : kPages) {
    course.run("SETMOD", "3");
    course.run("DELAYS", "1");
    course.run("DSPLAY", R"(1,20,12,0,H,1,"Analysis of Strengths and Weaknesses")");
    course.run("DSPLAY", page.subtitle);
    course.run("DSPLAY", R"(23,1,6,8,H,1,"calculating...")");
    if (first_page) {
      // The sentence tail and the subscores serve the whole analysis.
      course.run("SETSTR", R"(DUMMY,"correctly.  This is       average.")");
      course.run("SETNUM", "0,VSUB1,VSUB2,VSUB3,VSUB4,QSUB1,QSUB2,QSUB3,ASUB1,ASUB2");
      first_page = false;
    }
    for (const CountedSection& counted : page.sections) {
      if (!counted.set_sect.empty()) course.run("SETNUM", counted.set_sect);
      set_up_section(course, counted.section);
      read_back_section(course, counted.section);
      count_subscores(course, *page.count);
    }
    bool first_row = true;
    for (const SubscoreRow& row : page.rows) {
      show_subscore_row(course, row, first_row);
      first_row = false;
    }
    course.run("DSPLAY", R"(22,60,12,0,H,1,"Press ENTER.")");
    course.input("WAITKY", "0,X,Y");
  }
}

}  // namespace course
