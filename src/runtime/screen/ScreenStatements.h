#pragma once
// The statements of the text screen, keyboard and clock, their table, and the operations they
// share.
#include <cstdint>
#include <span>

#include "runtime/core/Runtime.h"
#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> screen_statements();

// ---- Display ----
void dsplay(Runtime& rt);
void set_cursor(Runtime& rt, std::uint8_t row, std::uint8_t column);
void write_cell(Runtime& rt, std::uint8_t character, std::uint8_t attribute, std::uint16_t count);

// ---- Keyboard, hot keys and sound ----
// Blocks for the next key code; when the keys have ended for good, shuts down with exit code
// kExitKeysEnded.
std::uint8_t read_key(Runtime& rt);
// The key read of INPRSP and GETKEY: read_key(), but while an input deadline is set the wait
// also ends when the clock reaches it. A code (0 to 255), or the deadline's negative status.
std::int16_t read_input_key(Runtime& rt);
void tone(Runtime& rt, std::uint16_t half_period_loops, std::uint16_t cycles);
std::int16_t hot_key(Runtime& rt, std::uint8_t code);
void push_position(Runtime& rt, std::int32_t value);

// ---- Response input ----
std::int16_t inprsp(Runtime& rt);
std::int16_t getkey(Runtime& rt);
std::int16_t waitky(Runtime& rt);

// ---- Screen control ----
void setmod(Runtime& rt);
void clrscr(Runtime& rt);
void txtbox(Runtime& rt);
void palett(Runtime& rt);
void delays(Runtime& rt);
void prtscr(Runtime& rt);
void set_cursor_shape(Runtime& rt, std::uint8_t start, std::uint8_t end);
// The shape the run time hides the cursor with, after a mode change and an input statement.
void hide_cursor(Runtime& rt);
void clear_window(Runtime& rt, int top, int left, int bottom, int right, std::uint8_t attribute);
void draw_box_frame(Runtime& rt, int top, int left, int bottom, int right, std::uint8_t attribute);

// ---- Clock ----
void read_clock(Runtime& rt);
void pause_hundredths(Runtime& rt, std::int16_t hundredths);
void gettim(Runtime& rt);
void diftim(Runtime& rt);

}  // namespace runtime
