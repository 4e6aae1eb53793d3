#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "coursec/FrameText.h"
#include "pc/Video.h"

namespace coursec {

// Where and how the course shows a frame: the video mode, the first row and column, the
// widest line and the most lines that fit there, and the colours of its display statement.
struct Placement {
  int mode = 3;
  int row = 0;
  int column = 0;
  int width = 0;
  int lines = 0;
  int foreground = 7;
  int background = 0;
  int highlight = 7;
  // The window (top, left, bottom, right) that the course clears in the background colour
  // before it shows the frame: the coloured boxes of the explanations.
  std::optional<std::array<int, 4>> box;
  std::string shown_as;
  content::Place place;  // the placements line
  int screen_columns() const { return pc::Video::columns_of_mode(static_cast<std::uint8_t>(mode)); }
};

// A set of frame numbers: single numbers and ranges FIRST-LAST, optionally every STEP-th
// (FIRST-LAST/STEP), separated by commas.
struct FrameSet {
  struct Range {
    int first = 0;
    int last = 0;
    int step = 1;
  };
  std::vector<Range> ranges;
  bool contains(int frame) const;
};

// content/placements.txt: one line per frame set, `FRAMES MODE ROW COLUMN WIDTH LINES FG BG HL
// [box=TOP,LEFT,BOTTOM,RIGHT] what`. A later line overrides an earlier one for the frames
// they share, so that special layouts follow the general rule they replace.
class Placements {
 public:
  static Placements read(const std::filesystem::path& path, const std::string& name,
                         content::Diagnostics& diagnostics);
  // The placement of a frame, or nullptr when no line names it.
  const Placement* find(int frame) const;
  // Refuses a frame that is wider or longer than its place.
  void check_fit(const CompiledFrame& frame, content::Diagnostics& diagnostics) const;

 private:
  std::vector<std::pair<FrameSet, Placement>> entries_;
};

}  // namespace coursec
