// FILLRG and EMPTRG: row-by-row colouring of the inside of an outline, from a spine through
// the seed column. Each scan ends at a boundary dot; the screen edge counts as one, so an
// outline that is open towards the edge never sends a scan past it.
#include <cstdint>

#include "runtime/graphics/Dots.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace runtime {
namespace {

// What ends a scan: a set dot for FILLRG, a clear dot for EMPTRG; beyond the edge always.
struct Boundary {
  Runtime& rt;
  bool set_dots;  // true: the boundary is a set dot

  bool at(std::int32_t row, std::int32_t column) const {
    if (!runtime::on_screen(rt, row, column)) return true;
    const bool set =
        read_dot(rt, static_cast<std::int16_t>(row), static_cast<std::int16_t>(column)) != 0;
    return set == set_dots;
  }
  // Row of the first boundary dot above `row` in `column`.
  std::int32_t up_from(std::int32_t row, std::int32_t column) const {
    do --row;
    while (!at(row, column));
    return row;
  }
  // Column of the first boundary dot in `row` from `column` in `direction` (+1 or -1).
  std::int32_t across_from(std::int32_t row, std::int32_t column, std::int32_t direction) const {
    return rt.machine().video().scan_dots(row, column, direction, set_dots);
  }
};

struct Seed {
  std::int32_t row;
  std::int32_t column;
  std::uint8_t colour;
};

Seed read_seed(Runtime& rt) {
  return {runtime::field16(rt, 0),
          runtime::field16(rt, 1),
          static_cast<std::uint8_t>(rt.field_value(2))};
}

// Every row a scan reaches lies on the screen (or just beyond its edge), so it fits 16 bits.
std::int16_t dots16(std::int32_t value) { return static_cast<std::int16_t>(value); }

}  // namespace

void fillrg(Runtime& rt) {
  const Seed seed = read_seed(rt);
  const Boundary boundary{rt, true};
  for (std::int32_t row = boundary.up_from(seed.row, seed.column) + 1;
       !boundary.at(row, seed.column);
       ++row) {
    const std::int32_t left = boundary.across_from(row, seed.column, -1);
    const std::int32_t right = boundary.across_from(row, seed.column, +1);
    draw_line(rt, dots16(row), dots16(left + 1), dots16(row), dots16(right - 1), seed.colour, 0);
  }
}

void emptrg(Runtime& rt) {
  const Seed seed = read_seed(rt);
  const Boundary boundary{rt, false};
  // The top row of the blob in the seed column is skipped, and so is its last row: a row is
  // cleared only while the dot below it is set as well.
  for (std::int32_t row = boundary.up_from(seed.row, seed.column) + 2;
       !boundary.at(row, seed.column) && !boundary.at(row + 1, seed.column);
       ++row) {
    const std::int32_t left = boundary.across_from(row, seed.column, -1);
    const std::int32_t right = boundary.across_from(row, seed.column, +1);
    draw_line(rt, dots16(row), dots16(left + 3), dots16(row), dots16(right - 3), seed.colour, 0);
  }
}

}  // namespace runtime
