#pragma once
// A practice-book section source (content/sections/*.txt) for the content checks, read with
// the course's own source reader: each block with its @fields as text (a field's argument and
// lines joined with '\n').
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "content/SourceFile.h"

namespace content_test {

struct SectionBlock {
  std::string kind, name;
  std::map<std::string, std::string> fields;
  const std::string& field(const std::string& wanted) const {
    static const std::string empty;
    const auto it = fields.find(wanted);
    return it == fields.end() ? empty : it->second;
  }
  // The key letter: the first non-blank character of the @key field.
  char key() const {
    const std::string& k = field("key");
    const auto at = k.find_first_not_of(' ');
    return at == std::string::npos ? '\0' : k[at];
  }
};
using SectionItem = SectionBlock;

inline std::string section_path(const std::string& section) {
  return std::string(BUBBLESHEET_SOURCE_DIR) + "/content/sections/" + section + ".txt";
}

// Every block in file order; empty when the file does not exist. Faults of the source are the
// course compiler's to report, so the reader's findings are not looked at here.
inline std::vector<SectionBlock> load_blocks(const std::string& section) {
  content::Diagnostics ignored;
  const content::SourceFile file =
      content::read_source(section_path(section), section, content::SourceKind::kSection, ignored);
  std::vector<SectionBlock> blocks;
  for (const content::Block& block : file.blocks) {
    SectionBlock& loaded = blocks.emplace_back(SectionBlock{block.kind, block.name, {}});
    for (const content::Field& field : block.fields) {
      std::string text;
      const std::vector<content::SourceLine> lines = field.text();
      for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i].text;
      loaded.fields[field.name] = text;
    }
  }
  return blocks;
}

// Items by number.
inline std::map<int, SectionItem> load_section(const std::string& section) {
  std::map<int, SectionItem> items;
  for (SectionBlock& block : load_blocks(section)) {
    int number = 0;
    const char* end = block.name.data() + block.name.size();
    if (block.kind == "item" && std::from_chars(block.name.data(), end, number).ptr == end) {
      items[number] = std::move(block);
    }
  }
  return items;
}

}  // namespace content_test
