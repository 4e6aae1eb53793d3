// The description of the test form holds together: every item has one question type, and the
// sections' responses have places of their own in the response string of a test.
#include <gtest/gtest.h>

#include "form/TestForm.h"

namespace {

TEST(TestForm, EveryItemOfASectionIsOfExactlyOneTypeOfItsMeasure) {
  for (int section = 1; section <= form::kSectionCount; ++section) {
    const form::Section& facts = form::section(section);
    for (const form::QuestionType& type : form::kQuestionTypes) {
      for (const form::ItemRange& range : form::items_of(type, section)) {
        EXPECT_TRUE(range.first >= 1 && range.first <= range.last && range.last <= facts.items)
            << type.name << " in section " << facts.name;
      }
    }
    for (int item = 1; item <= facts.items; ++item) {
      int types = 0;
      for (const form::QuestionType& type : form::kQuestionTypes) {
        if (form::holds(type, section, item)) {
          ++types;
          EXPECT_EQ(&form::type_of(section, item), &type) << facts.name << " " << item;
        }
      }
      EXPECT_EQ(types, 1) << "section " << facts.name << " item " << item;
    }
  }
}

TEST(TestForm, EachMeasureHasTwoSectionsOfOneLength) {
  for (std::size_t m = 0; m < form::kMeasures.size(); ++m) {
    std::vector<int> lengths;
    for (const form::Section& section : form::kSections) {
      if (section.area == form::kMeasures[m].area) lengths.push_back(section.items);
    }
    ASSERT_EQ(lengths.size(), 2u) << form::kMeasures[m].name;
    EXPECT_EQ(lengths[0], lengths[1]) << form::kMeasures[m].name;
  }
}

TEST(TestForm, SectionResponsesHavePlacesOfTheirOwnInTheResponseString) {
  constexpr int kResponseStringLength = 200;
  int next_free = 1;
  for (const form::Section& section : form::kSections) {
    EXPECT_GE(section.first_position, next_free) << section.name;
    next_free = section.first_position + section.items;
  }
  EXPECT_LE(next_free - 1, kResponseStringLength);
}

}  // namespace
