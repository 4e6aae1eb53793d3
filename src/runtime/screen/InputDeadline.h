#pragma once
#include <cstdint>
#include <optional>

namespace runtime {

// A clock deadline for the key waits of the typed-response statements (INPRSP, GETKEY), set by
// the course, and what happens when the clock reaches it: a timed answer sheet keeps its clock
// running, and ends its section, while the student is in the middle of a line.
class InputDeadline {
 public:
  virtual ~InputDeadline() = default;
  // When the waiting statement should next hand over, as pc::to_hundredths counts the clock's
  // time; nothing to wait for keys alone.
  virtual std::optional<std::int64_t> deadline() = 0;
  // The clock has reached deadline() while a statement waited for a key. It may run statements
  // (the waiting statement's text and the cursor are kept for it). A negative result ends the
  // statement with that status, as a hot key would, and what was typed is not used; 0 goes on
  // waiting, for the next deadline().
  virtual std::int16_t passed() = 0;
};

}  // namespace runtime
