// The section reports, the raw scores and the score screen read from the table frames.
#include <gtest/gtest.h>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

std::string report_line(int item, char response, char key) {
  return std::to_string(item) + ".    " + response + "        " + key;
}

// Where the section report lists an item: three columns of 13, 13 and 12 items.
std::pair<int, int> report_place(int item) {
  if (item < 10) return {5 + item, 1};
  if (item < 14) return {5 + item, 0};
  if (item < 27) return {item - 8, 31};
  return {item - 21, 61};
}

std::string all_wrong(int section) {
  std::string responses = default_key(section);
  for (char& letter : responses) letter = letter == 'E' ? 'A' : static_cast<char>(letter + 1);
  return responses;
}

// Responses of a test: I all correct, II items 1 to 5 correct and item 6 wrong, III blank,
// V items 1 to 10 correct, VI all wrong, VII all correct.
void store_sample_test(CourseRun& run) {
  run.store_responses(1, default_key(1));
  std::string verbal = correct_at(2, {1, 2, 3, 4, 5});
  verbal[5] = 'C';
  run.store_responses(2, verbal);
  run.store_responses(3, std::string(25, ' '));
  run.store_responses(4, correct_at(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  run.store_responses(5, all_wrong(5));
  run.store_responses(6, default_key(6));
}

TEST(ScoreReport, SectionReportListsEveryItemInThreeColumnsWithItsCounts) {
  CourseRun run;
  auto& course = run.started_course();
  store_sample_test(run);
  run.pc.keys.type("\r");
  course.set_up_section(2);
  course.read_back_section(2);
  run.rt.execute("SETSTR", R"(TITLE,"     Section II - Verbal")");
  course.section_report();

  const pc::Video& report = run.pc.machine.video();
  EXPECT_EQ(CourseRun::row_text(report, 0), std::string(25, ' ') + "     Section II - Verbal");
  EXPECT_EQ(CourseRun::row_text(report, 1), std::string(30, ' ') + "Test Form TQ51 - 1");
  EXPECT_EQ(CourseRun::row_text(report, 3), " F714");
  const std::string key = default_key(2);
  const std::string responses = run.text("TEMPAR");
  for (int item = 1; item <= 38; ++item) {
    const auto [row, column] = report_place(item);
    const char response = responses[static_cast<std::size_t>(item - 1)];
    const std::string line = report_line(item, response, key[static_cast<std::size_t>(item - 1)]);
    EXPECT_EQ(
        CourseRun::row_text(report, row).substr(static_cast<std::size_t>(column), line.size()),
        line)
        << "item " << item;
  }
  EXPECT_EQ(CourseRun::row_text(report, 20),
            "  Number correct: 5.       Number incorrect: 1.        Number omitted: 32.");
  EXPECT_EQ(CourseRun::row_text(report, 21), " F715");
  EXPECT_EQ(run.number("RIGHT"), 5);
  EXPECT_EQ(run.number("WRONG"), 1);
  EXPECT_EQ(run.number("OMIT"), 32);
  EXPECT_EQ(run.number("ITEM"), 39);
}

TEST(ScoreReport, ScoreScreenShowsTheTableEntriesOfTheRawScores) {
  CourseRun run;
  auto& course = run.started_course();
  store_sample_test(run);
  run.pc.keys.type("\r\r\r\r\r\r\r");
  course.score_report();
  EXPECT_EQ(run.number("QANRIT"), 40);
  EXPECT_EQ(run.number("VERRIT"), 5);
  EXPECT_EQ(run.number("ANARIT"), 25);
  const pc::Video& scores = run.pc.machine.video();
  EXPECT_EQ(CourseRun::row_text(scores, 3),
            std::string(30, ' ') + "Scaled Score        Percentile Rank");
  EXPECT_EQ(
      CourseRun::row_text(scores, 7),
      std::string(10, ' ') + "Verbal" + std::string(19, ' ') + "V5" + std::string(20, ' ') + "v5");
  EXPECT_EQ(CourseRun::row_text(scores, 9).substr(35), "Q40" + std::string(19, ' ') + "q40");
  EXPECT_EQ(CourseRun::row_text(scores, 11).substr(35), "A25" + std::string(19, ' ') + "a25");
  EXPECT_EQ(run.pc.printer.text(), "");
  // The report leaves the responses as they were: a second report gives the same scores.
  run.pc.keys.type("\r\r\r\r\r\r\r");
  course.score_report();
  EXPECT_EQ(run.number("QANRIT"), 40);
}

TEST(ScoreReport, ABlankTestReadsEntryZeroAndAPerfectTestTheLastEntries) {
  struct Case {
    bool perfect;
    const char* verbal;
    const char* quantitative;
    const char* analytical;
  };
  for (const Case& c : {Case{false, "V0", "Q0", "A0"}, Case{true, "V76", "Q60", "A50"}}) {
    CourseRun run;
    auto& course = run.started_course();
    for (int section = 1; section <= 6; ++section) {
      run.store_responses(section,
                          c.perfect
                              ? default_key(section)
                              : std::string(static_cast<std::size_t>(item_count(section)), ' '));
    }
    run.pc.keys.type("\r\r\r\r\r\r\r");
    course.score_report();
    const pc::Video& scores = run.pc.machine.video();
    EXPECT_EQ(CourseRun::row_text(scores, 7).substr(35, std::string(c.verbal).size()), c.verbal);
    EXPECT_EQ(CourseRun::row_text(scores, 9).substr(35, std::string(c.quantitative).size()),
              c.quantitative);
    EXPECT_EQ(CourseRun::row_text(scores, 11).substr(35, std::string(c.analytical).size()),
              c.analytical);
  }
}

TEST(ScoreReport, PrintsOnRequest) {
  struct Case {
    const char* first_report_line;
    const char* score_screen_line;
    bool report_printed;
    bool scores_printed;
  };
  const Case cases[] = {
      {"\r", "\r", false, false},
      {"P\r", " ", true, true},     // any line prints a section report; the space bar the scores
      {"\r", "P\r", false, false},  // only the space bar prints the score screen
  };
  for (const Case& c : cases) {
    CourseRun run;
    auto& course = run.started_course();
    store_sample_test(run);
    run.pc.keys.type(c.first_report_line).type("\r\r\r\r\r").type(c.score_screen_line);
    course.score_report();
    const std::string& printed = run.pc.printer.text();
    EXPECT_EQ(printed.find("Section I - Quantitative") != std::string::npos, c.report_printed)
        << c.first_report_line;
    EXPECT_EQ(printed.find("Scaled Score") != std::string::npos, c.scores_printed)
        << c.score_screen_line;
    EXPECT_EQ(printed.find("Section II - Verbal"), std::string::npos);
  }
}

TEST(ScoreReport, F4AtASectionReportSkipsItsPrintAndGoesOn) {
  CourseRun run;
  auto& course = run.started_course();
  store_sample_test(run);
  run.pc.keys.function_key(4).type("\r\r\r\r\r\r");
  course.score_report();
  EXPECT_EQ(run.pc.printer.text(), "");
  EXPECT_EQ(run.number("QANRIT"), 40);
  EXPECT_EQ(run.rt.state().screen.position_stack.depth, 0);
}

}  // namespace
}  // namespace course_test
