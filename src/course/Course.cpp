#include "course/Course.h"

#include "course/Analysis.h"
#include "course/ExplanationLoops.h"
#include "course/Explanations.h"
#include "course/Menus.h"
#include "course/Results.h"
#include "course/ScoreReport.h"
#include "course/Sections.h"
#include "course/Timer.h"

namespace course {

void run(runtime::Runtime& rt) {
  Context course(rt);
  declare_variables(course);
  main_menu(course);
}

void Course::declare_variables() { course::declare_variables(context_); }
void Course::set_up_section(int section) { course::set_up_section(context_, section); }
void Course::read_back_section(int section) { course::read_back_section(context_, section); }
void Course::timer_step(int section_seconds) { course::timer_step(context_, section_seconds); }
void Course::section_report() { course::section_report(context_); }
void Course::score_report() { course::score_report(context_); }
void Course::analysis() { course::analysis(context_); }
void Course::explanation_loop(int section) { course::explanation_loop(context_, section); }
void Course::explain_section_i() { course::explain_section_i(context_); }
void Course::explain_section_v() { course::explain_section_v(context_); }
void Course::explain_verbal() { course::explain_verbal(context_); }
void Course::explain_section_iii() { course::explain_section_iii(context_); }
void Course::explain_section_vii() { course::explain_section_vii(context_); }
form::TestRecord Course::test_record() { return course::test_record(context_); }

}  // namespace course
