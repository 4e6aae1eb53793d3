// The strengths-and-weaknesses analysis: the correct items of each question type of the form
// counted over both sections of its measure, turned into percentages and rated above, about
// or below average, one page for each measure.
#include "course/Analysis.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "course/Sections.h"
#include "form/TestForm.h"

namespace course {

namespace {

// The labels of each measure's count, and the indent of its page's subtitle.
struct MeasurePage {
  std::string_view skip_test;  // an item not answered correctly is not counted
  std::string_view end_test;
  int subtitle_indent;
};
constexpr std::array<MeasurePage, 3> kPages{{
    {"GET150,S,!=,KEY", "GET200,ITEM,>,MAXITM", 13},
    {"GET350,S,!=,KEY", "GET400,ITEM,>,MAXITM", 11},
    {"GET550,S,!=,KEY", "GET600,ITEM,>,MAXITM", 12},
}};

// Each type's sentence stands on its own rows, from row 5 on every third row.
constexpr int kFirstSentenceRow = 5;
constexpr int kSentenceColumn = 10;

// One question type of a measure: the condition that puts an item into it, and its subscore.
struct TypeRule {
  std::string condition;
  std::string_view subscore;
};

std::string after(int item) { return "ITEM,>," + std::to_string(item); }
std::string before(int item) { return "ITEM,<," + std::to_string(item); }

// The items of a range of a section of `items` items, as a condition.
std::string range_condition(const form::ItemRange& range, int items) {
  if (range.first == 1) return before(range.last + 1);
  if (range.last == items) return after(range.first - 1);
  return after(range.first - 1) + ",&," + before(range.last + 1);
}

std::string ranges_condition(std::span<const form::ItemRange> ranges, int items) {
  std::string condition;
  for (const form::ItemRange& range : ranges) {
    if (!condition.empty()) condition += ",|,";
    condition += range_condition(range, items);
  }
  return condition;
}

std::vector<int> sections_of(char area) {
  std::vector<int> sections;
  for (int section = 1; section <= form::kSectionCount; ++section) {
    if (form::section(section).area == area) sections.push_back(section);
  }
  return sections;
}

std::vector<const form::QuestionType*> types_of(char area) {
  std::vector<const form::QuestionType*> types;
  for (const form::QuestionType& type : form::kQuestionTypes) {
    if (type.area == area) types.push_back(&type);
  }
  return types;
}

// Whether a measure's types take different items in its two sections, so that its count
// tells the sections apart by SECT.
bool counts_by_section(char area) {
  const std::vector<int> sections = sections_of(area);
  const std::vector<const form::QuestionType*> types = types_of(area);
  return std::any_of(types.begin(), types.end(), [&](const form::QuestionType* type) {
    const std::span<const form::ItemRange> earlier = form::items_of(*type, sections[0]);
    const std::span<const form::ItemRange> later = form::items_of(*type, sections[1]);
    return !std::equal(earlier.begin(),
                       earlier.end(),
                       later.begin(),
                       later.end(),
                       [](const form::ItemRange& a, const form::ItemRange& b) {
                         return a.first == b.first && a.last == b.last;
                       });
  });
}

// The rules of a measure's count, tried in turn; an item that none takes is of its last type.
// Conditions are read left to right, so a section's rule is (SECT and its first range) or
// its further ranges.
std::vector<TypeRule> type_rules(char area) {
  const std::vector<const form::QuestionType*> types = types_of(area);
  const std::vector<int> sections = sections_of(area);
  const int items = form::section(sections[0]).items;
  std::vector<TypeRule> rules;
  for (std::size_t t = 0; t + 1 < types.size(); ++t) {
    if (!counts_by_section(area)) {
      rules.push_back(
          {ranges_condition(form::items_of(*types[t], sections[0]), items), types[t]->subscore});
      continue;
    }
    for (const int section : sections) {
      rules.push_back({"SECT,=," + std::to_string(section) + ",&," +
                           ranges_condition(form::items_of(*types[t], section), items),
                       types[t]->subscore});
    }
  }
  return rules;
}

void count_subscores(Context& course, const MeasurePage& page, std::span<const TypeRule> rules,
                     std::string_view other_type) {
  course.run("INCNUM", "ITEM");
  for (;;) {
    fetch_item(course);
    if (!course.jump_if(page.skip_test)) {
      std::string_view subscore = other_type;
      for (const TypeRule& rule : rules) {
        if (course.test(rule.condition)) {
          subscore = rule.subscore;
          break;
        }
      }
      course.run("INCNUM", subscore);
    }
    course.run("INCNUM", "ITEM");
    if (course.jump_if(page.end_test)) return;
  }
}

std::string quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// The sentence with the count of the type, and the rating line under it.
void show_subscore_row(Context& course, const form::QuestionType& type, int row,
                       bool first_on_page) {
  const std::string subscore(type.subscore);
  const std::string items = std::to_string(form::item_count(type));
  const std::string sentence =
      "Of " + items + " " + std::string(type.name) + " questions, you answered";
  const std::string sentence_row = std::to_string(row);
  const std::string rating_row = std::to_string(row + 1);
  course.run("NUMSTR", "DUM2," + subscore);
  course.run("COMPUT", subscore + "," + subscore + ",100,*," + items + ",/");
  if (first_on_page) course.run("DSPLAY", R"(23,1,0,0,H,40," ")");
  course.run("DSPLAY",
             sentence_row + "," + std::to_string(kSentenceColumn) + ",7,0,H,1," + quoted(sentence));
  // The count stands one column after the sentence.
  const auto count_column = kSentenceColumn + static_cast<int>(sentence.size()) + 1;
  course.run("DSPLAY", sentence_row + "," + std::to_string(count_column) + ",14,0,H,1,DUM2");
  course.run("DSPLAY", rating_row + ",12,7,0,H,1,DUMMY");
  std::string_view rating = "about";
  if (course.test(subscore + ",>," + std::to_string(type.above_if_more_than))) {
    rating = "above";
  } else if (course.test(subscore + ",<," + std::to_string(type.below_if_less_than))) {
    rating = "below";
  }
  course.run("DSPLAY", rating_row + ",32,7,0,H,1," + quoted(rating));
}

void show_page(Context& course, char area, bool first_page) {
  const MeasurePage& page = kPages[form::measure_index(area)];
  course.run("SETMOD", "3");
  course.run("DELAYS", "1");
  course.run("DSPLAY", R"(1,20,12,0,H,1,"Analysis of Strengths and Weaknesses")");
  course.run(
      "DSPLAY",
      "2,20,12,0,H,1," + quoted(std::string(static_cast<std::size_t>(page.subtitle_indent), ' ') +
                                std::string(form::measure(area).name)));
  course.run("DSPLAY", R"(23,1,6,8,H,1,"calculating...")");
  if (first_page) {
    // The sentence tail and the subscores serve the whole analysis.
    course.run("SETSTR", R"(DUMMY,"correctly.  This is       average.")");
    course.run("SETNUM", "0,VSUB1,VSUB2,VSUB3,VSUB4,QSUB1,QSUB2,QSUB3,ASUB1,ASUB2");
  }
  const std::vector<TypeRule> rules = type_rules(area);
  const std::vector<const form::QuestionType*> types = types_of(area);
  for (const int section : sections_of(area)) {
    if (counts_by_section(area)) course.run("SETNUM", std::to_string(section) + ",SECT");
    set_up_section(course, section);
    read_back_section(course, section);
    count_subscores(course, page, rules, types.back()->subscore);
  }
  int row = kFirstSentenceRow;
  for (const form::QuestionType* type : types) {
    show_subscore_row(course, *type, row, row == kFirstSentenceRow);
    row += 3;
  }
  course.run("DSPLAY", R"(22,60,12,0,H,1,"Press ENTER.")");
  course.input("WAITKY", "0,X,Y");
}

}  // namespace

// Label MAN200.
void analysis(Context& course) {
  bool first_page = true;
  for (std::size_t m = 0; m < form::kMeasures.size(); ++m) {
    show_page(course, form::kMeasures[m].area, first_page);
    first_page = false;
  }
}

}  // namespace course
