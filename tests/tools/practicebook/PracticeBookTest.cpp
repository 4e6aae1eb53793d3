// The book that the build writes (build/book/practice-book.html), checked against the section
// sources as the course compiler reads them: every item with its stem and choices, the key
// table, the section titles and every chart drawn with one mark per value.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TextSearch.h"
#include "content/SectionPlan.h"
#include "content/SourceFile.h"
#include "practicebook/HtmlText.h"
#include "support/FileText.h"

namespace practicebook {
namespace {

const std::filesystem::path kSources = std::filesystem::path(BUBBLESHEET_SOURCE_DIR) / "content";

using practicebook_test::count;

// The text from `start` to the first `end` after it; empty when `start` is not there.
std::string between(const std::string& text, const std::string& start, const std::string& end) {
  const auto from = text.find(start);
  if (from == std::string::npos) return "";
  const auto to = text.find(end, from);
  // Both markers are part of the result. When `end` is missing the text runs on to its end, so an
  // empty result means only that `start` was not found.
  return text.substr(from, to == std::string::npos ? std::string::npos : to + end.size() - from);
}

// Removes leading spaces only; trailing ones stay, and a line of nothing but spaces becomes empty.
std::string trimmed(const std::string& line) {
  const auto start = line.find_first_not_of(' ');
  return start == std::string::npos ? "" : line.substr(start);
}

// Each test runs on the standard book and on the large-print one: the same questions, figures
// and answer key.
class PracticeBook : public ::testing::TestWithParam<const char*> {
 protected:
  // `plan` points into what section_plans() returns and is not owned; the parsed file is held by
  // value.
  struct SourceSection {
    const content::SectionPlan* plan;
    content::SourceFile file;
  };

  // Reads the edition named by the parameter and parses each planned section again for each test.
  // A fatal failure here keeps the test body from running, so the tests can rely on a book that is
  // not empty and on one parsed source per plan.
  void SetUp() override {
    book_ = test_support::file_text(std::filesystem::path(BUBBLESHEET_BINARY_DIR) / "book" /
                                    GetParam());
    ASSERT_FALSE(book_.empty()) << "the build writes the book";
    for (const content::SectionPlan& plan : content::section_plans()) {
      const auto path = kSources / "sections" / (std::string(plan.name) + ".txt");
      ASSERT_TRUE(std::filesystem::exists(path)) << path;
      // Fresh for each file, so that errors are checked section by section.
      content::Diagnostics diagnostics;
      sections_.push_back(
          {&plan,
           content::read_source(path, path.string(), content::SourceKind::kSection, diagnostics)});
      ASSERT_FALSE(diagnostics.failed());
    }
  }

  // Returns the section's blocks of one kind in source order. The pointers lead into
  // section.file.blocks, so they hold only while sections_ is left unchanged, as it is after
  // SetUp.
  std::vector<const content::Block*> blocks(const SourceSection& section,
                                            const std::string& kind) const {
    std::vector<const content::Block*> found;
    for (const content::Block& block : section.file.blocks) {
      if (block.kind == kind) found.push_back(&block);
    }
    return found;
  }

  std::string book_;
  std::vector<SourceSection> sections_;
};

TEST_P(PracticeBook, HoldsEveryItemWithItsStemAndEveryChoice) {
  std::size_t items = 0;
  for (const SourceSection& section : sections_) {
    for (const content::Block* item : blocks(section, "item")) {
      ++items;
      // For example "I-1". The quote and bracket that follow the id in the search keep item 1 from
      // matching item 10.
      const std::string id = std::string(section.plan->name) + "-" + item->name;
      const std::string html =
          between(book_, "<div class=\"item\" id=\"item-" + id + "\">", "</div>\n</div>\n</div>\n");
      ASSERT_FALSE(html.empty()) << id;
      // Texts print typeset, and running prose runs on into one line.
      const TextKind kind = section.plan->area == 'Q' ? TextKind::kMathematics : TextKind::kProse;
      // The stem is typeset by the section's area, but the two columns count as mathematics in any
      // section. A field the item lacks gives an empty text and so no lines to look for.
      for (const char* field : {"stem", "column-a", "column-b"}) {
        const content::Field* text = item->field(field);
        std::string joined;
        for (const content::SourceLine& line :
             text ? text->text() : std::vector<content::SourceLine>{}) {
          joined += (joined.empty() ? "" : "\n") + line.text;
        }
        // The expected lines go through printed_lines and line_html, the same helpers that define
        // how text is typeset. This test therefore shows that each text is present within its own
        // item, not that the typesetting itself is right.
        for (const std::string& line : printed_lines(joined)) {
          if (line.empty()) continue;
          EXPECT_NE(html.find(line_html(
                        line, std::string(field) == "stem" ? kind : TextKind::kMathematics)),
                    std::string::npos)
              << id << ": " << line;
        }
      }
      const content::Field* choices = item->field("choices");
      const std::size_t letters = choices ? 5 : 4;  // a comparison prints its four fixed choices
      EXPECT_EQ(count(html, "<span class=\"letter\">"), letters) << id;
      for (std::size_t i = 0; i < letters; ++i) {
        EXPECT_NE(html.find(std::string("\">(") + static_cast<char>('A' + i) + ")</span>"),
                  std::string::npos);
      }
      for (const content::SourceLine& line :
           choices ? choices->text() : std::vector<content::SourceLine>{}) {
        // A line that opens a choice loses its four-character "(A) "; a continuation line loses
        // its indent. Each source line is looked up on its own, so "(C) a long" and "    choice"
        // are searched as "a long" and "choice". An opening line must have at least four
        // characters, or substr throws.
        const std::string text =
            line.text.rfind('(', 0) == 0 ? line.text.substr(4) : trimmed(line.text);
        EXPECT_NE(html.find(line_html(text, kind)), std::string::npos) << id << ": " << line.text;
      }
    }
  }
  std::size_t planned = 0;
  for (const content::SectionPlan& plan : content::section_plans())
    planned += static_cast<std::size_t>(plan.items);
  // The plan is compared with the sources first and then with the book, so an item missing from a
  // source and one dropped or doubled in print are told apart.
  EXPECT_EQ(items, planned);
  EXPECT_EQ(count(book_, "<div class=\"item\""), planned);
}

TEST_P(PracticeBook, KeyTableHoldsEverySectionsKeysInItemOrder) {
  for (const SourceSection& section : sections_) {
    const std::string table =
        between(book_,
                "<table class=\"key\" id=\"key-" + std::string(section.plan->name) + "\">",
                "</table>");
    ASSERT_FALSE(table.empty()) << section.plan->name;
    std::string printed;
    const std::string cell = "<td class=\"key-letter\">";
    for (auto at = table.find(cell); at != std::string::npos; at = table.find(cell, at + 1)) {
      // Takes the single character after the opening tag, since a key is one letter.
      printed += table[at + cell.size()];
    }
    std::string keys;
    for (const content::Block* item : blocks(section, "item")) keys += item->field("key")->argument;
    EXPECT_EQ(printed, keys) << section.plan->name;
    // Equal strings alone would not show an item missing from the source as well as the table; the
    // planned count does.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(section.plan->items));
  }
}

TEST_P(PracticeBook, StartsEachSectionWithItsTitleAndPageRange) {
  for (const SourceSection& section : sections_) {
    const std::string title = blocks(section, "section").front()->field("title")->argument;
    const auto pages = title.find("(PG. ");
    ASSERT_NE(pages, std::string::npos) << title;
    // Drops the run of spaces before the page range. In "SECTION I -- QUANTITATIVE        (PG.
    // 22-27)" the range starts at 33, the backward search from 32 stops at 24, and the heading is
    // the first 25 characters.
    const std::string heading = title.substr(0, title.find_last_not_of(' ', pages - 1) + 1);
    // One unbroken string from the section tag to the end of the title, so anything printed ahead
    // of the title on the section's first page fails the test.
    EXPECT_NE(
        book_.find("<section class=\"section\" id=\"section-" + std::string(section.plan->name) +
                   "\">\n<div class=\"page section-page\" style=\"page: section-" +
                   std::string(section.plan->name) +
                   "-first\">\n<div class=\"page-columns\">\n<h2 class=\"section-title\">" +
                   escape_html(heading) + " <span class=\"pages\">" +
                   escape_html(title.substr(pages)) + "</span></h2>"),
        std::string::npos)
        << title;
  }
}

TEST_P(PracticeBook, DrawsEveryChartWithOneMarkPerValue) {
  std::size_t charts = 0;
  for (const SourceSection& section : sections_) {
    for (const content::Block* passage : blocks(section, "passage")) {
      for (std::size_t i = 0; i < passage->fields.size(); ++i) {
        const content::Field& chart = passage->fields[i];
        if (chart.name != "chart") continue;
        ++charts;
        std::size_t series = 1;
        // Only a legend directly after its chart is taken as that chart's, one line for each
        // series; otherwise the chart has a single series. A source that put @axis between the two
        // would be counted wrongly here.
        if (i + 1 < passage->fields.size() && passage->fields[i + 1].name == "legend") {
          series = passage->fields[i + 1].lines.size();
        }
        std::size_t data_lines = 0;
        for (const content::SourceLine& line : chart.lines)
          data_lines += line.text.empty() ? 0u : 1u;
        // The argument is the kind, a space and the title, as in "bar Sales by year".
        const std::string title = trimmed(chart.argument.substr(chart.argument.find(' ')));
        // The figure is found by its caption, first match first, so charts need distinct titles
        // for each to be compared with its own drawing.
        const std::string figure =
            between(book_, "<figcaption>" + escape_html(title) + "</figcaption>", "</figure>");
        ASSERT_FALSE(figure.empty()) << title;
        // A table is plain HTML without an <svg>, yet its values are marked with the same class,
        // so the count below applies to it too.
        const bool drawn = chart.argument.rfind("table", 0) != 0;
        EXPECT_EQ(figure.find("<svg") != std::string::npos, drawn) << title;
        // Three data lines with a legend of two names, for instance, call for six marks.
        EXPECT_EQ(count(figure, "class=\"mark\""), data_lines * series) << title;
      }
    }
  }
  EXPECT_GE(charts, 2u) << "each quantitative section draws its data-interpretation graph";
}

// The entries of a table frame of the compiled course, `raw@value@` a line, through its index.
std::vector<std::string> course_table(int frame) {
  // VUR4.IND holds a nine-byte record for each frame, whose first seven characters are the decimal
  // offset of the frame in VUR4.FRM. Frame 705 is thus looked up at byte 6345. The frame's text
  // runs from that offset to a 0x1A byte.
  const std::filesystem::path course = std::filesystem::path(BUBBLESHEET_BINARY_DIR) / "course";
  const std::string index = test_support::file_text(course / "VUR4.IND");
  const std::string frames = test_support::file_text(course / "VUR4.FRM");
  const std::size_t record = 9 * static_cast<std::size_t>(frame);
  // A record beyond the index gives an empty table, as does a negative offset below.
  if (index.size() < record + 7) return {};
  const long start = std::stol(index.substr(record, 7));
  if (start < 0) return {};
  const auto from = static_cast<std::size_t>(start);
  const std::string text = frames.substr(from, frames.find('\x1a', from) - from);
  std::vector<std::string> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // npos + 1 wraps to 0, so 0 marks a line without an @. In "10@200@" the value starts at 3 and
    // ends before the second @, giving "200".
    const std::size_t value = line.find('@') + 1;
    if (value == 0) continue;
    values.push_back(line.substr(value, line.find('@', value) - value));
  }
  return values;
}

// The cells of one class in a printed score table, in order.
std::vector<std::string> cells(const std::string& table, const std::string& kind) {
  // The closing quote keeps the class exact. A cell's text is read up to the next "<", so cells
  // must hold plain text without inner tags.
  const std::string open = "<td class=\"" + kind + "\">";
  std::vector<std::string> found;
  for (auto at = table.find(open); at != std::string::npos; at = table.find(open, at + 1)) {
    const std::size_t from = at + open.size();
    found.push_back(table.substr(from, table.find('<', from) - from));
  }
  return found;
}

// The book prints, for each measure, the very tables the course reads: every raw score from 0
// to the measure's item count with its scaled score and percentile rank.
TEST_P(PracticeBook, PrintsTheCoursesScoreTablesAfterTheAnswerKey) {
  // `entries` is one more than the highest raw score, because 0 has a row too: 77 entries run from
  // 0 to 76.
  const struct {
    const char* name;
    int scaled_frame;
    int percentile_frame;
    std::size_t entries;
  } measures[] = {
      {"verbal", 705, 708, 77}, {"quantitative", 706, 709, 61}, {"analytical", 707, 710, 51}};
  for (const auto& measure : measures) {
    // The slice ends at the first </div>, so the score columns must contain no inner div.
    const std::string table = between(
        book_, std::string("<div class=\"score-columns\" id=\"scores-") + measure.name, "</div>");
    ASSERT_FALSE(table.empty()) << measure.name;
    // If the answer key were missing, its position would be npos and no table could come after it.
    EXPECT_GT(book_.find(table), book_.find("id=\"answer-key\"")) << measure.name;
    std::vector<std::string> raw_scores;
    for (std::size_t raw = 0; raw < measure.entries; ++raw)
      raw_scores.push_back(std::to_string(raw));
    EXPECT_EQ(cells(table, "raw"), raw_scores) << measure.name;
    const std::vector<std::string> scaled = course_table(measure.scaled_frame);
    // Without this, a course frame that could not be read would agree with a book that printed no
    // scores.
    EXPECT_EQ(scaled.size(), measure.entries) << measure.name;
    EXPECT_EQ(cells(table, "scaled"), scaled) << measure.name;
    EXPECT_EQ(cells(table, "percentile"), course_table(measure.percentile_frame)) << measure.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PracticeBook,
                         ::testing::Values("practice-book.html", "practice-book-large.html"));

}  // namespace
}  // namespace practicebook
