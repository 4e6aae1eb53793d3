#include "practicebook/BookSource.h"

#include <map>

#include "content/SectionPlan.h"

namespace practicebook {

Book read_book(const std::filesystem::path& content, const ReadOptions& options,
               content::Diagnostics& diagnostics) {
  Book book;
  std::map<std::string, std::vector<content::ScoredItem>> scored;
  for (const content::SectionPlan& plan : content::section_plans()) {
    const std::filesystem::path relative =
        std::filesystem::path("sections") / (std::string(plan.name) + ".txt");
    const std::string name = (std::filesystem::path("content") / relative).string();
    if (!std::filesystem::exists(content / relative)) {
      const std::string message =
          "section " + std::string(plan.name) + " is not written yet and is left out of the book";
      if (options.strict) {
        diagnostics.error({name, 0}, message);
      } else {
        diagnostics.note(name + ": " + message);
      }
      continue;
    }
    const content::SourceFile file =
        content::read_source(content / relative, name, content::SourceKind::kSection, diagnostics);
    book.sections.push_back(book_section(file, diagnostics));
    scored[std::string(plan.name)] = content::scored_items(file, plan, diagnostics);
  }
  book.score_tables = content::measure_tables(scored);
  return book;
}

}  // namespace practicebook
