/*
 * Compiles a frame from its written lines into the text the course reads and the cells the screen
 * shows. compile_frame sets up one LineCompiler per frame, feeds it the lines in order and calls
 * finish after the last, since a highlighted stretch may run over several lines. Each line is
 * checked for refused characters, put through the notation of mathematics and then split into the
 * two results. They differ because a highlight byte may or may not take a cell on the screen.
 */
#include "coursec/FrameText.h"

#include <string_view>

#include "content/MathText.h"
#include "runtime/screen/Highlight.h"

namespace coursec {
namespace {

// Serves one frame only: highlighted_ and opened_at_ carry over from line to line and are not
// reset.
class LineCompiler {
 public:
  LineCompiler(const FrameSource& source, const Markup& markup, content::Diagnostics& diagnostics)
      : source_(source), markup_(markup), diagnostics_(diagnostics) {}

  // Compiles one line onto `out`; returns the line's cells as the screen shows them. The
  // highlight state runs on across lines, as it does on the screen.
  std::string line(const content::SourceLine& line, std::string& out) {
    std::string shown;
    // The check comes before the conversion, because math_screen_line may bring in signs outside
    // plain ASCII. A refused line adds nothing to `out` and shows as empty.
    if (!plain_ascii(line)) return shown;
    const std::string text = content::math_screen_line(line.text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '{' || c == '}') {
        // At the end of a line the next character counts as a carriage return, since lines are
        // joined by CR LF.
        brace(line, c, i + 1 < text.size() ? text[i + 1] : '\r', out, shown);
        // The highlight byte already shows as the blank after `}`, so the written one is skipped.
        // `a {b} c` becomes 5 bytes and shows as the 5 cells of `a b c`.
        if (c == '}' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
      } else {
        out += c;
        shown += c;
      }
    }
    return shown;
  }

  // Call once after the last line; before that an open stretch is still allowed to close.
  void finish() {
    if (highlighted_) {
      diagnostics_.error({source_.place.file, opened_at_},
                         source_.what + ": `{` is never closed by `}`");
    }
  }

 private:
  void brace(const content::SourceLine& line, char c, char next, std::string& out,
             std::string& shown) {
    const bool opening = c == '{';
    // True for `{` while a stretch is open and for `}` while none is. The brace is reported and
    // dropped, and the highlight state stays as it was.
    if (opening == highlighted_) {
      diagnostics_.error({source_.place.file, line.number},
                         source_.what + (opening ? ": `{` inside a highlighted stretch"
                                                 : ": `}` without an opening `{`"));
      return;
    }
    if (opening) {
      if (!shown.empty() && shown.back() == ' ') {
        out.pop_back();
        shown.pop_back();
      }
      shown += ' ';
      // Kept so that finish can name the line of the brace that was left open.
      opened_at_ = line.number;
    } else if (!runtime::ends_highlight_without_blank(next)) {
      shown += ' ';
    }
    // The same byte opens and closes a stretch, so highlighted_ alone tells which comes next.
    out += static_cast<char>(markup_.highlight);
    highlighted_ = opening;
  }

  // The sources are plain ASCII without the markup bytes; the PC font's own signs come from
  // the notation of mathematics. Reports the first character refused and drops the line.
  bool plain_ascii(const content::SourceLine& line) {
    for (const char c : line.text) {
      const std::string why = refusal(c);
      if (!why.empty()) {
        diagnostics_.error({source_.place.file, line.number}, source_.what + " holds " + why);
        return false;
      }
    }
    return true;
  }

  std::string refusal(char c) const {
    // A plain char may be signed, and then codes above 127 would be negative and match neither the
    // markup bytes nor the range test.
    const auto code = static_cast<unsigned char>(c);
    if (code == markup_.highlight) return "the highlight character (write `{` and `}`)";
    if (code == markup_.end) return "the frame end character";
    if (c == '@') return "`@`, the separator of frame tables";
    if (code < 32 || code > 126) {
      return "character code " + std::to_string(code) + ", which is not plain ASCII";
    }
    return {};
  }

  const FrameSource& source_;
  const Markup& markup_;
  content::Diagnostics& diagnostics_;
  bool highlighted_ = false;
  int opened_at_ = 0;
};

}  // namespace

// Measured on screen_lines and not on `text`, whose highlight bytes do not always take a cell.
std::vector<int> CompiledFrame::line_widths() const {
  std::vector<int> widths;
  for (const std::string& line : screen_lines) widths.push_back(static_cast<int>(line.size()));
  return widths;
}

CompiledFrame compile_frame(const FrameSource& source, const Markup& markup,
                            content::Diagnostics& diagnostics) {
  CompiledFrame frame;
  frame.number = source.number;
  frame.what = source.what;
  frame.place = source.place;
  frame.shown = source.shown;
  // The frame goes back with its number and no text, so the caller can still count it as given.
  // The code below needs at least one line for front().
  if (source.lines.empty()) {
    diagnostics.error(source.place, source.what + " has no text");
    return frame;
  }
  frame.first_line = source.lines.front().text;
  LineCompiler compiler(source, markup, diagnostics);
  for (const content::SourceLine& line : source.lines) {
    // Asks for earlier lines and not for earlier text, because a blank first line leaves `text`
    // empty and still needs its CR LF.
    if (!frame.screen_lines.empty()) frame.text += "\r\n";
    // Both lists get an entry for every line, even a refused one, so that the same index finds a
    // line's cells and its source line in the placement and diagram checks.
    frame.screen_lines.push_back(compiler.line(line, frame.text));
    frame.line_numbers.push_back(line.number);
  }
  compiler.finish();
  // Counts bytes, including highlight characters and the CR LF pairs, but not the end character
  // that is added when the frame file is written.
  if (frame.text.size() > kMaxFrameBytes) {
    diagnostics.error(source.place,
                      source.what + " holds " + std::to_string(frame.text.size()) +
                          " characters, more than the " + std::to_string(kMaxFrameBytes) +
                          " a frame may hold");
  }
  return frame;
}

}  // namespace coursec
