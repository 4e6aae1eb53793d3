#pragma once
#include <string>

#include "practicebook/Book.h"

namespace practicebook {

// The texts of the book that are not questions: the front page (CommonMark) and the style
// sheet for the screen and for print.
struct BookTexts {
  std::string front_page_markdown;
  std::string style_sheet;
};

// The whole book as one HTML document: the front page with the list of sections, one section
// per page range (title, directions, passages and sets, items with their choices), and the
// answer key of every section, and after it the pages from raw score to scaled score.
std::string book_html(const Book& book, const BookTexts& texts);

}  // namespace practicebook
