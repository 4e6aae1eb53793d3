// The one-question answer form of practice mode: the item alone in the first place of a page.
#include "course/OneQuestionForm.h"

#include "course/Letters.h"

namespace course {

namespace {

constexpr Statement kFormHeading[] = {
    {"SETMOD", "6"},
    {"DELAYS", "1"},
    {"DSPLAY", "1,30,7,0,H,1,TITLE"},
    {"DSPLAY", R"(2,1,7,0,H,1,"Simulated Answer Sheet:  Answer from questions in book.")"},
    {"NUMSTR", "QNUM,ITEM"},
    {"DSPLAY", "5,3,7,0,H,1,QNUM"},
    {"DSPLAY", R"(5,7,7,0,H,1,"A")"},
    {"CIRCLE", "43,59,14,7"},
    {"DSPLAY", R"(5,11,7,0,H,1,"B")"},
    {"CIRCLE", "43,91,14,7"},
    {"DSPLAY", R"(5,15,7,0,H,1,"C")"},
    {"CIRCLE", "43,123,14,7"},
    {"DSPLAY", R"(5,19,7,0,H,1,"D")"},
    {"CIRCLE", "43,155,14,7"},
    {"DSPLAY", R"(5,23,7,0,H,1,"E")"},
    {"CIRCLE", "43,187,14,7"},
    {"DSPLAY", "20,4,7,0,H,1,713"},
    {"BOXCEL", "5,3,2,7"},
};

constexpr Statement kFillChosenBubble[] = {
    {"COMPUT", "COL,3,4,INTANS,*,+"},
    {"COMPUT", "CIRCOL,59,32,INTANS,1,-,*,+"},
    {"DSPLAY", R"(5,COL,7,0,H,1," ")"},
    {"FILLRG", "43,CIRCOL,7"},
};

}  // namespace

void one_question_form(Context& course) {
  course.run_all(kFormHeading);
  for (;;) {
    course.run("SETNUM", "0,ABCDE");
    course.run("SETNUM", "24,GRFCOL");
    bool caret_home = false;
    while (!caret_home) {
      course.run("GRTEXT", R"("^",49,GRFCOL,X,7)");
      course.input("GETKEY", "S,Y,7,0,U,Y");
      if (course.jump_if("PRT100,JUMP,=,1")) return;
      if (course.jump_if(R"(PRT026,S,=," ")")) {
        course.run("GRTEXT", R"("^",49,GRFCOL,X,0)");
        if (course.jump_if("PRT020,ABCDE,=,5")) {
          caret_home = true;
        } else {
          course.run("INCNUM", "ABCDE");
          course.run("COMPUT", "GRFCOL,3,4,ABCDE,*,+,8,*");
        }
        continue;
      }
      const bool letter =
          course.jump_if(R"(PRT024,S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")");
      if (!letter && !course.jump_if("PRT023,S,=,NULL,&,ABCDE,>,0")) {
        course.rt().beep();
        continue;
      }
      if (!letter) letter_under_caret(course);
      letter_to_number(course);
      course.run_all(kFillChosenBubble);
      return;
    }
  }
}

}  // namespace course
