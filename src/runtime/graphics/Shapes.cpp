// The outline statements around text cells (BOXCEL, BARLIN, RADICL) and CIRCLE.
#include <cmath>
#include <cstdint>

#include "runtime/graphics/Dots.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace runtime {
namespace {

// The fields shared by BOXCEL, BARLIN and RADICL: a text position, a cell count, a colour.
struct CellRun {
  std::int32_t row;
  std::int32_t column;
  std::int32_t cells;
  std::uint8_t colour;
};

CellRun cell_run(Runtime& rt) {
  return {runtime::field16(rt, 0),
          runtime::field16(rt, 1),
          runtime::field16(rt, 2),
          static_cast<std::uint8_t>(rt.field_value(3))};
}

}  // namespace

void boxcel(Runtime& rt) {
  using runtime::cell_dots;
  const CellRun run = cell_run(rt);
  draw_rectangle(rt,
                 cell_dots(run.row, -2),
                 cell_dots(run.column, -2),
                 cell_dots(run.row, 8),
                 cell_dots(run.column + run.cells, 1),
                 run.colour);
}

void barlin(Runtime& rt) {
  using runtime::cell_dots;
  const CellRun run = cell_run(rt);
  const std::int16_t row = cell_dots(run.row, 8);
  draw_line(
      rt, row, cell_dots(run.column, -2), row, cell_dots(run.column + run.cells, 0), run.colour, 0);
}

void radicl(Runtime& rt) {
  using runtime::cell_dots;
  const CellRun run = cell_run(rt);
  const std::int16_t top = cell_dots(run.row, -1);
  const std::int16_t foot_row = cell_dots(run.row, 7);
  const std::int16_t foot_column = cell_dots(run.column, -6);
  const std::int16_t bar_start = cell_dots(run.column, -2);
  write_dot(rt, cell_dots(run.row, 3), cell_dots(run.column, -10), run.colour);
  draw_line(
      rt, cell_dots(run.row, 2), cell_dots(run.column, -9), foot_row, foot_column, run.colour, 0);
  draw_line(rt, foot_row, foot_column, top, bar_start, run.colour, 0);
  draw_line(rt, top, bar_start, top, cell_dots(run.column + run.cells, 1), run.colour, 0);
}

void circle(Runtime& rt) {
  const std::int32_t y = runtime::field16(rt, 0);
  const std::int32_t x = runtime::field16(rt, 1);
  const std::int32_t radius = runtime::field16(rt, 2);
  const auto colour = static_cast<std::uint8_t>(rt.field_value(3));
  const std::int32_t k = rt.state().screen.circle_aspect.numerator;
  const std::int32_t d = rt.state().screen.circle_aspect.denominator;
  // Before a graphics mode has set the aspect its denominator is 0: nothing is drawn.
  if (radius < 0 || d == 0) return;
  // The squares are taken in 32 bits: a 16-bit product wraps for radii above 181 and gives
  // no circle at all.
  const std::int32_t radius_squared = radius * radius;
  for (std::int32_t i = 0; i <= radius; ++i) {
    const auto j =
        static_cast<std::int32_t>(std::sqrt(static_cast<double>(radius_squared - i * i)));
    const std::int32_t a = k * i / d;
    const std::int32_t b = k * j / d;
    runtime::plot(rt, y - a, x - j, colour);
    runtime::plot(rt, y + a, x - j, colour);
    runtime::plot(rt, y - a, x + j, colour);
    runtime::plot(rt, y + a, x + j, colour);
    runtime::plot(rt, y - b, x - i, colour);
    runtime::plot(rt, y - b, x + i, colour);
    runtime::plot(rt, y + b, x - i, colour);
    runtime::plot(rt, y + b, x + i, colour);
  }
}

}  // namespace runtime
