#pragma once
#include <string>

#include "practicebook/Book.h"

namespace practicebook {

// The texts of the book that are not questions: the front page (CommonMark) and the style
// sheet for the screen and for print.
struct BookTexts {
  std::string front_page_markdown;
  std::string style_sheet;
  // For the large-print edition: what its first page says first, and the rules it adds.
  std::string large_print_note_markdown;
  std::string large_print_style_sheet;
};

// The standard book, whose page numbers the program cites, or the large-print one: the same
// questions and answer key in large type in one column, with page numbers of its own.
enum class Edition { kStandard, kLargePrint };

// The whole book as one HTML document: the front page with the list of sections, one section
// per page range (title, directions, passages and sets, items with their choices), and the
// answer key of every section, and after it the pages from raw score to scaled score.
std::string book_html(const Book& book, const BookTexts& texts,
                      Edition edition = Edition::kStandard);

}  // namespace practicebook
