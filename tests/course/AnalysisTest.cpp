// The strengths-and-weaknesses analysis: counts by question type, percentages and ratings.
#include <gtest/gtest.h>

#include <map>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

struct Rating {
  int page;  // 0 verbal, 1 quantitative, 2 analytical
  // The row with the verdict; the sentence that ends in the count is on the row above it.
  int row;
  const char* count;
  const char* word;
};

struct Case {
  const char* name;
  // Keys run 1 to 6 in test order, which skips IV, so 6 is the section printed as VII.
  std::map<int, std::string> responses;  // by section; the others are left blank
  // Whole percentages with the fraction dropped: 11 of 14 is 78.57 and is expected as 78. Only the
  // subscores listed here are checked.
  std::map<std::string, std::int32_t> percentages;
  std::vector<Rating> ratings;
};

std::string blank(int section) {
  return std::string(static_cast<std::size_t>(item_count(section)), ' ');
}

// Runs the analysis over the responses and keeps the three pages as they wait for ENTER.
std::vector<pc::Video> run_analysis(CourseRun& run, const std::map<int, std::string>& responses) {
  // All six sections are stored before the analysis starts, so a section without responses counts
  // as wholly unanswered. The three ENTERs are queued first too, one for each page, because
  // analysis() returns only after the last page.
  auto& course = run.started_course();
  for (int section = 1; section <= 6; ++section) {
    const auto found = responses.find(section);
    run.store_responses(section, found == responses.end() ? blank(section) : found->second);
  }
  std::vector<pc::Video> pages;
  run.screen.on_wait = [&pages](const pc::Video& video) { pages.push_back(video); };
  run.pc.keys.type("\r\r\r");
  course.analysis();
  return pages;
}

TEST(Analysis, RatesEachTypeAgainstItsThresholds) {
  // Counts combine both sections of a kind. In the quantitative case, items 1 and 15 make 2 of 30
  // (6 percent), items 16, 20, 26 and 30 make 4 of 20, and items 21 to 25 make 5 of 10. The
  // thresholds differ by type: 50 percent is "below" for VSUB1 but "about" for QSUB3.
  const Case cases[] = {
      {"ten of fourteen sentence completions is 71 percent, about",
       {{2, correct_at(2, {1, 2, 3, 4, 5, 6, 7})}, {5, correct_at(5, {1, 2, 3})}},
       {{"VSUB1", 71}, {"VSUB2", 0}},
       {{0, 6, "10", "about"}, {0, 9, "0", "below"}}},
      {"eleven is 78 percent, above",
       {{2, correct_at(2, {1, 2, 3, 4, 5, 6, 7})}, {5, correct_at(5, {1, 2, 3, 4})}},
       {{"VSUB1", 78}},
       {{0, 6, "11", "above"}}},
      {"seven is 50 percent, below; eight analogies are 44 percent, about",
       {{2, correct_at(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
        {5, correct_at(5, {8, 9})}},
       {{"VSUB1", 50}, {"VSUB2", 44}},
       {{0, 6, "7", "below"}, {0, 9, "8", "about"}}},
      {"quantitative types by item range",
       {{1, correct_at(1, {1, 16, 20, 21, 25, 26, 30})}, {4, correct_at(4, {15, 22, 23, 24})}},
       {{"QSUB1", 6}, {"QSUB2", 20}, {"QSUB3", 50}},
       {{1, 6, "2", "below"}, {1, 9, "4", "below"}, {1, 12, "5", "about"}}},
      {"logical reasoning: 8 to 10 of III, 5 to 7 of VII, 23 to 25 of both",
       {{3, correct_at(3, {5, 6, 7, 8, 9, 10, 23, 24, 25})},
        {6, correct_at(6, {5, 6, 7, 8, 9, 10, 23})}},
       {{"ASUB1", 83}, {"ASUB2", 15}},
       {{2, 6, "10", "above"}, {2, 9, "6", "below"}}},
      {"every item right",
       {{1, default_key(1)},
        {2, default_key(2)},
        {3, default_key(3)},
        {4, default_key(4)},
        {5, default_key(5)},
        {6, default_key(6)}},
       {{"VSUB1", 100}, {"VSUB4", 100}, {"QSUB2", 100}, {"ASUB1", 100}, {"ASUB2", 100}},
       {{0, 15, "22", "above"}, {1, 12, "10", "above"}, {2, 9, "38", "above"}}},
  };
  for (const Case& c : cases) {
    // A new run for each case keeps responses and subscores from carrying over.
    CourseRun run;
    const std::vector<pc::Video> pages = run_analysis(run, c.responses);
    // Must stop the test on failure, since the ratings below index into the pages.
    ASSERT_EQ(pages.size(), 3u) << c.name;
    for (const auto& [subscore, percentage] : c.percentages) {
      EXPECT_EQ(run.number(subscore), percentage) << c.name << " " << subscore;
    }
    for (const Rating& rating : c.ratings) {
      const pc::Video& page = pages[static_cast<std::size_t>(rating.page)];
      const std::string sentence = CourseRun::row_text(page, rating.row - 1);
      // The count is whatever follows the last blank, so this relies on the row's text ending at
      // its last visible character.
      EXPECT_EQ(sentence.substr(sentence.rfind(' ') + 1), rating.count) << c.name;
      EXPECT_EQ(CourseRun::row_text(page, rating.row),
                std::string(12, ' ') + "correctly.  This is " + rating.word + " average.")
          << c.name << " row " << rating.row;
    }
    // SECT is left at the last section, whichever sections the case answered.
    EXPECT_EQ(run.number("SECT"), 6);
  }
}

TEST(Analysis, ShowsThreePagesWithTheirHeadings) {
  CourseRun run;
  const std::vector<pc::Video> pages = run_analysis(run, {});
  ASSERT_EQ(pages.size(), 3u);
  // These leading blanks come on top of the twenty added in the comparison, so "Verbal" follows 33
  // blanks in all.
  const char* subtitles[] = {
      "             Verbal", "           Quantitative", "            Analytical"};
  for (std::size_t page = 0; page < 3; ++page) {
    EXPECT_EQ(CourseRun::row_text(pages[page], 1),
              std::string(20, ' ') + "Analysis of Strengths and Weaknesses");
    EXPECT_EQ(CourseRun::row_text(pages[page], 2), std::string(20, ' ') + subtitles[page]);
    EXPECT_EQ(CourseRun::row_text(pages[page], 22), std::string(60, ' ') + "Press ENTER.");
    // "calculating..." is gone once the rows are shown.
    EXPECT_EQ(CourseRun::row_text(pages[page], 23), "");
  }
  // With nothing answered the totals still show in full: 14 is seven items in each of the two
  // verbal sections.
  EXPECT_EQ(CourseRun::row_text(pages[0], 5),
            std::string(10, ' ') + "Of 14 Sentence Completion questions, you answered 0");
  EXPECT_EQ(CourseRun::row_text(pages[2], 8),
            std::string(10, ' ') + "Of 38 Analytical Reasoning questions, you answered 0");
}

}  // namespace
}  // namespace course_test
