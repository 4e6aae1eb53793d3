#include "practicebook/Book.h"

#include <string_view>

namespace practicebook {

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
  const std::string before = title.substr(0, title.rfind(kPageRange));
  return before.substr(0, before.find_last_not_of(' ') + 1);
}

std::string Section::pages() const {
  const auto at = title.rfind(kPageRange);
  return at == std::string::npos ? "" : title.substr(at);
}

}  // namespace practicebook
