/*
 * Answers lookups on a book's figures and sections: points by name, the items among the entries,
 * and the parts of a section title. Page numbers are read out of the title at each call. The
 * pointers handed out refer to the object's own vectors and go stale when these change.
 */
#include "practicebook/Book.h"

#include <charconv>
#include <string_view>

#include "content/SectionPlan.h"

namespace practicebook {

const FigurePoint* Figure::point(const std::string& name) const {
  for (const FigurePoint& point : points) {
    if (point.name == name) return &point;
  }
  return nullptr;
}

std::vector<const Item*> Section::items() const {
  std::vector<const Item*> found;
  for (const Entry& entry : entries) {
    if (const Item* item = std::get_if<Item>(&entry)) found.push_back(item);
  }
  return found;
}

namespace {

constexpr std::string_view kPageRange = "(PG.";

}  // namespace

std::string Section::heading() const {
  // Without a page range rfind gives npos and the whole title is kept, less its trailing blanks.
  const std::string before = title.substr(0, title.rfind(kPageRange));
  return before.substr(0, before.find_last_not_of(' ') + 1);
}

std::string Section::pages() const {
  const auto at = title.rfind(kPageRange);
  return at == std::string::npos ? "" : title.substr(at);
}

}  // namespace practicebook

namespace practicebook {
namespace {

// The number at `at` in the title's page range, 0 for none.
int page_number(std::string_view range, std::size_t at) {
  int number = 0;
  // from_chars leaves number at 0 when no digit stands at `at`, and stops at the first other
  // character: `(PG. 22-27)` gives 22 from position 5 and 27 from 8.
  if (at < range.size()) std::from_chars(range.data() + at, range.data() + range.size(), number);
  return number;
}

}  // namespace

int Section::first_page() const {
  const std::string range = pages();
  return page_number(range, range.find_first_of("0123456789"));
}

int Section::last_page() const {
  const std::string range = pages();
  const auto dash = range.find('-');
  // A single page such as `(PG. 22)` has no dash and is first and last at once.
  return dash == std::string::npos ? first_page() : page_number(range, dash + 1);
}

bool Section::is_quantitative() const {
  for (const content::SectionPlan& plan : content::section_plans()) {
    if (plan.name == name) return plan.area == 'Q';
  }
  return false;
}

}  // namespace practicebook
