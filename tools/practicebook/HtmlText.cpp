/*
 * Turns laid-out source text into HTML in two stages: wrapped source lines are first joined into
 * printed lines, then each printed line is typeset and gathered into paragraphs. Joining comes
 * first so that a wrapped sentence reaches the typesetter as one line.
 */
#include "practicebook/HtmlText.h"

#include <vector>

#include "content/MathText.h"

namespace practicebook {
namespace {

// The parts are views into `text`. Empty text gives one empty line, and a final newline gives an
// empty last one.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// A source line this long is running prose, wrapped by its author at the source's width.
constexpr std::size_t kRunningLine = 56;

}  // namespace

std::vector<std::string> printed_lines(std::string_view text) {
  std::vector<std::string> lines;
  bool runs_on = false;
  for (const std::string_view line : split_lines(text)) {
    // The blank test precedes `front()`, which needs a character.
    const bool continues = runs_on && !is_blank(line) && line.front() != ' ';
    if (continues) {
      lines.back() += " " + std::string(line);
    } else {
      lines.emplace_back(line);
    }
    // Judged by the source line alone, not by the joined line, so a short line ends the run.
    runs_on = !is_blank(line) && line.size() >= kRunningLine;
  }
  return lines;
}

std::string line_html(std::string_view line, TextKind kind) {
  return content::math_html_line(line, kind == TextKind::kMathematics);
}

std::string paragraphs_html(std::string_view text, TextKind kind) {
  std::string out;
  std::string paragraph;
  const auto flush = [&] {
    if (!paragraph.empty()) out += "<p class=\"lines\">" + paragraph + "</p>\n";
    paragraph.clear();
  };
  for (const std::string& line : printed_lines(text)) {
    if (is_blank(line)) {
      flush();
      continue;
    }
    if (!paragraph.empty()) paragraph += '\n';
    paragraph += line_html(line, kind);
  }
  // The last paragraph has no blank line after it to close it.
  flush();
  return out;
}

}  // namespace practicebook
