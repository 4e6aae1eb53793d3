// The line routine behind every outline, fill and stroke character, and DRLINE.
#include <algorithm>
#include <cstdint>

#include "runtime/graphics/Dots.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace runtime {
namespace {

// A straight run along one axis: a dot every `step` positions from `from`, until the position
// is no longer short of `to`; the last dot may lie up to step - 1 positions beyond `to`. Only
// the dots at positions 0 to `limit` - 1 are plotted: the screen drops all others, and a run
// across the whole 16-bit range would otherwise make 65,536 calls for at most 640 dots.
template <typename PlotAt>
void straight_run(std::int32_t from, std::int32_t to, std::int32_t step, std::int32_t limit,
                  PlotAt plot_at) {
  const std::int64_t stride = step > 0 ? step : -step;
  const std::int64_t distance = step > 0 ? std::int64_t{to} - from : std::int64_t{from} - to;
  const std::int64_t last_step = distance <= 0 ? 0 : (distance + stride - 1) / stride;
  // The steps whose position lies on the screen, from the first to the last.
  const auto steps_to = [&](std::int64_t position) {
    return step > 0 ? position - from : from - position;
  };
  std::int64_t first_on = steps_to(step > 0 ? 0 : limit - 1);
  std::int64_t last_on = steps_to(step > 0 ? limit - 1 : 0);
  first_on = std::max<std::int64_t>(0, first_on < 0 ? 0 : (first_on + stride - 1) / stride);
  last_on = last_on < 0 ? -1 : std::min(last_step, last_on / stride);
  for (std::int64_t n = first_on; n <= last_on; ++n) {
    plot_at(static_cast<std::int32_t>(from + n * step));
  }
}

}  // namespace

void draw_line(Runtime& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
               std::int16_t column2, std::uint8_t colour, std::int16_t gap) {
  const std::int32_t d_row = row2 - row1;
  const std::int32_t d_column = column2 - column1;
  if (d_row == 0 && d_column == 0) {
    write_dot(rt, row1, column1, colour);
    return;
  }
  // A negative gap would make a step of 0 or one away from the end, and the run would never
  // end; it is drawn as gap 0. Positions are kept in 32 bits so a run near the ends of the
  // 16-bit range ends instead of wrapping.
  const std::int32_t step = std::max<std::int32_t>(gap, 0) + 1;
  pc::Video& video = rt.machine().video();
  if (d_row == 0 && step == 1) {
    // A solid row, as each fill row is: written a byte at a time.
    video.write_dot_run(row1, std::min(column1, column2), std::max(column1, column2), colour);
    return;
  }
  if (d_row == 0) {
    straight_run(column1,
                 column2,
                 d_column > 0 ? step : -step,
                 video.dot_columns(),
                 [&](std::int32_t column) {
                   write_dot(rt, row1, static_cast<std::int16_t>(column), colour);
                 });
    return;
  }
  if (d_column == 0) {
    straight_run(row1, row2, d_row > 0 ? step : -step, pc::Video::kDotRows, [&](std::int32_t row) {
      write_dot(rt, static_cast<std::int16_t>(row), column1, colour);
    });
    return;
  }
  // Sloped lines advance one row per step whatever the slope, so a line running more across
  // than down is drawn as separate dots.
  const std::int32_t step_row = d_row > 0 ? 1 : -1;
  const double slope =
      static_cast<double>(d_column) / static_cast<double>(d_row > 0 ? d_row : -d_row);
  double running_column = column1;
  std::int32_t row = row1;
  write_dot(rt, row1, column1, colour);
  do {
    row += step_row;
    running_column += slope;
    runtime::plot(rt, row, static_cast<std::int32_t>(running_column + 0.5), colour);
  } while (row != row2);
}

void draw_rectangle(Runtime& rt, std::int16_t top, std::int16_t left, std::int16_t bottom,
                    std::int16_t right, std::uint8_t colour) {
  draw_line(rt, top, left, bottom, left, colour, 0);
  draw_line(rt, bottom, left, bottom, right, colour, 0);
  draw_line(rt, bottom, right, top, right, colour, 0);
  draw_line(rt, top, right, top, left, colour, 0);
}

void drline(Runtime& rt) {
  using runtime::field16;
  draw_line(rt,
            field16(rt, 0),
            field16(rt, 1),
            field16(rt, 2),
            field16(rt, 3),
            static_cast<std::uint8_t>(rt.field_value(4)),
            field16(rt, 5));
}

}  // namespace runtime
