// The time per question on the report page and in the history: the slow questions, the chart
// against the even pace, and the slowest type of question.
#include <gtest/gtest.h>

#include <sstream>

#include "form/TestForm.h"
#include "host/results/Pacing.h"

namespace {

// Fills in just a title and the times, so a case is described by its seconds alone.
form::TestRecord::Section timed(std::vector<int> seconds) {
  form::TestRecord::Section section;
  section.title = "Section I - Quantitative";
  section.item_seconds = std::move(seconds);
  return section;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(Pacing, QuestionsOverTwiceTheMeanAreSlowAndMarked) {
  struct Case {
    std::vector<int> seconds;
    std::vector<int> slow;
  };
  // Question numbers count from 1. In the fifth case the mean is 200 / 6, about 33.3, so both 100s
  // are over 66.7. With all zeros nothing is over twice a mean of 0.
  const Case cases[] = {
      {{60, 60, 60, 60}, {}},
      {{10, 10, 10, 130}, {4}},  // mean 40: 130 is over 80
      {{20, 20, 20, 60}, {}},    // mean 30: 60 is twice, not more
      {{0, 0, 0, 0}, {}},
      {{100, 0, 0, 0, 0, 100}, {1, 6}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const auto section = timed(c.seconds);
    EXPECT_EQ(host::slow_questions(section), c.slow) << c.seconds.size();
    std::ostringstream html;
    host::pacing_chart(html, section, 1800);
    // No times means no chart at all. Leaving here also keeps the division by the number of
    // questions below from dividing by zero.
    if (c.seconds.empty()) {
      EXPECT_EQ(html.str(), "");
      continue;
    }
    // One bar for each question, even one of 0 seconds, and the red fill on as many bars as there
    // are slow questions.
    EXPECT_EQ(count_of(html.str(), "<rect"), c.seconds.size());
    EXPECT_EQ(count_of(html.str(), "fill=\"#c0392b\""), c.slow.size());
    // Whole seconds: 1800 over 4 questions is 450, over 6 it is 300.
    const std::string even = std::to_string(1800 / static_cast<int>(c.seconds.size()));
    EXPECT_NE(html.str().find("the even pace of " + even + " seconds (30 minutes over " +
                              std::to_string(c.seconds.size()) + " questions"),
              std::string::npos)
        << html.str();
  }
  std::ostringstream html;
  // A different time limit shows that the pace and the minutes follow the argument: 2700 / 6 is
  // 450 seconds, and 2700 / 60 is 45 minutes.
  host::pacing_chart(html, timed({100, 0, 0, 0, 0, 100}), 2700);
  EXPECT_NE(html.str().find("More than twice the mean, in red: questions 1 and 6."),
            std::string::npos);
  EXPECT_NE(html.str().find("even pace of 450 seconds (45 minutes"), std::string::npos);
}

// The slowest type is the one with the most seconds per question, wherever its items are.
TEST(Pacing, TheSlowestTypeHasTheMostSecondsPerQuestion) {
  form::TestRecord record;
  EXPECT_EQ(host::slowest_type(record), "-");
  // Every item gets 10 seconds, so all types tie at a mean of 10.
  for (int number = 1; number <= form::kSectionCount; ++number) {
    record.sections.push_back(
        timed(std::vector<int>(static_cast<std::size_t>(form::section(number).items), 10)));
  }
  EXPECT_EQ(host::slowest_type(record), std::string(form::kQuestionTypes[0].name))
      << "a tie goes to the first type";
  // One item raised to 400 lifts its type's mean to 10 + 390 / n for n items, above the 10 of the
  // others whatever n is. Each round works on a copy, so the raise of one does not carry over to
  // the next. Sections and items count from 1, hence the - 1 on both indexes.
  for (const auto& [section, item] : {std::pair{5, 3}, std::pair{2, 30}}) {
    auto probe = record;
    probe.sections[static_cast<std::size_t>(section - 1)]
        .item_seconds[static_cast<std::size_t>(item - 1)] = 400;
    EXPECT_EQ(host::slowest_type(probe), std::string(form::type_of(section, item).name))
        << section << " " << item;
  }
  // The sections stay but their times go, which must read the same as a record with no sections.
  for (auto& section : record.sections) section.item_seconds.clear();
  EXPECT_EQ(host::slowest_type(record), "-");
}

}  // namespace
