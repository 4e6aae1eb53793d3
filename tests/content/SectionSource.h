#pragma once
// Reads a practice-book section source (content/sections/*.txt) for the content checks:
// each `=== item N` block with its @fields as text (a field's lines joined with '\n').
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace content_test {

struct SectionItem {
  std::map<std::string, std::string> fields;
  const std::string& field(const std::string& name) const {
    static const std::string empty;
    const auto it = fields.find(name);
    return it == fields.end() ? empty : it->second;
  }
  // The key letter: the first non-blank character of the @key field.
  char key() const {
    const std::string& k = field("key");
    const auto at = k.find_first_not_of(' ');
    return at == std::string::npos ? '\0' : k[at];
  }
};

inline std::string section_path(const std::string& section) {
  return std::string(BUBBLESHEET_SOURCE_DIR) + "/content/sections/" + section + ".txt";
}

// Items by number; empty when the file does not exist.
inline std::map<int, SectionItem> load_section(const std::string& section) {
  std::map<int, SectionItem> items;
  std::ifstream in(section_path(section));
  std::string line, field;
  SectionItem* item = nullptr;
  while (std::getline(in, line)) {
    if (line.rfind("===", 0) == 0) {
      std::istringstream words(line.substr(3));
      std::string kind;
      int number = 0;
      words >> kind >> number;
      item = kind == "item" ? &items[number] : nullptr;
      field.clear();
    } else if (item != nullptr && !line.empty() && line[0] == '@') {
      const auto space = line.find(' ');
      field = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
      item->fields[field] = space == std::string::npos ? "" : line.substr(space + 1);
    } else if (item != nullptr && !field.empty()) {
      std::string& text = item->fields[field];
      text += text.empty() ? line : "\n" + line;
    }
  }
  return items;
}

}  // namespace content_test
