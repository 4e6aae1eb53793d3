// The frame numbers the course derives for each section's items, and the item types by
// position that the analysis counts.
#include <gtest/gtest.h>

#include "CoursecFixture.h"
#include "content/SectionPlan.h"

namespace {

using coursec_test::plan_of;

// The key belongs to the case because item_frames takes it along with the item: where an item has
// a frame for each wrong letter, the key decides which letter gets none.
struct NumberingCase {
  std::string section;
  int item;
  char key;
  std::vector<int> frames;  // the item's frames in order, as the course computes them
};

// Each row runs as a test of its own, so a wrong number in one section does not hide the results
// for the others.
class CoursecNumberingTest : public ::testing::TestWithParam<NumberingCase> {};

// Comparing whole vectors checks the count and the order of the frames as well as their numbers,
// so a missing, extra or swapped frame fails too. A section name that has no plan makes plan_of
// throw, which fails the row.
TEST_P(CoursecNumberingTest, MatchesTheCourseArithmetic) {
  const NumberingCase& c = GetParam();
  std::vector<int> numbers;
  for (const content::ItemFrame& frame : content::item_frames(plan_of(c.section), c.item, c.key)) {
    numbers.push_back(frame.number);
  }
  EXPECT_EQ(numbers, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, CoursecNumberingTest,
    ::testing::Values(
        NumberingCase{"I", 1, 'A', {1}}, NumberingCase{"I", 5, 'A', {5, 6}},
        NumberingCase{"I", 6, 'A', {7}}, NumberingCase{"I", 15, 'A', {18, 19}},
        NumberingCase{"I", 28, 'A', {35, 36}}, NumberingCase{"I", 29, 'A', {37}},
        NumberingCase{"I", 30, 'A', {38}}, NumberingCase{"V", 1, 'A', {340}},
        NumberingCase{"V", 30, 'A', {369}}, NumberingCase{"II", 1, 'A', {40, 41, 42, 43, 44, 45}},
        NumberingCase{"II", 38, 'A', {262, 263, 264, 265, 266, 267}},
        NumberingCase{"VI", 1, 'C', {381, 382, 383, 384, 385, 386}},
        NumberingCase{"VI", 38, 'C', {603, 604, 605, 606, 607, 608}},
        NumberingCase{"III", 6, 'A', {275}},
        // The dialogue's choice frames: the wrong letters in order.
        NumberingCase{"III", 7, 'C', {276, 277, 278, 279, 280}},
        NumberingCase{"III", 10, 'A', {291, 292, 293, 294, 295}},
        NumberingCase{"III", 11, 'A', {296}}, NumberingCase{"III", 17, 'A', {306}},
        NumberingCase{"III", 25, 'E', {318, 319, 320, 321, 322}},
        NumberingCase{"VII", 4, 'A', {613}},
        NumberingCase{"VII", 5, 'B', {614, 615, 616, 617, 618}},
        NumberingCase{"VII", 8, 'A', {629}}, NumberingCase{"VII", 14, 'A', {639, 640}},
        NumberingCase{"VII", 15, 'A', {641, 642, 643, 644, 645}},
        NumberingCase{"VII", 20, 'A', {650, 651, 652}},
        NumberingCase{"VII", 21, 'A', {653, 654, 655}}, NumberingCase{"VII", 22, 'A', {656}},
        NumberingCase{"VII", 25, 'D', {667, 668, 669, 670, 671}}));

// The numbers alone cannot show which letter a frame answers, so this checks the field names. With
// key C the explanation comes first, then A, B, D and E; the expected string ends in a blank
// because the loop adds one after each field.
TEST(CoursecSectionPlan, DialogueChoiceFramesFollowLetterOrderWithoutTheKey) {
  std::string fields;
  for (const content::ItemFrame& frame : content::item_frames(plan_of("VII"), 23, 'C')) {
    fields += frame.field + " ";
  }
  EXPECT_EQ(fields, "explain why-A why-B why-D why-E ");
}

// Neighbouring positions such as 15 and 16 in I, 7 and 8 in II or 27 and 28 in VI pin the exact
// item at which the type changes.
TEST(CoursecSectionPlan, ItemTypesByPosition) {
  const std::vector<std::tuple<std::string, int, std::string>> cases{{"I", 15, "qc"},
                                                                     {"I", 16, "discrete"},
                                                                     {"V", 21, "data"},
                                                                     {"V", 25, "data"},
                                                                     {"V", 26, "discrete"},
                                                                     {"II", 7, "completion"},
                                                                     {"II", 8, "analogy"},
                                                                     {"VI", 27, "reading"},
                                                                     {"VI", 28, "antonym"},
                                                                     {"III", 8, "logical"},
                                                                     {"III", 5, "analytical"},
                                                                     {"III", 23, "logical"},
                                                                     {"VII", 5, "logical"},
                                                                     {"VII", 8, "analytical"},
                                                                     {"VII", 25, "logical"}};
  for (const auto& [section, item, type] : cases) {
    EXPECT_EQ(content::item_type(plan_of(section), item), type) << section << " " << item;
  }
}

}  // namespace
