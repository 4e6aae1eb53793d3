#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "content/SourceFile.h"
#include "runtime/screen/ScreenState.h"

namespace coursec {

// The two bytes that act inside frame texts, from the settings record.
struct Markup {
  std::uint8_t highlight = 0;
  std::uint8_t end = 0;
};

// A frame as written: its lines with their line numbers, and what it is, for messages.
struct FrameSource {
  int number = 0;
  std::string what;      // e.g. "frame 703" or "section II item 4 @why-B (frame 64)"
  content::Place place;  // where the frame starts in its file
  std::vector<content::SourceLine> lines;
  bool shown = true;  // false for frames the course only reads (answer keys, tables)
};

// A frame as the course reads it.
struct CompiledFrame {
  int number = 0;
  std::string what;
  content::Place place;
  std::string text;                       // lines joined by CR LF, highlight characters in place
  std::vector<std::string> screen_lines;  // each line's cells as the screen shows them
  std::vector<int> line_widths() const;
  std::vector<int> line_numbers;  // source line of each line
  std::string first_line;         // first line as written, for the listing
  bool shown = true;
};

// The most characters a frame may hold: the room of the run time's text buffer.
inline constexpr std::size_t kMaxFrameBytes = runtime::TextBuffer::kMaxChars;

// Compiles the markup of a frame: the notation of mathematics becomes the PC font's signs
// (content/MathText.h), and `{` and `}` become the highlight character, with one blank dropped
// before `{` and one after `}` (the highlight character itself shows as that blank). Refuses
// tabs, bytes outside printable ASCII, '@', the settings' two markup bytes, unpaired braces and
// frames longer than the text buffer. Widths count cells exactly as the display
// statement writes them: a closing highlight before one of ) * + , - . : ; < = > ? takes none.
CompiledFrame compile_frame(const FrameSource& source, const Markup& markup,
                            content::Diagnostics& diagnostics);

}  // namespace coursec
