#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Diagnostics.h"

namespace content {

struct SourceLine {
  int number = 0;  // line number in the file, from 1
  std::string text;
};

// An `@name argument` field and the lines below it. A non-empty argument is also the first
// line of the field's text (`@key C`, or `@why-A Wrong: ...`).
struct Field {
  std::string name;
  std::string argument;
  int line = 0;
  std::vector<SourceLine> lines;
  // The argument (when present) followed by the lines below the field.
  std::vector<SourceLine> text() const;
};

// A `=== kind name` block: its own lines (frames and tables), or its fields (sections).
struct Block {
  std::string kind;
  std::string name;
  int line = 0;
  std::vector<SourceLine> body;
  std::vector<Field> fields;
  const Field* field(const std::string& name) const;
};

struct SourceFile {
  std::string name;  // as shown in messages, e.g. content/frames/menus.txt
  std::vector<Block> blocks;
  Place place(int line) const { return {name, line}; }
};

// How a file's lines are read. Plain frame files hold no fields: every line of a block is its
// text, except comments. Section files hold fields, whose lines are kept verbatim.
enum class SourceKind { kFrames, kSection };

// Reads a source file. Trailing blanks of every line and trailing blank lines of every block
// body or field are dropped; tabs are refused.
SourceFile read_source(const std::filesystem::path& path, const std::string& name, SourceKind kind,
                       Diagnostics& diagnostics);

// Splits a text at runs of blanks.
std::vector<std::string> split_words(const std::string& text);

// Reads a file of one entry a line: calls `entry` with the words and the place of every line
// that is neither blank nor a `#` comment. A file that cannot be read is reported.
void read_word_lines(
    const std::filesystem::path& path, const std::string& name, Diagnostics& diagnostics,
    const std::function<void(const std::vector<std::string>& words, const Place& place)>& entry);

}  // namespace content
