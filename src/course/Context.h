#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/CourseSurface.h"

namespace course {

// One statement of the course: its mnemonic and its constant text.
struct Statement {
  std::string_view mnemonic;
  std::string_view text;
};

// What every screen of the course works through: the run time's course surface, and the
// repeated shapes of running statements over the course variables, which live in the run
// time's variable table.
class Context {
 public:
  explicit Context(runtime::Runtime& rt) : rt_(rt) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  runtime::CourseSurface& rt() { return rt_; }

  // Runs a statement that is not an input statement.
  void run(std::string_view mnemonic, std::string_view text);
  void run_all(std::span<const Statement> statements);
  // Runs an input statement (INPRSP, GETKEY, WAITKY) and then the status check; returns the
  // status.
  std::int32_t input(std::string_view mnemonic, std::string_view text);
  // A condition without a label.
  bool test(std::string_view condition);
  // A labelled test whose label the course goes to when it holds.
  bool jump_if(std::string_view labelled_condition);
  // A labelled test whose routine the course performs when it holds.
  bool call_if(std::string_view labelled_condition);
  // A computed branch: the number of the label chosen (1 to the number of labels), or 0 when
  // the value names none.
  int branch(std::string_view text);

 private:
  void status_check(std::int32_t status);
  // TESTIF of the given form (0 a labelled jump, 1 a labelled call, 2 a condition alone).
  bool testif(std::int16_t form, std::string_view text);

  runtime::CourseSurface rt_;
};

}  // namespace course
