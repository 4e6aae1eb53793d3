#pragma once
#include "course/Context.h"
#include "form/TestRecord.h"

namespace course {

// Runs the practice-test course on a started run time: declares the course variables and shows
// the main menu until the user leaves. Every way out is shutdown's runtime::ExitRequest.
[[noreturn]] void run(runtime::Runtime& rt);

// The practice-test course on a started run time, for running one routine of a screen alone:
// each routine works on the course variables, which live in the run time's variable table.
class Course {
 public:
  explicit Course(runtime::Runtime& rt) : context_(rt) {}

  void declare_variables();
  // Sections numbered 1 to 6, as the menus number them.
  void set_up_section(int section);
  void read_back_section(int section);
  void timer_step(int section_seconds);
  void section_report();
  void score_report();
  void analysis();
  void explanation_loop(int section);
  void explain_section_i();
  void explain_section_v();
  void explain_verbal();
  void explain_section_iii();
  void explain_section_vii();
  // The results of a finished timed test, for the machine's progress sink.
  form::TestRecord test_record();

 private:
  Context context_;
};

}  // namespace course
