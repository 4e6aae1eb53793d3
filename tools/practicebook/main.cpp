// practicebook: writes the printed practice book from the section sources of content/.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "practicebook/BookHtml.h"
#include "practicebook/BookSource.h"
#include "practicebook/PrintedCheck.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Checks the printed book's pages against the sections; 0 when every check holds.
int check_printed(const practicebook::Book& book, const std::string& path) {
  try {
    const std::vector<practicebook::PrintedPage> pages =
        practicebook::printed_pages(read_file(path));
    const std::vector<std::string> faults = practicebook::printed_book_faults(book, pages);
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    std::cout << "practicebook: " << pages.size() << " printed pages, " << faults.size()
              << " fault(s)\n";
    return faults.empty() ? 0 : 1;
  } catch (const std::exception& failure) {
    std::cerr << "practicebook: " << failure.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the practice book (HTML, for the screen and for print) from the sources."};
  std::string content = "content";
  std::string out = "book/practice-book.html";
  practicebook::ReadOptions options;
  app.add_option("--content", content, "folder of the course sources")->capture_default_str();
  app.add_option("--out", out, "the book's HTML file")->capture_default_str();
  app.add_flag("--strict", options.strict, "a section source that is missing is an error");
  bool large_print = false;
  app.add_flag("--large-print",
               large_print,
               "write the large-print edition: 18-point type in one column, page numbers of its "
               "own");
  std::string printed;
  app.add_option("--check-printed",
                 printed,
                 "instead of writing the book, check its printed pages read back as text "
                 "(pdftotext, pages separated by form feeds)");
  CLI11_PARSE(app, argc, argv);

  content::Diagnostics diagnostics;
  const practicebook::Book book = practicebook::read_book(content, options, diagnostics);
  for (const std::string& note : diagnostics.notes()) std::cout << "note: " << note << "\n";
  for (const std::string& error : diagnostics.errors()) std::cerr << error << "\n";
  if (diagnostics.failed()) {
    std::cerr << "practicebook: " << diagnostics.errors().size()
              << " fault(s); the book was not written\n";
    return 1;
  }
  if (!printed.empty()) return check_printed(book, printed);
  try {
    const std::filesystem::path book_dir = std::filesystem::path(content) / "book";
    const practicebook::BookTexts texts{read_file(book_dir / "front-page.md"),
                                        read_file(book_dir / "book.css"),
                                        read_file(book_dir / "large-print.md"),
                                        read_file(book_dir / "large-print.css")};
    const std::filesystem::path target(out);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    file << practicebook::book_html(
        book,
        texts,
        large_print ? practicebook::Edition::kLargePrint : practicebook::Edition::kStandard);
    if (!file.flush()) throw std::runtime_error("cannot write " + out);
  } catch (const std::exception& failure) {
    std::cerr << "practicebook: " << failure.what() << "\n";
    return 1;
  }
  std::cout << "practicebook: " << book.sections.size() << " sections written to " << out << "\n";
  return 0;
}
