/*
 * Writes small section sources to a temporary file, reads them through content::read_source and
 * book_section, and checks the Section or the first error that comes out. One test follows a
 * correct source field by field; the parameterised one feeds a faulty body for each Fault and
 * checks the line that the message names. The bodies are appended to kHead, so the expected line
 * numbers depend on its length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "practicebook/BookSource.h"
#include "support/TempFolder.h"

namespace practicebook {
namespace {

// A section source in a temporary file, read the way the build reads it.
Section read_section(const std::string& text, content::Diagnostics& diagnostics) {
  const test_support::TempFolder temp;
  const auto path = temp.path() / "S.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before read_source opens it.
  std::ofstream(path) << text;
  const content::SourceFile file =
      content::read_source(path, "S.txt", content::SourceKind::kSection, diagnostics);
  return book_section(file, diagnostics);
}

const std::string kHead =
    "=== section I\n@title SECTION I -- QUANTITATIVE        (PG. 22-27)\n@directions\nWork.\n";

TEST(BookSource, ReadsPassagesChartsAndItemsInSourceOrder) {
  content::Diagnostics diagnostics;
  const Section section = read_section(
      kHead +
          "=== passage A\n@items 1-1\n@text\nRead the graph.\n"
          "@chart bar Sales by year\n2020 120 95\n2021 135 90\n@legend\nNorth\nSouth\n"
          "@axis Dollars\n@chart pie Shares\nToys 25\nHome goods 75\n"
          "=== item 1\n@type data\n@stem\nHow many?\n@choices\n(A) 1\n(B) 2\n(C) a long\n"
          "    choice\n(D) 4\n(E) 5\n@key C\n@explain\nNot in the book.\n"
          "=== item 2\n@type qc\n@stem\n@column-a\nx\n@column-b\ny\n@key D\n",
      diagnostics);
  ASSERT_FALSE(diagnostics.failed()) << diagnostics.errors().front();
  EXPECT_EQ(section.title, "SECTION I -- QUANTITATIVE        (PG. 22-27)");
  EXPECT_EQ(section.directions, "Work.");
  // The passage and the two items; the section block itself is no entry but fills the title and
  // the directions.
  ASSERT_EQ(section.entries.size(), 3u);
  const Passage& passage = std::get<Passage>(section.entries[0]);
  EXPECT_EQ(passage.items, "1-1");
  ASSERT_EQ(passage.charts.size(), 2u);
  const Chart& bars = passage.charts[0];
  EXPECT_EQ(bars.kind, ChartKind::kBar);
  EXPECT_EQ(bars.title, "Sales by year");
  EXPECT_EQ(bars.legend, (std::vector<std::string>{"North", "South"}));
  EXPECT_EQ(bars.axis, "Dollars");
  ASSERT_EQ(bars.rows.size(), 2u);
  EXPECT_EQ(bars.rows[1].label, "2021");
  EXPECT_EQ(bars.rows[1].values, (std::vector<double>{135, 90}));
  // A label may hold spaces: in "Home goods 75" only the final number is the value.
  EXPECT_EQ(passage.charts[1].rows[1].label, "Home goods");
  const Item& item = std::get<Item>(section.entries[1]);
  // The indented line after (C) continues that choice and is joined to it with one space.
  EXPECT_EQ(item.choices, (std::vector<std::string>{"1", "2", "a long choice", "4", "5"}));
  EXPECT_EQ(item.key, 'C');
  const Item& comparison = std::get<Item>(section.entries[2]);
  EXPECT_TRUE(comparison.is_comparison());
  EXPECT_EQ(comparison.column_b, "y");
  EXPECT_EQ(comparison.key, 'D');
}

struct Fault {
  std::string name;
  std::string body;   // after the section block
  std::string place;  // file and line the message must name
};

// GoogleTest finds this overload through the argument's namespace and prints the short name for
// the parameter in place of its raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class BookSourceFault : public ::testing::TestWithParam<Fault> {};

TEST_P(BookSourceFault, IsRefusedAtItsLine) {
  content::Diagnostics diagnostics;
  read_section(kHead + GetParam().body, diagnostics);
  ASSERT_TRUE(diagnostics.failed());
  // rfind with position 0 tests for a prefix. The added ": " ends the number, so an expected
  // S.txt:1 would not accept S.txt:10. Only the first error counts; later ones may follow from it.
  EXPECT_EQ(diagnostics.errors().front().rfind(GetParam().place + ": ", 0), 0u)
      << diagnostics.errors().front();
}

const std::string kItem = "=== item 1\n@type discrete\n@stem\nQ?\n@key A\n@choices\n";

// The place is the line of the smallest part at fault: a data row, a field, or the block's opening
// line when the fault concerns the block as a whole. A legend of the wrong size is reported at the
// data row that disagrees with it (8), not at the legend (9), and a bad key at the item's first
// line.
INSTANTIATE_TEST_SUITE_P(
    Sources, BookSourceFault,
    ::testing::Values(
        Fault{"TwoValuesWithoutLegend",
              "=== passage A\n@items 1-2\n@chart bar T\nX 1 2\n",
              "S.txt:8"},
        Fault{"LegendOfTheWrongSize",
              "=== passage A\n@items 1-2\n@chart line T\nX 1 2\n@legend\nOne\n",
              "S.txt:8"},
        Fault{"LegendWithoutChart", "=== passage A\n@items 1-2\n@legend\nOne\n", "S.txt:7"},
        Fault{"UnknownKind", "=== passage A\n@items 1-2\n@chart bars T\nX 1\n", "S.txt:7"},
        Fault{"ChartWithoutData", "=== passage A\n@items 1-2\n@chart bar T\n", "S.txt:7"},
        Fault{"PieShareOfZero", "=== passage A\n@items 1-2\n@chart pie T\nX 1\nY 0\n", "S.txt:9"},
        Fault{"UnknownPassageField", "=== set 1\n@items 1-2\n@rules\nR\n", "S.txt:7"},
        Fault{"PassageWithoutItems", "=== passage A\n@text\nT\n", "S.txt:5"},
        Fault{"FourChoices", kItem + "(A) 1\n(B) 2\n(C) 3\n(D) 4\n", "S.txt:10"},
        Fault{"ChoiceOutOfOrder", kItem + "(A) 1\n(C) 2\n", "S.txt:12"},
        Fault{"SixChoices", kItem + "(A) 1\n(B) 2\n(C) 3\n(D) 4\n(E) 5\n(F) 6\n", "S.txt:16"},
        Fault{"ComparisonWithChoices",
              "=== item 1\n@type qc\n@stem\n@column-a\n1\n@column-b\n2\n@key A\n@choices\n(A) 1\n",
              "S.txt:13"},
        Fault{"FractionsStackedAndSlashed",
              kItem + "(A) 1/2\n(B) 1/x^3\n(C) 3\n(D) 4\n(E) 5\n",
              "S.txt:5"},
        Fault{"FractionsStackedAndSlashedInTheStem",
              "=== item 1\n@type qc\n@stem\nIf y = 1/x^2,\n@column-a\n3/4\n@column-b\n1\n@key D\n",
              "S.txt:5"},
        Fault{"KeyThatIsNoLetter", "=== item 1\n@type qc\n@stem\n@key AB\n", "S.txt:5"}));

}  // namespace
}  // namespace practicebook
