/*
 * Turns a text file into blocks and fields that remember their line numbers, or hands its words
 * line by line to a callback. read_source feeds Reader::line in file order, and each line opens a
 * block, opens a field or joins what is open. Reader::finish must follow the last line, because a
 * block is trimmed only when the next one opens or the file ends. Errors go to Diagnostics and
 * reading goes on, so a bad line leaves a partial result and an unreadable file an empty one.
 */
#include "content/SourceFile.h"

#include <fstream>
#include <sstream>

namespace content {
namespace {

void drop_trailing_blank_lines(std::vector<SourceLine>& lines) {
  while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
}

std::string trim_right(std::string text) {
  const auto end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string trim(const std::string& text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : trim_right(text.substr(start));
}

bool is_comment(const std::string& text) { return !text.empty() && text[0] == '#'; }

// Keeps references to the file and the diagnostics, so both must outlive it.
class Reader {
 public:
  Reader(SourceFile& file, SourceKind kind, Diagnostics& diagnostics)
      : file_(file), kind_(kind), diagnostics_(diagnostics) {}

  void line(int number, std::string text) {
    // The file is opened in binary mode, so a CRLF ending can leave its carriage return here; it
    // has to go first, or trim_right would stop at it and keep the blanks before it.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.find('\t') != std::string::npos) {
      diagnostics_.error(file_.place(number), "tab character (write blanks instead)");
    }
    text = trim_right(text);
    // Tested before the kind of file, so a text line cannot start with === in either kind.
    if (text.rfind("===", 0) == 0) {
      open_block(number, text.substr(3));
    } else if (kind_ == SourceKind::kFrames) {
      frame_line(number, text);
    } else if (!text.empty() && text[0] == '@') {
      open_field(number, text.substr(1));
    } else {
      section_line(number, text);
    }
  }

  void finish() {
    if (block_ == nullptr) return;
    drop_trailing_blank_lines(block_->body);
    for (Field& field : block_->fields) drop_trailing_blank_lines(field.lines);
  }

 private:
  void open_block(int number, const std::string& rest) {
    // The previous block is trimmed while block_ still points to it: the emplace_back below may
    // move the blocks, and the pointer is stale until it is set again.
    finish();
    const std::vector<std::string> words = split_words(rest);
    Block& block = file_.blocks.emplace_back();
    block.line = number;
    if (words.size() >= 1) block.kind = words[0];
    if (words.size() >= 2) block.name = words[1];
    if (words.size() < 2) {
      diagnostics_.error(file_.place(number), "a block line reads `=== kind name`");
    }
    // Set even after a bad block line, so the lines below join this block and do not each raise an
    // error.
    block_ = &block;
  }

  void frame_line(int number, const std::string& text) {
    if (is_comment(text)) return;
    if (block_ == nullptr) {
      if (!text.empty()) diagnostics_.error(file_.place(number), "text before the first block");
      return;
    }
    block_->body.push_back({number, text});
  }

  void open_field(int number, const std::string& rest) {
    if (block_ == nullptr) {
      diagnostics_.error(file_.place(number), "field before the first block");
      return;
    }
    const auto space = rest.find(' ');
    Field& field = block_->fields.emplace_back();
    // Without a blank, space is npos and the whole rest is the name; `why-A Wrong: x` splits into
    // `why-A` and `Wrong: x`.
    field.name = rest.substr(0, space);
    field.argument = space == std::string::npos ? std::string() : trim(rest.substr(space));
    field.line = number;
  }

  // Inside a field a # line is text and is kept; above the first field of a block it is a comment
  // and is skipped.
  void section_line(int number, const std::string& text) {
    if (block_ != nullptr && !block_->fields.empty()) {
      block_->fields.back().lines.push_back({number, text});
    } else if (!text.empty() && !is_comment(text)) {
      diagnostics_.error(file_.place(number), "text outside a field (fields start with @)");
    }
  }

  SourceFile& file_;
  SourceKind kind_;
  Diagnostics& diagnostics_;
  Block* block_ = nullptr;
};

}  // namespace

std::vector<SourceLine> Field::text() const {
  std::vector<SourceLine> all;
  if (!argument.empty()) all.push_back({line, argument});
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

// The first of several fields with the same name wins, and nullptr means there is none. The
// pointer holds only until fields changes.
const Field* Block::field(const std::string& wanted) const {
  for (const Field& candidate : fields) {
    if (candidate.name == wanted) return &candidate;
  }
  return nullptr;
}

std::vector<std::string> split_words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

SourceFile read_source(const std::filesystem::path& path, const std::string& name, SourceKind kind,
                       Diagnostics& diagnostics) {
  SourceFile file;
  file.name = name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diagnostics.error(file.place(0), "cannot be read");
    return file;
  }
  Reader reader(file, kind, diagnostics);
  int number = 0;
  for (std::string text; std::getline(in, text);) reader.line(++number, text);
  reader.finish();
  return file;
}

void read_word_lines(
    const std::filesystem::path& path, const std::string& name, Diagnostics& diagnostics,
    const std::function<void(const std::vector<std::string>& words, const Place& place)>& entry) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    diagnostics.error({name, 0}, "cannot be read");
    return;
  }
  int line_number = 0;
  for (std::string text; std::getline(in, text);) {
    // Counted before blank and comment lines are skipped, so the reported place matches the file.
    ++line_number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::vector<std::string> words = split_words(text);
    // split_words yields no empty words, so words[0][0] exists here; a # after leading blanks also
    // starts a comment.
    if (words.empty() || words[0][0] == '#') continue;
    entry(words, Place{name, line_number});
  }
}

}  // namespace content
