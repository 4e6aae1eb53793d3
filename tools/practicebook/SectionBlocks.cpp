#include <algorithm>
#include <charconv>
#include <set>

#include "content/MathText.h"
#include "practicebook/BookSource.h"
#include "practicebook/ChartSource.h"
#include "practicebook/FieldText.h"
#include "practicebook/FigureSource.h"

namespace practicebook {
namespace {

// Fields of a passage or set block; everything else there is a typing error the book would hide.
const std::set<std::string> kPassageFields = {"items", "text", "chart", "legend", "axis", "game"};

constexpr std::size_t kChoices = 5;

// How a line prints its fractions: stacked (`3/8` between atoms) or with a slash left in the
// line (`1/x^3`, whose denominator is no atom).
struct FractionForms {
  bool stacked = false;
  bool slashed = false;
};

FractionForms fraction_forms(const std::string& line) {
  const std::string html = content::math_html_line(line, false);
  FractionForms forms{html.find("class=\"fraction\"") != std::string::npos, false};
  std::string text;
  bool in_tag = false;
  for (const char c : html) {
    if (c == '<' || c == '>') {
      in_tag = c == '<';
    } else if (!in_tag) {
      text += c;
    }
  }
  for (std::size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1)) {
    if (at > 0 && at + 1 < text.size() && text[at - 1] != ' ' && text[at + 1] != ' ')
      forms.slashed = true;
  }
  return forms;
}

class SectionReader {
 public:
  SectionReader(const content::SourceFile& file, content::Diagnostics& diagnostics)
      : file_(file), diagnostics_(diagnostics) {}

  Section read() {
    Section section;
    for (const content::Block& block : file_.blocks) {
      if (block.kind == "section") {
        section.name = block.name;
        section.title = field_text(block.field("title"));
        section.directions = field_text(block.field("directions"));
      } else if (block.kind == "passage" || block.kind == "set") {
        section.entries.push_back(passage(block));
      } else if (block.kind == "item") {
        section.entries.push_back(item(block));
      }
    }
    return section;
  }

 private:
  void error(int line, const std::string& message) {
    diagnostics_.error(file_.place(line), message);
  }

  Passage passage(const content::Block& block) {
    for (const content::Field& field : block.fields) {
      if (!kPassageFields.contains(field.name)) {
        error(field.line, "the book knows no @" + field.name + " in a " + block.kind);
      }
    }
    const content::Field* items = block.field("items");
    if (items == nullptr || items->argument.empty()) {
      error(block.line, "a " + block.kind + " names the items it serves: `@items 17-22`");
    }
    return {field_text(items),
            field_text(block.field("text")),
            passage_charts(file_, block, diagnostics_)};
  }

  Item item(const content::Block& block) {
    Item item;
    const auto [end, failure] =
        std::from_chars(block.name.data(), block.name.data() + block.name.size(), item.number);
    if (failure != std::errc() || end != block.name.data() + block.name.size()) {
      error(block.line, "item `" + block.name + "` needs a number");
    }
    item.type = field_text(block.field("type"));
    item.stem = field_text(block.field("stem"));
    item.column_a = field_text(block.field("column-a"));
    item.column_b = field_text(block.field("column-b"));
    const std::string key = field_text(block.field("key"));
    item.key = key.size() == 1 && key[0] >= 'A' && key[0] <= 'E' ? key[0] : '\0';
    if (item.key == '\0')
      error(block.line, "item " + block.name + " needs `@key` with one letter A to E");
    item.figure = item_figure(file_, block.field("figure"), diagnostics_);
    const content::Field* choices = block.field("choices");
    if (item.is_comparison()) {
      if (choices != nullptr) {
        error(choices->line,
              "a quantitative comparison prints the four fixed choices: no @choices");
      }
    } else {
      item.choices = choice_texts(block, choices);
    }
    check_one_fraction_form(block, item);
    return item;
  }

  // A reader who sees 3/8 stacked and 1/x^3 with a slash in one question wonders whether they
  // mean different things: an item prints its fractions one way.
  void check_one_fraction_form(const content::Block& block, const Item& item) {
    FractionForms forms;
    std::vector<std::string> texts = {item.stem, item.column_a, item.column_b};
    texts.insert(texts.end(), item.choices.begin(), item.choices.end());
    for (const std::string& text : texts) {
      for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const FractionForms line = fraction_forms(text.substr(start, end - start));
        forms.stacked = forms.stacked || line.stacked;
        forms.slashed = forms.slashed || line.slashed;
        start = end + 1;
      }
    }
    if (forms.stacked && forms.slashed) {
      error(block.line,
            "item " + block.name +
                " prints some fractions stacked and others with a slash; write them one way, "
                "with a parenthesized denominator where it is more than one atom: 1/(x^3)");
    }
  }

  // `(A) text` to `(E) text`, one a line; indented lines continue the choice above.
  std::vector<std::string> choice_texts(const content::Block& block, const content::Field* field) {
    std::vector<std::string> choices;
    if (field == nullptr) {
      error(block.line, "item " + block.name + " needs @choices (A) to (E)");
      return choices;
    }
    for (const content::SourceLine& line : field->text()) {
      const char next = static_cast<char>('A' + choices.size());
      const std::string opening = std::string("(") + next + ") ";
      const auto text = line.text.find_first_not_of(' ');
      if (text == std::string::npos) continue;
      if (choices.size() < kChoices && line.text.rfind(opening, 0) == 0) {
        choices.push_back(line.text.substr(opening.size()));
      } else if (!choices.empty() && text > 0) {
        choices.back() += " " + line.text.substr(text);
      } else {
        error(line.number,
              choices.size() < kChoices
                  ? "expected choice `" + opening + "...` or an indented continuation"
                  : "an item has five choices, (A) to (E)");
      }
    }
    if (choices.size() != kChoices) {
      error(field->line,
            "item " + block.name + " has " + std::to_string(choices.size()) +
                " choices; it needs five, (A) to (E)");
    }
    return choices;
  }

  const content::SourceFile& file_;
  content::Diagnostics& diagnostics_;
};

}  // namespace

Section book_section(const content::SourceFile& file, content::Diagnostics& diagnostics) {
  return SectionReader(file, diagnostics).read();
}

}  // namespace practicebook
