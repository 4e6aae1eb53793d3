/*
 * Renders a tiny two-section book to one HTML string and searches that string for what a reader
 * must find or must not find. small_book() and kTexts supply the input to the book_html tests, and
 * the expected values are computed from the same Book wherever they can be, so changing an item
 * there changes both sides. The last test renders the standard and the large-print edition side by
 * side and compares them; SectionTitle needs no rendering and checks how a title divides.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TextSearch.h"
#include "practicebook/BookHtml.h"

// GCC 12 at -O2 takes the moves of the Item alternative inside std::variant for reads of an
// uninitialised member (every member has an initialiser); the warning is wrong here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace practicebook {
namespace {

using practicebook_test::count;

// Two small sections whose texts hold every character that HTML would take for markup.
Book small_book() {
  Section quantitative{"I", "SECTION I -- QUANTITATIVE        (PG. 22-27)", "x < y & y > 0", {}};
  quantitative.entries.push_back(Item{1, "qc", "a <= b", "a + \"1\"", "b's half", {}, 'B', {}});
  quantitative.entries.push_back(Passage{"2-3", "Use the graph.", {}});
  // Items 2 and 3 are the ones the passage "2-3" refers to. Indexing "DA" by number - 2 gives item
  // 2 the key D and item 3 the key A, so the keys of the section read B, D, A and a table in the
  // wrong order shows.
  for (int number : {2, 3}) {
    quantitative.entries.push_back(Item{
        number, "data", "What is <b>?", "", "", {"1", "2", "3", "4", "<5>"}, "DA" [number - 2], {
        }});
  }
  Section verbal{"II", "SECTION II -- VERBAL        (PG. 29-34)", "", {}};
  verbal.entries.push_back(
      Item{1, "antonym", "BOLD", "", "", {"rash", "timid", "brash", "loud", "fast"}, 'B', {}});
  return Book{{quantitative, verbal}, {}};
}

const BookTexts kTexts{"# How to use <script>x</script>\n\nType `make run`.\n",
                       "body { }\n",
                       "**The large-print edition.**\n",
                       ".large { }\n"};

TEST(BookHtml, EscapesEveryTextOfTheSources) {
  const std::string html = book_html(small_book(), kTexts);
  // Section I prints its texts as mathematics: letters in italics, <= as its sign.
  for (const char* escaped : {"<i>x</i> &lt; <i>y</i> &amp; <i>y</i> &gt; 0",
                              "<i>a</i> \u2264 <i>b</i>",
                              "<i>a</i> + &quot;1&quot;",
                              "<i>b</i>&#39;s half",
                              "What is &lt;<i>b</i>&gt;?",
                              "&lt;5&gt;"}) {
    EXPECT_NE(html.find(escaped), std::string::npos) << escaped;
  }
  // The typesetting expected above uses only <i>, so a bare <b> could come only from the stem's
  // own text.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(html.find("<5>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
}

TEST(BookHtml, PrintsEveryChoiceAndTheFourComparisonChoices) {
  const Book book = small_book();
  const std::string html = book_html(book, kTexts);
  std::size_t choices = 0;
  for (const Section& section : book.sections) {
    // A comparison has an empty choices list but still prints four fixed ones, so its size()
    // cannot be used. Here the sum is 4 + 5 + 5 for the first section and 5 for the second, 19 in
    // all.
    for (const Item* item : section.items())
      choices += item->is_comparison() ? 4 : item->choices.size();
  }
  EXPECT_EQ(count(html, "<span class=\"letter\">"), choices);
  EXPECT_NE(html.find("(D)</span> <span>Cannot be determined</span>"), std::string::npos);
  EXPECT_NE(html.find("<th>Column A</th><th>Column B</th>"), std::string::npos);
}

TEST(BookHtml, NamesThePassagesQuestionsOnce) {
  Book book = small_book();
  EXPECT_EQ(count(book_html(book, kTexts), "Questions 2-3"), 1u);
  // Now the passage's own text opens with the range, so a heading made from its items field would
  // print it a second time. std::get throws if entry 1 of the first section is no longer the
  // passage.
  std::get<Passage>(book.sections[0].entries[1]).text = "Questions 2-3 refer to the graph.";
  EXPECT_EQ(count(book_html(book, kTexts), "Questions 2-3"), 1u);
}

TEST(BookHtml, GivesEachSectionItsPageAndTheKeyItsLetters) {
  const Book book = small_book();
  const std::string html = book_html(book, kTexts);
  for (const Section& section : book.sections) {
    EXPECT_NE(html.find("<h2 class=\"section-title\">" + section.heading() +
                        " <span class=\"pages\">" + section.pages() + "</span></h2>"),
              std::string::npos);
    // In this regex grammar a dot does not match a line break, but [^] matches any character. The
    // lazy *? stops at the first </table>, which keeps the other section's table out.
    const std::regex table("<table class=\"key\" id=\"key-" + section.name + "\">[^]*?</table>");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(html, found, table)) << section.name;
    // Copied into a named string because the iterators below point into it for the whole loop.
    const std::string key_table = found.str();
    const std::regex letter("class=\"key-letter\">([A-E])<");
    std::string letters;
    for (auto it = std::sregex_iterator(key_table.begin(), key_table.end(), letter);
         it != std::sregex_iterator();
         ++it) {
      letters += (*it)[1].str();
    }
    std::string keys;
    for (const Item* item : section.items()) keys += item->key;
    EXPECT_EQ(letters, keys) << section.name;
  }
}

TEST(SectionTitle, SplitsAtThePageRange) {
  const Section section{"I", "SECTION I -- QUANTITATIVE        (PG. 22-27)", "", {}};
  EXPECT_EQ(section.heading(), "SECTION I -- QUANTITATIVE");
  EXPECT_EQ(section.pages(), "(PG. 22-27)");
  // Without a page range the whole title is the heading and the pages are empty.
  const Section untitled{"X", "SECTION X", "", {}};
  EXPECT_EQ(untitled.heading(), "SECTION X");
  EXPECT_EQ(untitled.pages(), "");
}

TEST(BookHtml, RendersTheFrontPageFromMarkdown) {
  const std::string html = book_html(small_book(), kTexts);
  EXPECT_NE(html.find("<h1>How to use"), std::string::npos);
  EXPECT_NE(html.find("<code>make run</code>"), std::string::npos);
  EXPECT_NE(html.find("<style>\nbody { }\n</style>"), std::string::npos);
}

}  // namespace
// The large-print book: the same sections and answer key, its own style rules and first-page
// note, and page numbers of its own (no section's first page set to the standard number, no
// notes pages kept for the standard numbering).
TEST(BookHtml, TheLargePrintBookHasTheSameContentWithPagesOfItsOwn) {
  const Book book = small_book();
  const std::string standard = book_html(book, kTexts);
  const std::string large = book_html(book, kTexts, Edition::kLargePrint);
  // When `start` is missing, find returns npos and substr throws, so two books that both lack the
  // key cannot compare as equal.
  const auto from = [](const std::string& html, const std::string& start) {
    return html.substr(html.find(start));
  };
  // The comparison runs to the end of the document, so whatever follows the answer key has to
  // match as well.
  EXPECT_EQ(from(large, "<section class=\"answer-key\""),
            from(standard, "<section class=\"answer-key\""));
  EXPECT_EQ(count(large, "class=\"item\""), count(standard, "class=\"item\""));
  EXPECT_NE(large.find(".large { }"), std::string::npos);
  EXPECT_EQ(standard.find(".large { }"), std::string::npos);
  // A missing note would be at npos, the largest position, and so fail this comparison too.
  EXPECT_LT(large.find("The large-print edition."), large.find("How to use"));
  EXPECT_EQ(standard.find("The large-print edition."), std::string::npos);
  EXPECT_NE(standard.find("counter-set: page"), std::string::npos);
  EXPECT_EQ(large.find("counter-set: page"), std::string::npos);
  EXPECT_NE(large.find("Pages in the standard book"), std::string::npos);
  // The first section cites pages up to 27 and the second starts at 29, which leaves one page to
  // fill.
  EXPECT_EQ(count(standard, "class=\"page notes-page\""), 1u) << "page 28 between the sections";
  EXPECT_EQ(count(large, "class=\"page notes-page\""), 0u);
}

}  // namespace practicebook
