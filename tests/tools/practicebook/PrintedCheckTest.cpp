// The check of the printed book's pages, on pages written out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "practicebook/PrintedCheck.h"

namespace practicebook {
namespace {

// Section I on pages 22-23: a comparison, then a problem with five choices.
Book two_item_book() {
  // The title holds a run of spaces where kTitle has a single one, so the check can find it on a
  // page only if it ignores the width of blanks.
  Section section{"I", "SECTION I -- QUANTITATIVE        (PG. 22-23)", "", {}};
  section.entries.push_back(Item{1, "qc", "", "1", "2", {}, 'B', {}});
  section.entries.push_back(
      Item{2, "discrete", "2 + 2?", "", "", {"1", "2", "3", "4", "5"}, 'D', {}});
  return Book{{std::move(section)}, {}};
}

// Each piece ends in a line break, so a number appended after it stands on a line of its own at
// the foot: kSecond + "23\f" makes a page 23.
const char* const kTitle = "SECTION I -- QUANTITATIVE (PG. 22-23)\n";
const char* const kFirst = "1. Column A Column B\n(A) A (B) B\n(C) C (D) D\n";
const char* const kSecond = "2. 2 + 2?\n(A) 1\n(B) 2\n(C) 3\n(D) 4\n(E) 5\n";

std::vector<std::string> faults(const std::string& printed) {
  return printed_book_faults(two_item_book(), printed_pages(printed));
}

TEST(PrintedCheck, ReadsThePageNumbersAtTheFoot) {
  // The form feed ends a page, and nothing follows the last one, so two pages come back and not
  // three. The first has no number at its foot and reads as 0. The blanks around 22 and the empty
  // line after it do not hide the number, and its line is taken out of the text.
  const std::vector<PrintedPage> pages = printed_pages("front\n\f head\n text\n 22 \n\n\f");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].number, 0);
  EXPECT_EQ(pages[1].number, 22);
  EXPECT_EQ(pages[1].text, " head\n text\n");
}

TEST(PrintedCheck, AcceptsSectionsWhereTheirTitlesSayWithWholeItems) {
  EXPECT_TRUE(faults(std::string("contents: ") + kTitle + "\f" + kTitle + kFirst + "22\f" +
                     kSecond + "23\f")
                  .empty());
  // A front page that quotes the title before a numbered list is not the section's page.
  EXPECT_TRUE(faults(std::string("for example \"") + kTitle + "1. Start\n\f" + kTitle + kFirst +
                     "22\f" + kSecond + "23\f")
                  .empty());
}

TEST(PrintedCheck, FindsEachFault) {
  struct Case {
    std::string printed;
    std::string fault;
  };
  // The first fault is the one compared, so its place in the list matters. In the case where item
  // 1 lacks its choice (C), item 2 on the same page has one, which must not be counted for item 1.
  const Case cases[] = {
      {std::string(kTitle) + kFirst + "21\f" + kSecond + "22\f",
       "section I starts on page 21, not on page 22 as its title cites"},
      {std::string(kTitle) + kFirst + "22\f" + kSecond + "24\f", "page 24 follows page 22"},
      {std::string(kTitle) + kFirst + "22\f23\f" + kSecond + "24\f",
       "section I item 2 is printed on page 24, outside pages 22-23"},
      {std::string(kTitle) + kFirst + "2. 2 + 2?\n(A) 1\n(B) 2\n22\f(C) 3\n(D) 4\n(E) 5\n23\f",
       "section I item 2 is split: its choice (C) is not on page 22 with the rest of it"},
      {std::string(kTitle) + "1. Column A Column B\n(A) A (B) B\n" + kSecond + "22\f",
       "section I item 1 is split: its choice (C) is not on page 22 with the rest of it"},
      {std::string(kTitle) + kFirst + "22\f", "section I item 2 is printed on no page"},
      {std::string(kFirst) + kSecond + "22\f", "section I: its title is printed on no page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::vector<std::string> found = faults(c.printed);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(found.empty());
    // rfind from position 0 matches at the start only, so a message may run on after the expected
    // words.
    EXPECT_EQ(found.front().rfind(c.fault, 0), 0u) << found.front();
  }
}

// Section I on pages 22-23: data questions opened by a text and a chart, in two columns.
Book data_passage_book() {
  Section section{"I", "SECTION I -- QUANTITATIVE        (PG. 22-23)", "", {}};
  // The line breaks after "the" here but after "following" on the printed pages, so the text must
  // be matched across different line ends.
  section.entries.push_back(Passage{"1-1",
                                    "Question 1 refers to the\nfollowing graph of sales.",
                                    {Chart{ChartKind::kBar, "Sales", {{"May", {3}}}, {}, ""}}});
  section.entries.push_back(Item{1, "data", "Sales?", "", "", {"1", "2", "3", "4", "5"}, 'C', {}});
  return Book{{std::move(section)}, {}};
}

TEST(PrintedCheck, FindsADataPassageSplitAcrossColumns) {
  const std::string item = "1. Sales?\n(A) 1\n(B) 2\n(C) 3\n(D) 4\n(E) 5\n";
  struct Case {
    std::string printed;
    bool split;
  };
  // The vertical tab marks a change of column. In the first case it stands before the passage,
  // which stays whole; in the second it falls inside the passage's text.
  const Case cases[] = {
      {std::string(kTitle) + "notes\n\v\nQuestion 1 refers to the following\ngraph of sales.\n" +
           item + "22\f",
       false},
      {std::string(kTitle) + "Question 1 refers to the following\n\v\ngraph of sales.\n" + item +
           "22\f",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    std::vector<std::string> found =
        printed_book_faults(data_passage_book(), printed_pages(c.printed));
    // Searches the whole list for the exact message, so other faults found on these short pages do
    // not decide the result.
    const bool split =
        std::find(found.begin(),
                  found.end(),
                  "section I: the text before questions 1-1 is split across columns or pages") !=
        found.end();
    EXPECT_EQ(split, c.split);
  }
}

}  // namespace
}  // namespace practicebook
