/*
 * Reads where and how frames are shown, and checks that compiled frames fit there.
 * Placements::read turns each line into a set of frame numbers with one placement, helped by small
 * parsers that return nothing on bad input so that read can report the line. Entries stay in file
 * order, and find searches them from the end, so a later line overrides an earlier one for the
 * frames both name. check_fit uses find and compares the frame's line count and widths with the
 * room given.
 */
#include "coursec/Placements.h"

#include <optional>
#include <sstream>

#include "content/SourceFile.h"
#include "content/WholeNumber.h"

namespace coursec {
namespace {

// Reads `N`, `N-M` or either with `/STEP`. `701-709/2` gives first 701, last 709 and step 2.
std::optional<FrameSet::Range> parse_range(std::string_view text) {
  FrameSet::Range range;
  // The step is cut off first, so the search for the dash sees only the range itself. A step below
  // 1 is refused, as contains divides by it.
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    const std::optional<int> step = content::whole_number(text.substr(slash + 1));
    if (!step || *step < 1) return {};
    range.step = *step;
    text = text.substr(0, slash);
  }
  const auto dash = text.find('-');
  // Without a dash, substr takes the whole text, and the single number serves as both first and
  // last.
  const std::optional<int> first = content::whole_number(text.substr(0, dash));
  const std::optional<int> last =
      dash == std::string_view::npos ? first : content::whole_number(text.substr(dash + 1));
  // A range that runs backwards is refused; `5-5` is allowed and holds one frame.
  if (!first || !last || *first < 0 || *last < *first) return {};
  range.first = *first;
  range.last = *last;
  return range;
}

std::optional<FrameSet> parse_frame_set(const std::string& text) {
  FrameSet set;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::optional<FrameSet::Range> range = parse_range(rest.substr(0, comma));
    // One bad range spoils the whole set, so a line is not applied to just part of its frames.
    if (!range) return {};
    set.ranges.push_back(*range);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  // Empty text never enters the loop and is refused here.
  if (set.ranges.empty()) return {};
  return set;
}

// TOP,LEFT,BOTTOM,RIGHT of a window on the 80 x 25 screen.
std::optional<std::array<int, 4>> parse_box(std::string_view text) {
  std::array<int, 4> box{};
  for (std::size_t i = 0; i < box.size(); ++i) {
    // The first three values must end at a comma. The last one does not look for a comma and takes
    // all that remains.
    const auto comma = i + 1 < box.size() ? text.find(',') : std::string_view::npos;
    const std::optional<int> value = content::whole_number(text.substr(0, comma));
    if (!value || (i + 1 < box.size() && comma == std::string_view::npos)) return {};
    box[i] = *value;
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  const auto [top, left, bottom, right] = box;
  // Corners count from 0 and belong to the window, so `0,0,24,79` is the full screen and equal
  // corners make a window of one cell.
  if (top < 0 || left < 0 || bottom < top || right < left || bottom > 24 || right > 79) return {};
  return box;
}

}  // namespace

// Steps count from the start of each range: `10-20/4` holds 10, 14 and 18, but not 20.
bool FrameSet::contains(int frame) const {
  for (const Range& range : ranges) {
    if (frame >= range.first && frame <= range.last && (frame - range.first) % range.step == 0) {
      return true;
    }
  }
  return false;
}

Placements Placements::read(const std::filesystem::path& path, const std::string& name,
                            content::Diagnostics& diagnostics) {
  Placements placements;
  content::read_word_lines(
      path,
      name,
      diagnostics,
      [&](const std::vector<std::string>& words, const content::Place& place) {
        const std::optional<FrameSet> frames = parse_frame_set(words[0]);
        std::vector<int> values;
        // A word that is no whole number is left out, so the count falls short of 8. The one test
        // below thus covers missing and unreadable values alike.
        for (std::size_t i = 1; i < words.size() && i <= 8; ++i) {
          if (const std::optional<int> value = content::whole_number(words[i])) {
            values.push_back(*value);
          }
        }
        if (!frames || values.size() != 8) {
          diagnostics.error(place,
                            "a placement reads `FRAMES MODE ROW COLUMN WIDTH LINES FG BG HL`");
          return;
        }
        // The values go in by position, in the order the error message above lists them after
        // FRAMES.
        Placement placement{values[0],
                            values[1],
                            values[2],
                            values[3],
                            values[4],
                            values[5],
                            values[6],
                            values[7],
                            {},
                            {},
                            place};
        // Word 0 is the frame set and words 1 to 8 are the numbers, so the description starts at
        // word 9, or at word 10 when a box comes first.
        std::size_t description = 9;
        // rfind from position 0 can only match at the start, which makes it a prefix test;
        // substr(4) then drops `box=`.
        if (words.size() > 9 && words[9].rfind("box=", 0) == 0) {
          placement.box = parse_box(words[9].substr(4));
          if (!placement.box) {
            diagnostics.error(place, "a box reads `box=TOP,LEFT,BOTTOM,RIGHT` inside the screen");
          }
          ++description;
        }
        for (std::size_t i = description; i < words.size(); ++i) {
          // The remaining words are joined by single blanks and serve check_fit as the description
          // in its messages.
          placement.shown_as += (placement.shown_as.empty() ? "" : " ") + words[i];
        }
        // The place is tested only when the mode is one of the three, so a line gets at most one
        // of these two errors. Rows count from 0: row 20 with 5 lines ends on row 24 and still
        // fits.
        if (placement.mode != 3 && placement.mode != 4 && placement.mode != 6) {
          diagnostics.error(place, "the course shows frames in modes 3, 4 and 6 only");
        } else if (placement.row < 0 || placement.column < 0 || placement.width < 1 ||
                   placement.lines < 1 || placement.row + placement.lines > 25 ||
                   placement.column + placement.width > placement.screen_columns()) {
          diagnostics.error(place, "the place reaches beyond the screen");
        }
        // Appending keeps the file order that find depends on. A line with a box, mode or place
        // error is reported but still entered.
        placements.entries_.emplace_back(*frames, placement);
      });
  return placements;
}

const Placement* Placements::find(int frame) const {
  // Searching backwards lets a broad range stand first in the file and a single frame be set
  // differently further down. The pointer leads into entries_ and is good only while that list is
  // unchanged.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->first.contains(frame)) return &entry->second;
  }
  return nullptr;
}

// Reports a frame without a placement, so callers can treat a null result of find as already dealt
// with.
void Placements::check_fit(const CompiledFrame& frame, content::Diagnostics& diagnostics) const {
  const Placement* placement = find(frame.number);
  if (placement == nullptr) {
    diagnostics.error(frame.place, frame.what + " has no place in placements.txt");
    return;
  }
  const std::string where = " (" + placement->shown_as + ", placements.txt line " +
                            std::to_string(placement->place.line) + ")";
  const std::vector<int> widths = frame.line_widths();
  // Indexes count from 0, so line_numbers[lines] is the first line too many: with room for 5 lines
  // the error points at the sixth.
  if (static_cast<int>(widths.size()) > placement->lines) {
    diagnostics.error(
        {frame.place.file, frame.line_numbers[static_cast<std::size_t>(placement->lines)]},
        frame.what + " has " + std::to_string(widths.size()) + " lines; at most " +
            std::to_string(placement->lines) + " fit" + where);
  }
  // Each line that is too wide gets its own message, including lines beyond the last that fits.
  // Widths are screen cells, not bytes of the frame text.
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (widths[i] > placement->width) {
      diagnostics.error({frame.place.file, frame.line_numbers[i]},
                        frame.what + ": line " + std::to_string(i + 1) + " takes " +
                            std::to_string(widths[i]) + " cells; at most " +
                            std::to_string(placement->width) + " fit" + where);
    }
  }
}

}  // namespace coursec
