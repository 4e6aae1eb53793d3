#include "coursec/ScoreTables.h"

#include <string>

#include "form/TestForm.h"

namespace coursec {
namespace {

struct TableFrames {
  int scaled = 0;
  int percentile = 0;
  std::size_t entries = 0;  // one per raw score from 0 to the measure's item count
};

TableFrames table_frames(char area) {
  const form::MeasureFacts& measure = form::measure(area);
  return {measure.scaled_score_frame,
          measure.percentile_frame,
          static_cast<std::size_t>(form::item_count(area)) + 1};
}

CompiledFrame table_frame(int number, const std::string& what, const content::Place& place,
                          const std::vector<int>& values) {
  CompiledFrame frame;
  frame.number = number;
  frame.what = what + " (frame " + std::to_string(number) + ")";
  frame.place = place;
  frame.shown = false;
  for (std::size_t raw = 0; raw < values.size(); ++raw) {
    const std::string value = std::to_string(values[raw]);
    frame.text += std::to_string(raw) + "@" + value + "@\r\n";
    frame.screen_lines.push_back(std::to_string(raw) + " " + value);
    frame.line_numbers.push_back(place.line);
  }
  frame.first_line = frame.screen_lines.empty() ? std::string() : frame.screen_lines.front();
  return frame;
}

}  // namespace

std::vector<CompiledFrame> score_table_frames(const content::MeasureTables& measure,
                                              const content::Place& place,
                                              content::Diagnostics& diagnostics) {
  const TableFrames frames = table_frames(measure.measure.area);
  const std::string name(measure.measure.name);
  if (measure.tables.scaled.size() != frames.entries) {
    diagnostics.error(place,
                      name + " score tables need " + std::to_string(frames.entries) +
                          " entries, one per raw score, but the sections give " +
                          std::to_string(measure.tables.scaled.size()));
    return {};
  }
  return {
      table_frame(frames.scaled, name + " scaled scores", place, measure.tables.scaled),
      table_frame(frames.percentile, name + " percentile ranks", place, measure.tables.percentile)};
}

}  // namespace coursec
