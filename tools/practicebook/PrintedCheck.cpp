/*
 * Reads the printed book back from its extracted text and lists where it departs from the Book it
 * was made from. The text is first split into pages, each with its foot number taken out of its
 * text; the faults are then gathered in one list, first those of the page numbers, then those of
 * each section in the book's order. A section is checked by finding its title page and walking its
 * items forward from there with a cursor of page and offset, so the items have to be printed in
 * order.
 */
#include "practicebook/PrintedCheck.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "content/WholeNumber.h"

namespace practicebook {
namespace {

// A vertical tab is not among the characters stripped, so a line holding only the column break
// does not count as blank here. The result is a view into the argument.
std::string_view trimmed(std::string_view line) {
  const auto start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  const auto end = line.find_last_not_of(" \t\r");
  return line.substr(start, end - start + 1);
}

// A newline ends a line rather than starting another: "a\nb\n" gives two lines, and an empty text
// none. The views point into the text, which must outlive them.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Where on a page the line opening item `number` ("17." and its text) begins, or npos.
std::size_t label_at(const std::string& text, int number, std::size_t from) {
  const std::string label = std::to_string(number) + ".";
  for (std::size_t at = text.find(label, from); at != std::string::npos;
       at = text.find(label, at + 1)) {
    const std::size_t line_start =
        text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    // Only blanks may stand before the label. This turns away a number quoted inside a sentence,
    // and also the "7." found within "17.", which has a 1 before it.
    const bool opens_line =
        trimmed(std::string_view(text).substr(line_start, at - line_start)).empty();
    const std::size_t after = at + label.size();
    // A blank or the end of the text must follow, so a line that opens with 3.5 is not taken for
    // item 3.
    if (opens_line &&
        (after == text.size() || std::isspace(static_cast<unsigned char>(text[after])))) {
      return at;
    }
  }
  return std::string::npos;
}

// The words of a text, whatever breaks its lines.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    // isspace is undefined for negative values, which the bytes of non-ASCII letters can be where
    // char is signed; hence the cast.
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string holds an unspecified value, so it is cleared before the next word is
      // gathered.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The caller keeps first + count within the words; a count of 0 gives an empty string.
std::string joined(const std::vector<std::string>& words, std::size_t first, std::size_t count) {
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) text += (i == first ? "" : " ") + words[i];
  return text;
}

// Whether the column holds the text's first words and, after them, its last ones.
bool holds_whole(const std::vector<std::string>& column, const std::vector<std::string>& text) {
  // Three words at each end identify the text; the words between them are not compared. A text of
  // fewer than three words is its own opening and closing.
  constexpr std::size_t kEnds = 3;
  const std::size_t ends = std::min(kEnds, text.size());
  const std::string opening = joined(text, 0, ends);
  const std::string closing = joined(text, text.size() - ends, ends);
  for (std::size_t start = 0; start + ends <= column.size(); ++start) {
    if (joined(column, start, ends) != opening) continue;
    // The closing is sought from the opening's own first word on, because the two overlap in a
    // text of fewer than six words: in "a b c d" they are "a b c" and "b c d".
    for (std::size_t end = start; end + ends <= column.size(); ++end) {
      if (joined(column, end, ends) == closing) return true;
    }
  }
  return false;
}

// The columns of every page, each as its words.
std::vector<std::vector<std::string>> columns_of(const std::vector<PrintedPage>& pages) {
  std::vector<std::vector<std::string>> columns;
  for (const PrintedPage& page : pages) {
    std::size_t start = 0;
    for (const std::string_view line : lines_of(page.text)) {
      const std::size_t end = start + line.size();
      // The first break line splits the page in two. `start` then stays on that line, inside the
      // text, which keeps the test after the loop from adding the page a second time.
      if (line == std::string_view(&kColumnBreak, 1)) {
        columns.push_back(words_of(std::string_view(page.text).substr(0, start)));
        columns.push_back(words_of(std::string_view(page.text).substr(end)));
        break;
      }
      start = end + 1;
    }
    // Without a break, `start` has moved past the last line, and the whole page counts as one
    // column.
    if (start >= page.text.size()) columns.push_back(words_of(page.text));
  }
  return columns;
}

// Checks one section against all the pages and appends to the caller's fault list. It keeps
// references only, so the section, the pages and the list must outlive it.
class SectionCheck {
 public:
  SectionCheck(const Section& section, const std::vector<PrintedPage>& pages,
               std::vector<std::string>& faults)
      : section_(section), pages_(pages), faults_(faults) {}

  void run() {
    const std::string name = "section " + section_.name;
    const std::size_t first = title_page();
    if (first == pages_.size()) return fault(name + ": its title is printed on no page");
    // A wrong first page is reported, but the checks go on, since the items can still be found
    // from the page where the title really stands.
    if (pages_[first].number != section_.first_page()) {
      fault(name + " starts on page " + std::to_string(pages_[first].number) + ", not on page " +
            std::to_string(section_.first_page()) + " as its title cites");
    }
    check_data_passages();
    std::size_t page = first;
    std::size_t from = 0;
    for (const Item* item : section_.items()) {
      // A missing item ends the section's check: the search has then run past the last page, and
      // `page` is no longer a valid index for the lines below.
      if (!find_label(item->number, page, from)) {
        return fault(name + " item " + std::to_string(item->number) +
                     " is printed on no page after item " + std::to_string(item->number - 1));
      }
      check_whole(*item, page, from);
      if (pages_[page].number < section_.first_page() ||
          pages_[page].number > section_.last_page()) {
        fault(name + " item " + std::to_string(item->number) + " is printed on page " +
              std::to_string(pages_[page].number) + ", outside pages " +
              std::to_string(section_.first_page()) + "-" + std::to_string(section_.last_page()));
      }
    }
  }

 private:
  void fault(const std::string& message) { faults_.push_back(message); }

  void check_data_passages() {
    // The columns come from the whole book, not just from the section's pages. Passages without
    // charts are not checked.
    const std::vector<std::vector<std::string>> columns = columns_of(pages_);
    for (const Entry& entry : section_.entries) {
      const auto* passage = std::get_if<Passage>(&entry);
      if (passage == nullptr || passage->charts.empty()) continue;
      const std::vector<std::string> text = words_of(passage->text);
      if (text.empty()) continue;
      if (std::none_of(columns.begin(), columns.end(), [&](const auto& column) {
            return holds_whole(column, text);
          })) {
        fault("section " + section_.name + ": the text before questions " + passage->items +
              " is split across columns or pages");
      }
    }
  }

  // The first page printing the section's heading with its page range and, after them, its
  // first question (the contents of the front matter name the sections too).
  std::size_t title_page() const {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
      const std::string& text = pages_[p].text;
      const auto at = heading_at(text);
      if (at == std::string::npos || text.find(section_.pages(), at) == std::string::npos) continue;
      const std::vector<const Item*> items = section_.items();
      // A section without items is recognized by its heading and page range alone.
      if (items.empty() || label_at(text, items.front()->number, at) != std::string::npos) return p;
    }
    return pages_.size();
  }

  // Where a line opens with the section's heading (the front page quotes it inside a line).
  std::size_t heading_at(const std::string& text) const {
    for (std::size_t at = text.find(section_.heading()); at != std::string::npos;
         at = text.find(section_.heading(), at + 1)) {
      if (at == 0 || text[at - 1] == '\n') return at;
    }
    return std::string::npos;
  }

  // Moves (page, from) to the label of item `number`, searching onwards from there.
  bool find_label(int number, std::size_t& page, std::size_t& from) const {
    // Only the current page is searched from the given offset; each later page starts at 0. When
    // the label is nowhere, `page` ends at pages_.size().
    for (; page < pages_.size(); ++page, from = 0) {
      const std::size_t at = label_at(pages_[page].text, number, from);
      if (at != std::string::npos) {
        from = at;
        return true;
      }
    }
    return false;
  }

  // Every choice letter of the item stands on its page, before the next item's label.
  void check_whole(const Item& item, std::size_t page, std::size_t from) {
    const std::string& text = pages_[page].text;
    const std::size_t next = label_at(text, item.number + 1, from + 1);
    // When the next item starts on another page, or there is none, this item reaches to the end of
    // the page.
    const std::size_t end = next == std::string::npos ? text.size() : next;
    // The four choices of a comparison are fixed and not listed in the item, so their number is
    // given here.
    const std::size_t letters = item.is_comparison() ? 4 : item.choices.size();
    std::size_t at = from;
    for (std::size_t i = 0; i < letters; ++i) {
      const std::string letter = std::string("(") + static_cast<char>('A' + i) + ")";
      // Each letter is sought from the one before it, so they have to appear in order; the first
      // one missing is reported and ends the check.
      at = text.find(letter, at);
      if (at == std::string::npos || at >= end) {
        return fault("section " + section_.name + " item " + std::to_string(item.number) +
                     " is split: its choice " + letter + " is not on page " +
                     std::to_string(pages_[page].number) + " with the rest of it");
      }
    }
  }

  const Section& section_;
  const std::vector<PrintedPage>& pages_;
  std::vector<std::string>& faults_;
};

}  // namespace

std::vector<PrintedPage> printed_pages(std::string_view text) {
  std::vector<PrintedPage> pages;
  while (!text.empty()) {
    const auto end = text.find('\f');
    const std::string_view page = text.substr(0, end);
    PrintedPage printed;
    std::vector<std::string_view> lines = lines_of(page);
    while (!lines.empty() && trimmed(lines.back()).empty()) lines.pop_back();
    if (!lines.empty()) {
      // A number at the foot is taken out of the page's text; any other last line stays in it, and
      // the page keeps number 0.
      if (const auto number = content::whole_number(trimmed(lines.back()))) {
        printed.number = *number;
        lines.pop_back();
      }
    }
    // Every line gets its newline back, since the searches for headings and labels tell the start
    // of a line by the newline before it.
    for (const std::string_view line : lines) printed.text += std::string(line) + "\n";
    pages.push_back(std::move(printed));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // A blank remainder after the last form feed is not a page. Blank pages elsewhere are kept.
  if (!pages.empty() && pages.back().text.empty() && pages.back().number == 0) pages.pop_back();
  return pages;
}

std::vector<std::string> printed_book_faults(const Book& book,
                                             const std::vector<PrintedPage>& pages) {
  std::vector<std::string> faults;
  // The numbered pages count up one at a time: a page that overflows its sheet shows as a
  // number printed twice or skipped.
  int previous = 0;
  for (const PrintedPage& page : pages) {
    // Unnumbered pages are passed over without resetting the count: 12, none, 13 is in order. The
    // first numbered page may carry any number.
    if (page.number == 0) continue;
    if (previous != 0 && page.number != previous + 1) {
      faults.push_back("page " + std::to_string(page.number) + " follows page " +
                       std::to_string(previous));
    }
    // The count goes on from the number actually printed, so one skip gives one fault: 12, 14, 15
    // is reported at 14 only.
    previous = page.number;
  }
  for (const Section& section : book.sections) SectionCheck(section, pages, faults).run();
  return faults;
}

}  // namespace practicebook
