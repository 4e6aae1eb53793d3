#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pc/Machine.h"
#include "runtime/core/Records.h"
#include "runtime/core/RuntimeState.h"
#include "runtime/core/StatementHook.h"

namespace runtime {

// The authoring run time: its state, the machine, and the services every subsystem's
// statements share. The statements themselves are free functions over the run time, each
// beside its subsystem's table. The run time reaches the host only through the machine.
class Runtime {
 public:
  explicit Runtime(pc::Machine& machine);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  pc::Machine& machine() { return machine_; }
  RuntimeState& state() { return state_; }
  const RuntimeState& state() const { return state_; }

  // Makes `text` current and calls the handler of `mnemonic`. The result is the handler's
  // (a status, a truth value) or 0; nothing when no statement has that mnemonic.
  std::optional<std::int32_t> execute(std::string_view mnemonic, std::string_view text,
                                      const StatementOptions& options = {});
  // Sets (or with nullptr clears) the hook told of every statement run; the run time does not
  // own it.
  void set_statement_hook(StatementHook* hook) { statement_hook_ = hook; }

  // ---- Start-up and shutdown ----
  // Start-up up to the declarations: course name, settings, course files, screen, hot keys.
  // Throws ExitRequest when a course file cannot be opened.
  void startup(std::string_view courseName);
  // Restores the screen, closes the course files and throws ExitRequest with the value of
  // field 0 of `text`; `message` says why on standard error (empty for the normal ends).
  [[noreturn]] void shutdown(std::string_view text, std::string message = {});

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
  // The value of a numeric variable; nothing when the index is not one.
  std::int32_t* numeric_value(std::int16_t index);
  // Writes the printf-style message to the diagnostics channel (%s, %d, %ld).
  void diagnostic(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // ---- Keys, screen, clock and frames, as the course also uses them ----
  void beep();
  void discard_type_ahead();
  // Sets the deadline for the key waits of INPRSP and GETKEY; nothing clears it. The run time
  // does not own it.
  void set_input_deadline(InputDeadline* deadline) { state_.input_deadline = deadline; }
  void print_screen();
  // The time of the latest clock reading, as pc::to_hundredths counts it.
  std::int64_t clock_reading_hundredths() const;
  void read_frame(std::int32_t frame);
  // Reads the table frame and ends the selected entry; returns its position in the text buffer.
  int read_table_entry(std::string_view reference);

 private:
  pc::Machine& machine_;
  RuntimeState state_;
  StatementHook* statement_hook_ = nullptr;
};

}  // namespace runtime
