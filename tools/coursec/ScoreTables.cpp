#include "coursec/ScoreTables.h"

#include <optional>

#include "content/WholeNumber.h"

namespace coursec {
namespace {

// Entries of each table: one per raw score from 0 to the area's item count.
std::optional<int> table_entries(int frame) {
  switch (frame) {
    case 705:
    case 708:
      return 77;  // verbal: 38 + 38 items
    case 706:
    case 709:
      return 61;  // quantitative: 30 + 30
    case 707:
    case 710:
      return 51;  // analytical: 25 + 25
    default:
      return {};
  }
}

}  // namespace

CompiledFrame compile_score_table(const content::SourceFile& file, const content::Block& block,
                                  content::Diagnostics& diagnostics) {
  CompiledFrame frame;
  frame.number = content::whole_number(block.name).value_or(-1);
  frame.what = "table " + block.name;
  frame.place = file.place(block.line);
  frame.shown = false;
  const std::optional<int> entries = table_entries(frame.number);
  if (!entries) {
    diagnostics.error(frame.place, "the course reads tables 705 to 710 only, not " + block.name);
    return frame;
  }
  int raw = 0;
  std::optional<int> previous;
  for (const content::SourceLine& line : block.body) {
    const content::Place place = file.place(line.number);
    const std::vector<std::string> words = content::split_words(line.text);
    if (words.empty()) continue;
    if (words.size() != 2 || content::whole_number(words[0]) != raw) {
      diagnostics.error(place,
                        frame.what + ": expected `" + std::to_string(raw) +
                            " VALUE`, the entry of raw score " + std::to_string(raw));
      return frame;
    }
    const std::optional<int> value = content::whole_number(words[1]);
    if (words[1].size() > 4 || !value) {
      diagnostics.error(
          place, frame.what + ": `" + words[1] + "` is not a number of at most 4 characters");
    } else if (previous && *value < *previous) {
      diagnostics.error(place,
                        frame.what + ": the value falls from " + std::to_string(*previous) +
                            " as the raw score rises");
    }
    if (value) previous = value;
    if (raw == 0) frame.first_line = line.text;
    frame.text += words[0] + "@" + words[1] + "@\r\n";
    frame.screen_lines.push_back(line.text);
    frame.line_numbers.push_back(line.number);
    ++raw;
  }
  if (raw != *entries) {
    diagnostics.error(frame.place,
                      frame.what + " has " + std::to_string(raw) + " entries; raw scores 0 to " +
                          std::to_string(*entries - 1) + " need " + std::to_string(*entries));
  }
  return frame;
}

}  // namespace coursec
