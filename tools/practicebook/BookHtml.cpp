#include "practicebook/BookHtml.h"

#include <algorithm>
#include <iterator>

#include "practicebook/ChartHtml.h"
#include "practicebook/HtmlText.h"
#include "practicebook/MarkdownHtml.h"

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

std::string choices_html(const std::vector<std::string>& choices, const char* layout) {
  std::string out = "<div class=\"choices " + std::string(layout) + "\">\n";
  for (std::size_t i = 0; i < choices.size(); ++i) {
    out += "<p class=\"choice\"><span class=\"letter\">(" + letter(i) + ")</span> <span>" +
           escape_html(choices[i]) + "</span></p>\n";
  }
  return out + "</div>\n";
}

std::string columns_html(const Item& item) {
  return "<table class=\"columns\">\n<tr><th>Column A</th><th>Column B</th></tr>\n<tr><td>" +
         paragraphs_html(item.column_a) + "</td><td>" + paragraphs_html(item.column_b) +
         "</td></tr>\n</table>\n";
}

std::string item_html(const std::string& section, const Item& item) {
  const std::string number = std::to_string(item.number);
  std::string out = "<div class=\"item\" id=\"item-" + section + "-" + number + "\">\n" +
                    "<div class=\"number\">" + number + ".</div>\n<div class=\"body\">\n";
  if (item.is_comparison()) {
    if (!item.stem.empty())
      out += "<div class=\"centred\">" + paragraphs_html(item.stem) + "</div>\n";
    out += columns_html(item) +
           choices_html({std::begin(kComparisonChoices), std::end(kComparisonChoices)}, "in-a-row");
  } else {
    out += paragraphs_html(item.stem) + choices_html(item.choices, "one-a-line");
  }
  return out + "</div>\n</div>\n";
}

// The head names the questions the passage serves, unless its own text begins by doing so.
std::string passage_html(const Passage& passage) {
  const std::string head = "Questions " + passage.items;
  std::string out = "<div class=\"passage\">\n";
  if (passage.text.rfind(head, 0) != 0) {
    out += "<p class=\"passage-head\">" + escape_html(head) + "</p>\n";
  }
  out += paragraphs_html(passage.text);
  for (const Chart& chart : passage.charts) out += chart_html(chart);
  return out + "</div>\n";
}

std::string title_html(const Section& section) {
  return escape_html(section.heading()) + " <span class=\"pages\">" + escape_html(section.pages()) +
         "</span>";
}

std::string section_html(const Section& section) {
  std::string out = "<section class=\"section\" id=\"section-" + section.name + "\">\n" +
                    "<h2 class=\"section-title\">" + title_html(section) + "</h2>\n" +
                    "<div class=\"directions\">\n" + paragraphs_html(section.directions) +
                    "</div>\n";
  for (const Entry& entry : section.entries) {
    if (const Item* item = std::get_if<Item>(&entry)) {
      out += item_html(section.name, *item);
    } else {
      out += passage_html(std::get<Passage>(entry));
    }
  }
  return out + "</section>\n";
}

std::string contents_html(const Book& book) {
  std::string out =
      "<table class=\"contents\">\n<tr><th>Section</th><th>Pages</th><th>Questions</th></tr>\n";
  for (const Section& section : book.sections) {
    out += "<tr><td><a href=\"#section-" + section.name + "\">" + escape_html(section.heading()) +
           "</a></td><td>" + escape_html(section.pages()) + "</td><td>" +
           std::to_string(section.items().size()) + "</td></tr>\n";
  }
  return out + "</table>\n";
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

std::string book_html(const Book& book, const BookTexts& texts) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Practicing to Take the VUR General Test - No. 4: the practice book</title>\n"
      "<style>\n" +
      texts.style_sheet + "</style>\n</head>\n<body>\n";
  out += "<section class=\"front-page\">\n" + markdown_html(texts.front_page_markdown) +
         contents_html(book) + "</section>\n";
  for (const Section& section : book.sections) out += section_html(section);
  out +=
      "<section class=\"answer-key\" id=\"answer-key\">\n<h2>Answer key</h2>\n"
      "<div class=\"key-tables\">\n";
  for (const Section& section : book.sections) out += key_table_html(section);
  return out + "</div>\n</section>\n</body>\n</html>\n";
}

}  // namespace practicebook
