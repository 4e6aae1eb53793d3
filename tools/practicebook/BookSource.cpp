#include "practicebook/BookSource.h"

#include "coursec/SectionPlan.h"

namespace practicebook {

Book read_book(const std::filesystem::path& content, const ReadOptions& options,
               coursec::Diagnostics& diagnostics) {
  Book book;
  for (const coursec::SectionSpec& spec : coursec::section_specs()) {
    const std::filesystem::path relative =
        std::filesystem::path("sections") / (std::string(spec.name) + ".txt");
    const std::string name = (std::filesystem::path("content") / relative).string();
    if (!std::filesystem::exists(content / relative)) {
      const std::string message =
          "section " + std::string(spec.name) + " is not written yet and is left out of the book";
      if (options.strict) {
        diagnostics.error({name, 0}, message);
      } else {
        diagnostics.note(name + ": " + message);
      }
      continue;
    }
    const coursec::SourceFile file =
        coursec::read_source(content / relative, name, coursec::SourceKind::kSection, diagnostics);
    book.sections.push_back(book_section(file, diagnostics));
  }
  return book;
}

}  // namespace practicebook
