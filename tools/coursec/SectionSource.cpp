/*
 * Matches the item blocks of one section source against the section's plan and appends the
 * resulting frames to the caller's list. A first pass indexes the items by number; a second checks
 * type and key, and the key then helps decide which explanation frames the item must supply. The
 * keys gathered on the way become the answer-key frame at the end. Faults are reported as they are
 * found and checking goes on, so frames may have been appended even when there are errors.
 */
#include "coursec/SectionSource.h"

#include <map>
#include <set>

#include "content/WholeNumber.h"

namespace coursec {
namespace {

bool is_frame_field(const std::string& name) {
  return name == "explain" || name == "page2" || name == "why" || name == "next" ||
         name.rfind("why-", 0) == 0;
}

// The pages of a field: the field itself, or for `why` the field and each `@next` after it.
std::vector<const content::Field*> field_pages(const content::Block& item,
                                               const std::string& name) {
  // The pointers refer to the item's own fields, so they last only as long as the block. Only the
  // first field of the name counts; @why, @next, @next, @key gives three pages, as the run ends at
  // the first other field.
  std::vector<const content::Field*> pages;
  for (std::size_t i = 0; i < item.fields.size(); ++i) {
    if (item.fields[i].name != name) continue;
    pages.push_back(&item.fields[i]);
    if (name != "why") break;
    for (std::size_t j = i + 1; j < item.fields.size() && item.fields[j].name == "next"; ++j) {
      pages.push_back(&item.fields[j]);
    }
    break;
  }
  return pages;
}

// Holds references to its arguments and gathers items_ and keys_ during the run, so an object
// serves one section and one call of run().
class SectionChecker {
 public:
  SectionChecker(const content::SourceFile& file, const content::SectionPlan& section,
                 std::vector<FrameSource>& frames, content::Diagnostics& diagnostics)
      : file_(file), section_(section), frames_(frames), diagnostics_(diagnostics) {}

  void run() {
    int section_blocks = 0;
    for (const content::Block& block : file_.blocks) {
      if (block.kind == "section") {
        ++section_blocks;
        if (block.name != section_.name) {
          error(block.line,
                "this file holds section " + std::string(section_.name) + ", not section " +
                    block.name);
        }
      } else if (block.kind == "item") {
        add_item(block);
      } else if (block.kind != "passage" && block.kind != "set") {
        error(block.line, "unknown block `" + block.kind + "` (section, passage, set, item)");
      }
    }
    if (section_blocks != 1) error(0, "needs exactly one `=== section` block");
    for (int item = 1; item <= section_.items; ++item) {
      if (!items_.contains(item)) {
        error(0,
              "item " + std::to_string(item) + " is missing: section " +
                  std::string(section_.name) + " has " + std::to_string(section_.items) + " items");
      }
    }
    for (const auto& [number, block] : items_) check_item(number, *block);
    // An item that is missing or whose key was refused leaves keys_ short. The key frame is then
    // left out, because its letters carry no item numbers and a gap would shift the rest.
    if (keys_.size() == static_cast<std::size_t>(section_.items)) add_key_frame();
  }

 private:
  void error(int line, const std::string& message) {
    diagnostics_.error(file_.place(line), message);
  }

  std::string item_name(int number) const {
    return "section " + std::string(section_.name) + " item " + std::to_string(number);
  }

  void add_item(const content::Block& block) {
    // An unreadable name becomes 0 and fails the same range test as a number that is too low.
    const int number = content::whole_number(block.name).value_or(0);
    if (number < 1 || number > section_.items) {
      return error(
          block.line,
          "item number `" + block.name + "` is not 1 to " + std::to_string(section_.items));
    }
    // emplace leaves the first block in place, so that one is checked later and `at` gives its
    // line.
    if (const auto [at, added] = items_.emplace(number, &block); !added) {
      error(block.line,
            "item " + block.name + " is written twice (first at line " +
                std::to_string(at->second->line) + ")");
    }
  }

  void check_item(int number, const content::Block& item) {
    const std::string_view type = content::item_type(section_, number);
    const content::Field* type_field = item.field("type");
    if (type_field == nullptr || type_field->argument != type) {
      error(type_field ? type_field->line : item.line,
            item_name(number) + " must be of @type " + std::string(type) +
                " (the analysis counts it as one)");
    }
    // The planned type sets the range of letters, not the written @type, so a wrong @type does not
    // also upset the key check.
    const char key = check_key(number, item, type == "qc");
    // Without a key the frames to expect cannot be worked out, so the item's other fields stay
    // unchecked.
    if (key == 0) return;
    keys_[number] = key;

    // Collects the fields the plan asks for, so that the loop below can refuse the other frame
    // fields. A @next is looked up as `why`, since it only continues the pages of that field.
    std::set<std::string> used;
    for (const content::ItemFrame& expected : content::item_frames(section_, number, key)) {
      used.insert(expected.field);
      add_frame(number, item, expected);
    }
    std::string previous;
    for (const content::Field& field : item.fields) {
      if (field.name == "next" && previous != "why" && previous != "next") {
        error(field.line, item_name(number) + ": @next separates the pages of @why only");
      } else if (is_frame_field(field.name) &&
                 !used.contains(field.name == "next" ? "why" : field.name)) {
        error(field.line,
              item_name(number) + ": the course never shows @" + field.name + " for this item");
      }
      previous = field.name;
    }
  }

  char check_key(int number, const content::Block& item, bool comparison) {
    const content::Field* field = item.field("key");
    const std::string key = field ? field->argument : std::string();
    const char last = comparison ? 'D' : 'E';
    // The size test comes first, so key[0] is read only for a one-letter argument; a missing @key
    // counts as empty. Text below @key is refused as well.
    if (key.size() != 1 || key[0] < 'A' || key[0] > last || (field && !field->lines.empty())) {
      error(field ? field->line : item.line,
            item_name(number) + " needs @key with one letter A to " + std::string(1, last));
      return 0;
    }
    return key[0];
  }

  void add_frame(int number, const content::Block& item, const content::ItemFrame& expected) {
    const std::vector<const content::Field*> pages = field_pages(item, expected.field);
    const std::string label =
        item_name(number) + " @" + expected.field +
        (expected.field == "why" && expected.page > 0 ? " page " + std::to_string(expected.page + 1)
                                                      : "") +
        " (frame " + std::to_string(expected.number) + ")";
    // expected.page counts from 0: a single @why page satisfies page 0, but page 1 is missing
    // because 1 <= 1, and the label then calls it page 2.
    if (static_cast<int>(pages.size()) <= expected.page) {
      return error(item.line, label + " is missing");
    }
    // Done for the first page only, so that an item with too many pages is reported once.
    if (expected.field == "why" && expected.page == 0) {
      check_page_count(number, pages);
    }
    const content::Field& field = *pages[static_cast<std::size_t>(expected.page)];
    const std::vector<content::SourceLine> lines = field.text();
    if (expected.field == "explain") check_heading(number, field, lines, label);
    frames_.push_back({expected.number, label, file_.place(field.line), lines});
  }

  // A reviewer sees which question an explanation is about: its first page opens with the
  // section and question number.
  void check_heading(int number, const content::Field& field,
                     const std::vector<content::SourceLine>& lines, const std::string& label) {
    const std::string heading =
        "SECTION " + std::string(section_.name) + ", QUESTION " + std::to_string(number);
    // Leading blanks may set it clear of a diagram drawn over the frame's first row.
    const std::string& first = lines.empty() ? heading : lines.front().text;
    // The min turns a line of blanks into an empty string, as substr would throw for npos. `
    // SECTION I, QUESTION 5` is cut at 3 and matches; further text after the number would make it
    // fail.
    if (lines.empty() ||
        first.substr(std::min(first.find_first_not_of(' '), first.size())) != heading) {
      error(lines.empty() ? field.line : lines.front().number,
            label + " must open with the line `" + heading + "`");
    }
  }

  void check_page_count(int number, const std::vector<const content::Field*>& pages) {
    const std::size_t wanted = number == 14 ? 1 : 2;
    // The fault is placed at the first surplus page: with three pages and room for two, at
    // pages[2].
    if (pages.size() > wanted) {
      error(pages[wanted]->line,
            item_name(number) + " has room for " + std::to_string(wanted) + " @why page" +
                (wanted == 1 ? "" : "s") + " only");
    }
  }

  void add_key_frame() {
    std::string letters;
    // The map runs in item order, whatever the order of the source: keys B, D, A for items 1 to 3
    // give `BDA`.
    for (const auto& [number, key] : keys_) letters += key;
    const content::Block* section_block = nullptr;
    for (const content::Block& block : file_.blocks) {
      if (block.kind == "section") section_block = &block;
    }
    const int line = section_block ? section_block->line : 1;
    frames_.push_back({section_.key_frame,
                       "section " + std::string(section_.name) + " answer key (frame " +
                           std::to_string(section_.key_frame) + ")",
                       file_.place(line),
                       {{line, letters}},
                       false});
  }

  const content::SourceFile& file_;
  const content::SectionPlan& section_;
  std::vector<FrameSource>& frames_;
  content::Diagnostics& diagnostics_;
  std::map<int, const content::Block*> items_;
  std::map<int, char> keys_;
};

}  // namespace

void collect_section_frames(const content::SourceFile& file, const content::SectionPlan& section,
                            std::vector<FrameSource>& frames, content::Diagnostics& diagnostics) {
  SectionChecker(file, section, frames, diagnostics).run();
}

}  // namespace coursec
