#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pc/CourseProgress.h"
#include "runtime/core/Records.h"
#include "runtime/screen/InputDeadline.h"

namespace runtime {

class Runtime;

// The part of the run time a course uses: statements by mnemonic and the few services the
// course's own routines name. The course holds nothing else of the run time, so its state
// changes only through statements.
class CourseSurface {
 public:
  explicit CourseSurface(Runtime& rt) : rt_(rt) {}

  // Runs the statement `mnemonic` on `text` and returns its result (a status, a truth value,
  // or 0). A mnemonic no statement has is a fault in the course: std::logic_error.
  std::int32_t execute(std::string_view mnemonic, std::string_view text,
                       const StatementOptions& options = {});
  void beep();
  void print_screen();
  // Ends the program with the value of field 0 of `text` as the exit code.
  [[noreturn]] void shutdown(std::string_view text);
  // Forgets the positions the hot keys pushed.
  void clear_position_stack();
  // A computed branch "N,LABEL1,LABEL2,...": the number of the label N chooses (1 to the
  // number of labels), or 0 when N names none.
  int branch_choice(std::string_view text);
  // The value of a numeric variable; nothing when `name` is none.
  std::optional<std::int32_t> number(std::string_view name);
  // The clock's reading, the unit of input deadlines.
  std::int64_t clock_reading_hundredths() const;
  // Sets (or with nullptr clears) the deadline of the key waits of INPRSP and GETKEY.
  void set_input_deadline(InputDeadline* deadline);
  void discard_type_ahead();

  // ---- For the results of a finished test; none of these changes the run time's state ----
  // Where the course reports a timed test's progress and results.
  pc::CourseProgress& progress();
  const std::string& course_name() const;
  // The whole space of a string variable (zero bytes included); empty when `name` is none.
  std::string string_space(std::string_view name);
  // What GETFRM `text` would leave in its variable: the frame's text (or table entry) as the
  // statement copies it, cut to the variable's declared length. The variable and the text
  // buffer that the frame passes through are put back as they were.
  std::string copied_by_getfrm(std::string_view text);

 private:
  Runtime& rt_;
};

}  // namespace runtime
