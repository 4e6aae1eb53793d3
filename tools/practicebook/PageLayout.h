#pragma once
#include <cstddef>
#include <vector>

#include "practicebook/Book.h"

namespace practicebook {

// How much room an entry takes on a page, in lines of one of the page's two columns. An
// estimate from the lengths of its texts; the printed-book test checks the real pages.
double entry_lines(const Entry& entry);
double head_lines(const Section& section);

// The entries of a section laid out over exactly `pages` pages: for each page the indices of
// its entries, contiguous and in order, as evenly filled as they can be. A passage or
// a set of rules stays on the page of the first question after it. Fewer entries than pages
// leave the last pages empty.
std::vector<std::vector<std::size_t>> section_pages(const Section& section, std::size_t pages);

}  // namespace practicebook
