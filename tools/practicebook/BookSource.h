#pragma once
#include <filesystem>

#include "content/Diagnostics.h"
#include "content/SourceFile.h"
#include "practicebook/Book.h"

namespace practicebook {

// The book's part of one section source: the title and directions, the passages and sets with
// their charts, and each item's type, stem, columns, choices and key, in source order. Faults
// that would print a wrong book (choices that are not (A) to (E), a chart line without its
// values, a field the book does not know in a passage) go to `diagnostics` with their line.
Section book_section(const content::SourceFile& file, content::Diagnostics& diagnostics);

struct ReadOptions {
  // A section source that does not exist yet is an error instead of a note.
  bool strict = false;
};

// The six sections of content/sections/, in book order, and the score tables of their items.
Book read_book(const std::filesystem::path& content, const ReadOptions& options,
               content::Diagnostics& diagnostics);

}  // namespace practicebook
