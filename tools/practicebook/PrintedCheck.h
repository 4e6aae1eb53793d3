#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "practicebook/Book.h"

namespace practicebook {

// One page of the printed book read back as text (pdftotext), its columns in reading order, a
// line that holds only a vertical tab (`kColumnBreak`) between them.
inline constexpr char kColumnBreak = '\v';

struct PrintedPage {
  int number = 0;  // the number printed at its foot, 0 for none
  std::string text;
};

// Pages separated by form feeds; a page's last non-blank line, when it is a number, is the
// number printed at its foot.
std::vector<PrintedPage> printed_pages(std::string_view text);

// What is wrong with the printed book, one sentence a fault: the page numbers must count up
// one at a time, each section must start on the first page its title cites and end by the
// last, every item must stand whole on one page (its number and all its choice letters on
// the page where it starts), and the text that opens a group of data questions must stand
// whole in one column, its charts after it.
std::vector<std::string> printed_book_faults(const Book& book,
                                             const std::vector<PrintedPage>& pages);

}  // namespace practicebook
