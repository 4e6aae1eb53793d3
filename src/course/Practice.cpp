// The practice loop: one section question by question, each answer marked at once, then the
// question's explanation, and the section report at the end.
#include "course/Practice.h"

#include "course/Explanations.h"
#include "course/OneQuestionForm.h"
#include "course/ScoreReport.h"
#include "course/Sections.h"
#include "form/TestForm.h"

namespace course {

namespace {

constexpr std::string_view kClearFeedbackRows[] = {
    R"(20,1,14,0,H,75," ")",
    R"(21,1,14,0,H,75," ")",
};
enum class PracticeStep { kQuestion, kRetry, kExplanation, kEndOfSection, kLeave };

constexpr std::string_view kLetterAToE = R"(S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")";

// Label IMED46.
void explain_practice_item(Context& course) {
  if (course.test("SECT,=,2,|,SECT,=,5")) {
    course.run("SETMOD", "3");
    course.run("DELAYS", "1");
    explain_verbal(course);
  } else if (course.test("SECT,=,1")) {
    explain_section_i(course);
  } else if (course.test("SECT,=,4")) {
    explain_section_v(course);
  } else {
    course.run("SETMOD", "3");
    course.run("DELAYS", "1");
    course.run("CLRSCR", "7");
    if (course.test("SECT,=,3")) {
      explain_section_iii(course);
    } else {
      explain_section_vii(course);
    }
  }
}

// ENTER: the next question, or the section report after the last.
PracticeStep next_question(Context& course) {
  course.run("INCNUM", "ITEM");
  return course.jump_if("IMED10,ITEM,<=,MAXITM") ? PracticeStep::kQuestion
                                                 : PracticeStep::kEndOfSection;
}

PracticeStep next_step_prompt(Context& course) {
  // An explanation that waited itself and was closed with ENTER (which leaves the answer S
  // empty) has had the ENTER that goes on: every question then takes the same keys.
  if (course.test("S,=,NULL")) return next_question(course);
  for (;;) {
    if (course.test("SECT,=,1,|,SECT,=,4")) {
      course.run("DSPLAY", R"(23,1,1,0,H,1,"  Press ENTER or a new question number.")");
      course.input("GETKEY", "S,Y,7,0,U,Y");
    } else if (course.test("SECT,=,2,|,SECT,=,5")) {
      course.run(
          "DSPLAY",
          R"(22,4,4,7,H,1,"Press ENTER or press a question number to jump to a different question.")");
      course.run("DSPLAY", R"(23,3,4,7,H,1,"                                       ")");
      course.input("GETKEY", "S,Y,4,7,U,Y");
    } else {
      course.run(
          "DSPLAY",
          R"(22,1,4,7,H,1,"Press ENTER to continue, or a question number to jump to a different question.")");
      course.run("DSPLAY", R"(23,0,4,7,H,1,"                                        ")");
      course.input("GETKEY", "S,Y,4,7,U,Y");
    }
    if (course.jump_if("IMED1E,JUMP,=,1")) return PracticeStep::kLeave;
    if (course.test("S,!=,NULL")) {
      course.run("SETNUM", "ITEM,X");
      course.run("STRNUM", "ITEM,S");
      if (course.jump_if("IMED10,ITEM,>,0,&,ITEM,<=,MAXITM")) return PracticeStep::kQuestion;
      course.run("SETNUM", "X,ITEM");
      course.rt().beep();
      continue;
    }
    return next_question(course);
  }
}

void report_practice_section(Context& course) {
  const int section = course.branch("SECT,IMED76,IMED77,IMED78,IMED79,IMED80,IMED81");
  if (section == 0) return;
  set_up_section(course, section);
  course.run("SETSTR", section_texts(section).practice_title);
  section_report(course);
}

PracticeStep feedback_prompt(Context& course) {
  for (;;) {
    course.input("GETKEY", "S1,Y,3,0,U,Y");
    if (course.jump_if("IMED1E,JUMP,=,1")) return PracticeStep::kLeave;
    if (course.jump_if("IMED46,S1,=,NULL")) return PracticeStep::kExplanation;
    if (course.jump_if(R"(IMED30,S1,=," ")")) return PracticeStep::kRetry;
    course.run("SETNUM", "ITEM,X");
    course.run("STRNUM", "ITEM,S1");
    if (course.jump_if("IMED10,ITEM,>,0,&,ITEM,<=,MAXITM")) return PracticeStep::kQuestion;
    course.rt().beep();
    course.run("SETNUM", "X,ITEM");
  }
}

// Label IMED15, and IMED45 for a correct answer.
PracticeStep mark_answer(Context& course) {
  course.run("SUBSTR", "KEY,KEYSTR,ITEM,ITEM");
  // The fourth field is not used: the response is stored at position ITEM.
  course.run("PUTSTR", "TEMPAR,S,ITEM,ITEM");
  if (course.jump_if("IMED45,S,=,KEY")) {
    course.run("DSPLAY",
               R"(12,5,14,0,H,1,"Correct.                                              ")");
    course.run("DELAYS", "2");
    return PracticeStep::kExplanation;
  }
  for (std::string_view row : kClearFeedbackRows) course.run("DSPLAY", row);
  course.run("DSPLAY", "20,10,14,0,H,1,712");
  return feedback_prompt(course);
}

// Label IMED30.
PracticeStep retry_answer(Context& course) {
  for (std::string_view row : kClearFeedbackRows) course.run("DSPLAY", row);
  course.run("DSPLAY", R"(20,10,14,0,H,1,"Enter your new response, A, B, C, D, or E.")");
  for (;;) {
    course.input("GETKEY", "S,Y,7,0,U,Y");
    if (course.jump_if("IMED1E,JUMP,=,1")) return PracticeStep::kLeave;
    // Marked again on the same form: the first answer's bubble stays filled.
    if (course.test(kLetterAToE)) return mark_answer(course);
    course.rt().beep();
  }
}

// Tells the progress which question the form is on.
void tell_item_reached(Context& course) {
  const auto section = course.rt().number("SECT");
  const auto item = course.rt().number("ITEM");
  if (section && item && *section >= 1 && *section <= form::kSectionCount)
    course.rt().progress().item_reached(form::section(*section).name, *item);
}

}  // namespace

// The practice loop; its question step is label IMED10.
void practice_loop(Context& course) {
  course.run("SETSTR", R"(TEMPAR,"                                      ")");
  PracticeStep step = PracticeStep::kQuestion;
  for (;;) {
    switch (step) {
      case PracticeStep::kQuestion:
        tell_item_reached(course);
        one_question_form(course);
        step = course.jump_if("IMED1E,JUMP,=,1") ? PracticeStep::kLeave : mark_answer(course);
        break;
      case PracticeStep::kRetry:
        step = retry_answer(course);
        break;
      case PracticeStep::kExplanation:
        explain_practice_item(course);
        step = next_step_prompt(course);
        break;
      case PracticeStep::kEndOfSection:
        report_practice_section(course);
        return;
      case PracticeStep::kLeave:
        return;
    }
  }
}

}  // namespace course
