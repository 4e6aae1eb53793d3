// The practice loop: one section question by question, each answer marked at once, then the
// question's explanation, and the section report at the end.
#include "course/Course.h"
#include "course/Sections.h"

namespace course {

namespace {

constexpr std::string_view kClearFeedbackRows[] = {
    R"(20,1,14,0,H,75," ")",
    R"(21,1,14,0,H,75," ")",
};
constexpr std::string_view kLetterAToE = R"(S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")";

}  // namespace

// The practice loop; its question step is label IMED10.
void Course::practice_loop() {
  run("SETSTR", R"(TEMPAR,"                                      ")");
  PracticeStep step = PracticeStep::kQuestion;
  for (;;) {
    switch (step) {
      case PracticeStep::kQuestion:
        one_question_form();
        step = jump_if("IMED1E,JUMP,=,1") ? PracticeStep::kLeave : mark_answer();
        break;
      case PracticeStep::kRetry:
        step = retry_answer();
        break;
      case PracticeStep::kExplanation:
        explain_practice_item();
        step = next_step_prompt();
        break;
      case PracticeStep::kEndOfSection:
        report_practice_section();
        return;
      case PracticeStep::kLeave:
        return;
    }
  }
}

// Label IMED15, and IMED45 for a correct answer.
Course::PracticeStep Course::mark_answer() {
  run("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
  // The fourth field is not used: the response is stored at position ITEM.
  run("PUTSTR", "TEMPAR,S,ITEM,ITEM");
  if (jump_if("IMED45,S,=,KEY")) {
    run("DSPLAY", R"(12,5,14,0,H,1,"Correct.                                              ")");
    run("DELAYS", "2");
    return PracticeStep::kExplanation;
  }
  for (std::string_view row : kClearFeedbackRows) run("DSPLAY", row);
  run("DSPLAY", "20,10,14,0,H,1,712");
  return feedback_prompt();
}

Course::PracticeStep Course::feedback_prompt() {
  for (;;) {
    input("GETKEY", "S1,Y,3,0,U,Y");
    if (jump_if("IMED1E,JUMP,=,1")) return PracticeStep::kLeave;
    if (jump_if("IMED46,S1,=,NULL")) return PracticeStep::kExplanation;
    if (jump_if(R"(IMED30,S1,=," ")")) return PracticeStep::kRetry;
    run("SETNUM", "ITEM,X");
    run("STRNUM", "ITEM,S1");
    if (jump_if("IMED10,ITEM,>,0,&,ITEM,<=,MAXITM")) return PracticeStep::kQuestion;
    rt_.beep();
    run("SETNUM", "X,ITEM");
  }
}

// Label IMED30.
Course::PracticeStep Course::retry_answer() {
  for (std::string_view row : kClearFeedbackRows) run("DSPLAY", row);
  run("DSPLAY", R"(20,10,14,0,H,1,"Enter your new response, A, B, C, D, or E.")");
  for (;;) {
    input("GETKEY", "S,Y,7,0,U,Y");
    if (jump_if("IMED1E,JUMP,=,1")) return PracticeStep::kLeave;
    // Marked again on the same form: the first answer's bubble stays filled.
    if (test(kLetterAToE)) return mark_answer();
    rt_.beep();
  }
}

// Label IMED46.
void Course::explain_practice_item() {
  if (test("SECT,=,2,|,SECT,=,5")) {
    run("SETMOD", "3");
    run("DELAYS", "1");
    explain_verbal();
  } else if (test("SECT,=,1")) {
    explain_section_i();
  } else if (test("SECT,=,4")) {
    explain_section_v();
  } else {
    run("SETMOD", "3");
    run("DELAYS", "1");
    run("CLRSCR", "7");
    if (test("SECT,=,3")) {
      explain_section_iii();
    } else {
      explain_section_vii();
    }
  }
}

Course::PracticeStep Course::next_step_prompt() {
  for (;;) {
    if (test("SECT,=,1,|,SECT,=,4")) {
      run("DSPLAY", R"(23,1,1,0,H,1,"  Press ENTER or a new question number.")");
      input("GETKEY", "S,Y,7,0,U,Y");
    } else if (test("SECT,=,2,|,SECT,=,5")) {
      run("DSPLAY",
          R"(22,4,4,7,H,1,"Press ENTER or press a question number to jump to a different question.")");
      run("DSPLAY", R"(23,3,4,7,H,1,"                                       ")");
      input("GETKEY", "S,Y,4,7,U,Y");
    } else {
      run("DSPLAY",
          R"(22,1,4,7,H,1,"Press ENTER to continue, or a question number to jump to a different question.")");
      run("DSPLAY", R"(23,0,4,7,H,1,"                                        ")");
      input("GETKEY", "S,Y,4,7,U,Y");
    }
    if (jump_if("IMED1E,JUMP,=,1")) return PracticeStep::kLeave;
    if (test("S,!=,NULL")) {
      run("SETNUM", "ITEM,X");
      run("STRNUM", "ITEM,S");
      if (jump_if("IMED10,ITEM,>,0,&,ITEM,<=,MAXITM")) return PracticeStep::kQuestion;
      run("SETNUM", "X,ITEM");
      rt_.beep();
      continue;
    }
    run("INCNUM", "ITEM");
    return jump_if("IMED10,ITEM,<=,MAXITM") ? PracticeStep::kQuestion : PracticeStep::kEndOfSection;
  }
}

void Course::report_practice_section() {
  const int section = branch("SECT,IMED76,IMED77,IMED78,IMED79,IMED80,IMED81");
  const SectionTexts* texts = section_texts(section);
  if (texts == nullptr) return;
  set_up_section(section);
  run("SETSTR", texts->practice_title);
  section_report();
}

}  // namespace course
