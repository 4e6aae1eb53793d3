#include "practicebook/BookHtml.h"

#include <algorithm>
#include <iterator>

#include "practicebook/ChartHtml.h"
#include "practicebook/FigureSvg.h"
#include "practicebook/HtmlText.h"
#include "practicebook/MarkdownHtml.h"
#include "practicebook/PageLayout.h"
#include "practicebook/ScorePages.h"

namespace practicebook {
namespace {

// What every quantitative comparison asks; the sources leave these four choices to the book.
// Printed in full in the directions, and in short under each item.
constexpr const char* kComparisonChoices[] = {
    "Column A is greater",
    "Column B is greater",
    "The two are equal",
    "Cannot be determined",
};

std::string letter(std::size_t index) { return std::string(1, static_cast<char>('A' + index)); }

std::string choices_html(const std::vector<std::string>& choices, const char* layout,
                         TextKind kind) {
  std::string out = "<div class=\"choices " + std::string(layout) + "\">\n";
  for (std::size_t i = 0; i < choices.size(); ++i) {
    out += "<p class=\"choice\"><span class=\"letter\">(" + letter(i) + ")</span> <span>" +
           line_html(choices[i], kind) + "</span></p>\n";
  }
  return out + "</div>\n";
}

std::string columns_html(const Item& item) {
  return "<table class=\"columns\">\n<tr><th>Column A</th><th>Column B</th></tr>\n<tr><td>" +
         paragraphs_html(item.column_a, TextKind::kMathematics) + "</td><td>" +
         paragraphs_html(item.column_b, TextKind::kMathematics) + "</td></tr>\n</table>\n";
}

std::string item_html(const std::string& section, const Item& item, TextKind kind) {
  const std::string number = std::to_string(item.number);
  std::string out = "<div class=\"item\" id=\"item-" + section + "-" + number + "\">\n" +
                    "<h3 class=\"number\"><span class=\"screen-reader\">Question </span>" + number +
                    ".</h3>\n<div class=\"body\">\n";
  if (item.is_comparison()) {
    if (!item.stem.empty())
      out += "<div class=\"centered\">" + paragraphs_html(item.stem, kind) + "</div>\n";
    if (item.figure) out += figure_html(*item.figure);
    out += columns_html(item) +
           choices_html({std::begin(kComparisonChoices), std::end(kComparisonChoices)},
                        "in-a-row",
                        TextKind::kProse);
  } else {
    out += paragraphs_html(item.stem, kind) + (item.figure ? figure_html(*item.figure) : "") +
           choices_html(item.choices, "one-a-line", kind);
  }
  return out + "</div>\n</div>\n";
}

// The head names the questions the passage serves, unless its own text begins by doing so.
std::string passage_html(const Passage& passage, TextKind kind) {
  const std::string head = "Questions " + passage.items;
  // The text that opens a group of data questions stays with its charts, in one column.
  std::string out =
      passage.charts.empty() ? "<div class=\"passage\">\n" : "<div class=\"passage data\">\n";
  if (passage.text.rfind(head, 0) != 0) {
    out += "<p class=\"passage-head\">" + escape_html(head) + "</p>\n";
  }
  out += paragraphs_html(passage.text, kind);
  for (const Chart& chart : passage.charts) out += chart_html(chart);
  return out + "</div>\n";
}

std::string title_html(const Section& section) {
  return escape_html(section.heading()) + " <span class=\"pages\">" + escape_html(section.pages()) +
         "</span>";
}

// One printed page: `page` names the @page rule that prints its margins.
std::string page_html(const std::string& page, const std::string& classes,
                      const std::string& body) {
  return "<div class=\"page " + classes + "\" style=\"page: " + page + "\">\n" + body + "</div>\n";
}

std::string page_name(const Section& section) { return "section-" + section.name; }

// A section over exactly the pages its title cites, two columns a page; the title and the
// directions head its first page across both columns.
std::string section_html(const Section& section) {
  const TextKind kind = section.is_quantitative() ? TextKind::kMathematics : TextKind::kProse;
  const int first = section.first_page();
  const std::size_t count =
      first > 0 ? static_cast<std::size_t>(section.last_page() - first + 1) : 1;
  std::string out = "<section class=\"section\" id=\"section-" + section.name + "\">\n";
  const std::vector<std::vector<std::size_t>> pages = section_pages(section, count);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::string body;
    if (p == 0) {
      body += "<h2 class=\"section-title\">" + title_html(section) + "</h2>\n" +
              "<div class=\"directions\">\n" + paragraphs_html(section.directions, kind) +
              "</div>\n";
    }
    for (const std::size_t index : pages[p]) {
      const Entry& entry = section.entries[index];
      if (const Item* item = std::get_if<Item>(&entry)) {
        body += item_html(section.name, *item, kind);
      } else {
        body += passage_html(std::get<Passage>(entry), kind);
      }
    }
    if (p + 1 == pages.size()) {
      body += "<p class=\"section-end\">End of section " + escape_html(section.name) +
              ". If you finish before time is called, check your work on this section only.</p>\n";
    }
    out += page_html(page_name(section) + (p == 0 ? "-first" : ""),
                     "section-page",
                     "<div class=\"page-columns\">\n" + body + "</div>\n");
  }
  return out + "</section>\n";
}

// A page left for the student's scratch work where the book's numbering leaves a page
// between two sections.
std::string notes_page_html() {
  return page_html("notes",
                   "notes-page",
                   "<h2>Notes</h2>\n<p>Use this page for scratch work. Work done here is not "
                   "scored; mark every answer on the screen.</p>\n");
}

std::string contents_html(const Book& book, Edition edition) {
  std::string out = std::string("<table class=\"contents\">\n<tr><th>Section</th><th>") +
                    (edition == Edition::kLargePrint ? "Pages in the standard book" : "Pages") +
                    "</th><th>Questions</th></tr>\n";
  for (const Section& section : book.sections) {
    out += "<tr><td><a href=\"#section-" + section.name + "\">" + escape_html(section.heading()) +
           "</a></td><td>" + escape_html(section.pages()) + "</td><td>" +
           std::to_string(section.items().size()) + "</td></tr>\n";
  }
  return out + "</table>\n";
}

// The margins of every page: the number at the foot; over a section's later pages its name
// and range; the first page of a section numbered as its title cites.
std::string page_rules(const Book& book, Edition edition) {
  std::string out;
  for (const Section& section : book.sections) {
    const std::string name = page_name(section);
    // The large-print book numbers its pages on its own: its heads name no standard pages.
    if (edition == Edition::kLargePrint) {
      out += "@page " + name + " { @top-center { content: \"" + section.heading() + "\"; } }\n";
      continue;
    }
    out += "@page " + name + " { @top-center { content: \"" + section.heading() + "  " +
           section.pages() + "\"; } }\n";
    if (section.first_page() > 0) {
      out += "@page " + name + "-first { counter-set: page " +
             std::to_string(section.first_page()) + "; }\n";
    }
  }
  return out;
}

// Ten questions a row: the numbers above, the correct letters below.
std::string key_table_html(const Section& section) {
  constexpr std::size_t kPerRow = 10;
  const std::vector<const Item*> items = section.items();
  std::string out = "<table class=\"key\" id=\"key-" + section.name + "\">\n<caption>" +
                    title_html(section) + "</caption>\n";
  for (std::size_t first = 0; first < items.size(); first += kPerRow) {
    std::string numbers = "<tr class=\"key-numbers\"><th>Question</th>";
    std::string letters = "<tr class=\"key-letters\"><th>Answer</th>";
    for (std::size_t i = first; i < std::min(first + kPerRow, items.size()); ++i) {
      numbers += "<td>" + std::to_string(items[i]->number) + "</td>";
      letters += "<td class=\"key-letter\">" + std::string(1, items[i]->key) + "</td>";
    }
    out += numbers + "</tr>\n" + letters + "</tr>\n";
  }
  return out + "</table>\n";
}

}  // namespace

std::string book_html(const Book& book, const BookTexts& texts, Edition edition) {
  const bool large = edition == Edition::kLargePrint;
  std::string out =
      std::string("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n") +
      "<title>Practicing to Take the VUR General Test - No. 4: the practice book" +
      (large ? ", large print" : "") + "</title>\n<style>\n" + texts.style_sheet +
      (large ? texts.large_print_style_sheet : "") + "</style>\n<style>\n" +
      page_rules(book, edition) + "</style>\n</head>\n<body>\n";
  out += page_html("front",
                   "front-page",
                   (large ? markdown_html(texts.large_print_note_markdown) : "") +
                       markdown_html(texts.front_page_markdown) + contents_html(book, edition));
  int next_page = 0;
  for (const Section& section : book.sections) {
    // The notes pages keep the standard book's numbering; the large print has its own.
    for (int page = next_page; !large && next_page > 0 && page < section.first_page(); ++page)
      out += notes_page_html();
    out += section_html(section);
    next_page = section.last_page() + 1;
  }
  std::string key = "<h2>Answer key</h2>\n<div class=\"key-tables\">\n";
  for (const Section& section : book.sections) key += key_table_html(section);
  out += "<section class=\"answer-key\" id=\"answer-key\">\n" +
         page_html("key", "key-page", key + "</div>\n") + "</section>\n";
  const std::vector<std::string> scores = score_pages(book.score_tables);
  if (!scores.empty()) {
    out += "<section class=\"scores\" id=\"scores\">\n";
    for (const std::string& page : scores) out += page_html("scores", "score-page", page);
    out += "</section>\n";
  }
  return out + "</body>\n</html>\n";
}

}  // namespace practicebook
