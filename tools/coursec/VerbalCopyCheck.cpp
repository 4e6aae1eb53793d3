#include "coursec/VerbalCopyCheck.h"

#include <cctype>
#include <map>
#include <optional>
#include <utility>

#include "content/ItemRange.h"
#include "content/WholeNumber.h"

namespace coursec {
namespace {

std::string joined_text(const content::Field& field) {
  std::string text;
  for (const content::SourceLine& line : field.text()) text += line.text + "\n";
  return text;
}

// The keyed choice's line of an item's `@choices` ("(C) ..."), or nothing.
std::optional<content::SourceLine> keyed_choice(const content::Block& item) {
  const content::Field* key = item.field("key");
  const content::Field* choices = item.field("choices");
  if (key == nullptr || choices == nullptr || key->argument.size() != 1) return std::nullopt;
  const std::string label = "(" + key->argument + ")";
  for (const content::SourceLine& line : choices->text()) {
    if (line.text.rfind(label, 0) == 0)
      return content::SourceLine{line.number, line.text.substr(label.size())};
  }
  return std::nullopt;
}

std::string spelled(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace

std::vector<std::string> comparable_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0) {
      word += static_cast<char>(std::tolower(byte));
    } else if (c != '\'' || word.empty()) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::vector<std::string> longest_shared_run(const std::vector<std::string>& passage,
                                            const std::vector<std::string>& choice) {
  // run[j] is the length of the shared run ending at passage word i and choice word j.
  std::vector<std::size_t> run(choice.size() + 1, 0);
  std::size_t best_length = 0;
  std::size_t best_end = 0;
  for (const std::string& passage_word : passage) {
    for (std::size_t j = choice.size(); j > 0; --j) {
      run[j] = passage_word == choice[j - 1] ? run[j - 1] + 1 : 0;
      if (run[j] > best_length || (run[j] == best_length && best_length > 0 && j < best_end)) {
        best_length = run[j];
        best_end = j;
      }
    }
  }
  const auto end = choice.begin() + static_cast<std::ptrdiff_t>(best_end);
  return {end - static_cast<std::ptrdiff_t>(best_length), end};
}

void check_copied_answers(const content::SourceFile& file, content::Diagnostics& diagnostics) {
  std::map<int, std::vector<std::string>> passage_of;
  for (const content::Block& block : file.blocks) {
    if (block.kind != "passage") continue;
    const content::Field* text = block.field("text");
    const std::optional<content::ItemRange> items = content::items_of(block);
    if (text == nullptr || !items) continue;
    const std::vector<std::string> words = comparable_words(joined_text(*text));
    for (int item = items->first; item <= items->last; ++item) passage_of[item] = words;
  }
  for (const content::Block& block : file.blocks) {
    const content::Field* type = block.field("type");
    if (block.kind != "item" || type == nullptr || type->argument != "reading") continue;
    const auto passage = passage_of.find(content::whole_number(block.name).value_or(0));
    const std::optional<content::SourceLine> choice = keyed_choice(block);
    if (passage == passage_of.end() || !choice) continue;
    const std::vector<std::string> run =
        longest_shared_run(passage->second, comparable_words(choice->text));
    if (run.size() >= kCopiedWords) {
      diagnostics.error(file.place(choice->number),
                        "item " + block.name + ": the keyed choice repeats " +
                            std::to_string(run.size()) + " consecutive words of its passage (\"" +
                            spelled(run) + "\"); answer in other words than the passage's");
    }
  }
}

}  // namespace coursec
