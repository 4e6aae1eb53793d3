#include "DirectiveRegistry.h"

#include <charconv>

namespace stmtrun {

void DirectiveRegistry::add(std::string name, std::string usage, DirectiveFunction run) {
  if (find(name) != nullptr) throw std::logic_error("directive defined twice: " + name);
  directives_.push_back({std::move(name), std::move(usage), std::move(run)});
}

const Directive* DirectiveRegistry::find(std::string_view name) const {
  for (const Directive& directive : directives_) {
    if (directive.name == name) return &directive;
  }
  return nullptr;
}

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

long parse_integer(std::string_view word) {
  long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) {
    throw ScriptError("not a number: " + std::string(word));
  }
  return value;
}

void expect_no_arguments(std::string_view arguments) {
  if (!split_words(arguments).empty()) throw ScriptError("takes no arguments");
}

}  // namespace stmtrun
