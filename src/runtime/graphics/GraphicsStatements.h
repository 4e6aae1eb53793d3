/*
 * Each statement takes its operands from the runtime's numbered fields and draws through the
 * shared dot and line operations, except getpic, which loads picture files through a buffer.
 */
#pragma once
// The graphics statements, their table, and the drawing operations they share.
#include <cstdint>
#include <span>

#include "runtime/core/Runtime.h"
#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> graphics_statements();

void write_dot(Runtime& rt, std::int16_t row, std::int16_t column, std::uint8_t colour);
std::uint16_t read_dot(Runtime& rt, std::int16_t row, std::int16_t column);
// Straight runs skip `gap` dots between plotted ones: gap 2 from column 0 to 10 plots 0, 3, 6, 9
// and 12. Sloped lines ignore it.
void draw_line(Runtime& rt, std::int16_t row1, std::int16_t column1, std::int16_t row2,
               std::int16_t column2, std::uint8_t colour, std::int16_t gap);
void draw_rectangle(Runtime& rt, std::int16_t top, std::int16_t left, std::int16_t bottom,
                    std::int16_t right, std::uint8_t colour);

void drline(Runtime& rt);
void boxcel(Runtime& rt);
void barlin(Runtime& rt);
void radicl(Runtime& rt);
void circle(Runtime& rt);
void fillrg(Runtime& rt);
void emptrg(Runtime& rt);
void grtext(Runtime& rt);
void getpic(Runtime& rt);

}  // namespace runtime
