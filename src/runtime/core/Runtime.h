#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pc/Machine.h"
#include "runtime/core/Records.h"
#include "runtime/frames/FrameStore.h"
#include "runtime/graphics/GraphicsState.h"
#include "runtime/screen/InputDeadline.h"
#include "runtime/screen/ScreenState.h"

namespace runtime {

// The authoring run time: all its state, the statement handlers and the operations they share.
// A handler takes no arguments (or the course's fixed integers) and reads the current statement.
// The run time reaches the host only through the machine.
class Runtime {
 public:
  explicit Runtime(pc::Machine& machine);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  pc::Machine& machine() { return machine_; }

  // ---- The statement table: one way to run any statement by its mnemonic. ----
  // Makes `text` current and calls the handler of `mnemonic`. The result is the handler's
  // (a status, a truth value) or 0; nothing when no statement has that mnemonic.
  std::optional<std::int32_t> execute(std::string_view mnemonic, std::string_view text,
                                      const StatementOptions& options = {});

  // ---- Start-up, settings and shutdown ----
  // Start-up up to the declarations: course name, settings, course files, screen, hot keys.
  // Throws ExitRequest when a course file cannot be opened.
  void startup(std::string_view courseName);
  // Restores the screen, closes the course files and throws ExitRequest with the value of
  // field 0 of `text`; `message` says why on standard error (empty for the normal ends).
  [[noreturn]] void shutdown(std::string_view text, std::string message = {});
  // Decodes a settings record (51 bytes; missing bytes read as blanks).
  static CourseSettings decode_settings(std::span<const std::uint8_t> record,
                                        std::string_view courseName);

  // ---- Statement fields and variables ----
  void set_statement(std::string_view text);
  bool field_present(int field) const;
  // The field's text up to its terminator (empty for an absent field).
  std::string_view field_text(int field) const;
  // The field's first character; 0 for an empty or absent field.
  char field_letter(int field) const;
  std::int32_t field_value(int field);
  std::int16_t find_variable(std::string_view reference);
  // Copies the text meant by a field (quoted literal or string variable) into `destination`,
  // cut to fit and always terminated.
  void string_argument(int field, std::span<char> destination);
  // Text of a string variable (up to its first zero byte, within its space).
  std::string_view string_text(std::int16_t index) const;
  // The whole space of a string variable (declared length plus one byte); empty when the
  // index is not a string variable whose space lies in the pool.
  std::span<std::uint8_t> string_space(std::int16_t index);
  // Stores `text` up to its first zero byte into the string variable `index`, cut at its
  // declared length and terminated; with `drop_line_ends` carriage returns and line feeds are
  // left out. Nothing when the index is not a string variable.
  void store_text(std::int16_t index, std::string_view text, bool drop_line_ends = false);
  // Writes the printf-style message to the diagnostics channel (%s, %d, %ld).
  void diagnostic(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Decimal conversion of the engine: blanks and tabs, an optional sign, digits.
  static std::int32_t decimal_value(std::string_view text);

  // ---- Declarations ----
  void dclnum(std::int16_t maxsyms);
  void dclstr(std::int16_t maxsyms, std::int16_t strsize);

  // ---- Numeric statements ----
  void comput();
  void setnum();
  void incnum();
  void decnum();
  void numstr();
  void strnum();
  void long_push(std::int32_t value);
  std::int32_t long_pop();
  // Writes the decimal text and a terminator (at most 12 bytes), cut to fit the destination.
  static void to_decimal_text(std::int32_t value, std::span<char> destination);
  // The value of a numeric variable; nothing when the index is not one.
  std::int32_t* numeric_value(std::int16_t index);
  // A string variable's value is the position of its space in the pool. The numeric statements
  // may move it within 0 to its declared length, and only where the whole space (the declared
  // length plus one byte) stays inside the pool.
  bool string_position_allowed(std::int16_t index, std::int32_t position) const;
  // Gives the variable `index` (none when negative) the value a SETNUM, INCNUM or DECNUM
  // computed: a numeric variable any value; a string variable an allowed position, else
  // "illegal value" is reported with field `field` (the variable as written) and it keeps its
  // position.
  void assign_number(std::int16_t index, std::int32_t value, int field);

  // ---- Conditions ----
  std::int16_t test_condition(std::int16_t form);

  // ---- String statements ----
  void setstr();
  void substr();
  void putstr();

  // ---- Display ----
  void dsplay();
  void set_cursor(std::uint8_t row, std::uint8_t column);
  void write_cell(std::uint8_t character, std::uint8_t attribute, std::uint16_t count);

  // ---- Keyboard, hot keys and sound ----
  // Blocks for the next key code; when the keys have ended for good, shuts down with exit code
  // kExitKeysEnded.
  std::uint8_t read_key();
  // The key read of INPRSP and GETKEY: read_key(), but while an input deadline is set the wait
  // also ends when the clock reaches it. A code (0 to 255), or the deadline's negative status.
  std::int16_t read_input_key();
  // Sets the deadline for the key waits of INPRSP and GETKEY; nothing clears it. The run time
  // does not own it.
  void set_input_deadline(InputDeadline* deadline) { input_deadline_ = deadline; }
  bool key_waiting();
  void discard_type_ahead();
  void tone(std::uint16_t half_period_loops, std::uint16_t cycles);
  void beep();
  std::int16_t hot_key(std::uint8_t code);
  void push_position(std::int32_t value);
  // Binds a function key (1 to 10) to its slot with the key's scan code (start-up).
  void bind_function_key(int number, std::uint8_t scan_code);
  // The start-up bindings: QUIT on F10, NXTSEC on F4, and the two scan codes of the settings.
  void bind_course_hot_keys();

  // ---- Response input ----
  std::int16_t inprsp();
  std::int16_t getkey();
  std::int16_t waitky();

  // ---- Screen control ----
  void setmod();
  void clrscr();
  void txtbox();
  void palett();
  void delays();
  void prtscr();
  void set_cursor_shape(std::uint8_t start, std::uint8_t end);
  // The shape the run time hides the cursor with, after a mode change and an input statement.
  void hide_cursor();
  void clear_window(int top, int left, int bottom, int right, std::uint8_t attribute);
  void draw_box_frame(int top, int left, int bottom, int right, std::uint8_t attribute);
  void print_screen();

  // ---- Clock ----
  void read_clock();
  // The time of the latest clock reading, as pc::to_hundredths counts it.
  std::int64_t clock_reading_hundredths() const;
  void pause_hundredths(std::int16_t hundredths);
  void gettim();
  void diftim();

  // ---- Frame store ----
  void read_frame(std::int32_t frame);
  // Reads the table frame and ends the selected entry; returns its position in the text buffer.
  int read_table_entry(std::string_view reference);
  void getfrm();

  // ---- Graphics ----
  void write_dot(std::int16_t row, std::int16_t column, std::uint8_t colour);
  std::uint16_t read_dot(std::int16_t row, std::int16_t column);
  void draw_line(std::int16_t row1, std::int16_t column1, std::int16_t row2, std::int16_t column2,
                 std::uint8_t colour, std::int16_t gap);
  void draw_rectangle(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                      std::uint8_t colour);
  void drline();
  void boxcel();
  void barlin();
  void radicl();
  void circle();
  void fillrg();
  void emptrg();
  void grtext();
  void getpic();

  // ---- State, grouped by subsystem; tests and the course read it directly. ----
  StatementBuffer statement;
  SymbolTable symbols;
  StringPool pool;
  CourseSettings settings;
  LongStack long_stack;
  std::string courseName;
  std::unique_ptr<pc::File> outputStream;
  // Name of the statement being executed, for the variable-not-found message.
  std::string current_mnemonic;
  runtime::ScreenState screen;
  runtime::FrameStore frames;
  runtime::PictureBuffer picture_buffer;

 private:
  // The key-mode handling of every code read: recorded or clicked; the end of the keys shuts
  // down.
  std::uint8_t took_key(std::optional<std::uint8_t> code);
  // Lets the input deadline act, keeping the waiting statement and the cursor.
  std::int16_t input_deadline_passed();

  pc::Machine& machine_;
  InputDeadline* input_deadline_ = nullptr;
};

// One entry of the statement table.
struct StatementEntry {
  std::string_view mnemonic;
  std::int32_t (*run)(Runtime&, const StatementOptions&);
};

// The statements of each subsystem, looked up by Runtime::execute.
std::span<const StatementEntry> engine_statements();
std::span<const StatementEntry> screen_statements();
std::span<const StatementEntry> frame_statements();
std::span<const StatementEntry> graphics_statements();

}  // namespace runtime
