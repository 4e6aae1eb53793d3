// The course's variables, its title, the four menus and the way out.
#include "course/Menus.h"

#include "course/Analysis.h"
#include "course/AnswerSheet.h"
#include "course/ExplanationLoops.h"
#include "course/Practice.h"
#include "course/ScoreReport.h"
#include "course/Sections.h"

namespace course {

namespace {

constexpr std::string_view kNumericDeclarations[] = {
    "-32000,32000,GRFROW,GRFCOL,SW3,SW6,ROW,COL,X,JUMP,REMAIN,MAXITM,KEYFRA",
    "-32000,32000,BOXROW,BOXCOL,QUEST,CIRROW,CIRCOL,ABCDE,OMIT,BEEPED,C",
    "-32000,32000,ITEM,FRANUM,INTANS,N,TIMESW,RIGHT,WRONG,QSUB1,QSUB2,QSUB3",
    "-32000,32000,QANRIT,VERRIT,ANARIT,SECT,VSUB1,VSUB2,VSUB3,VSUB4,ASUB1,ASUB2",
};
constexpr std::string_view kStringDeclarations[] = {
    "4,DUM2,DUM3,S,KEY,NULL,MODE,S2",
    "47,STIME,TIME,KEYSTR,TEMPAR",
    "80,S1,QNUM,XMIN,DUMMY,TITLE",
    "200,RESPAR",
};
constexpr std::int16_t kMaxSymbols = 100;
constexpr std::int16_t kStringPoolBytes = 2000;

constexpr Statement kTitle[] = {
    {"SETMOD", "3"},
    {"DELAYS", "1"},
    {"DSPLAY", R"(1,15,12,0,H,1,"Practicing to Take the VUR General Test - No. 4")"},
};

// Label MAN500.
[[noreturn]] void leave(Context& course) { course.rt().shutdown("1"); }

// Label MAN015.
void practice_menu(Context& course) {
  for (;;) {
    show_title(course);
    course.run("SETSTR", R"(MODE,"P")");
    course.run("DSPLAY", "6,5,6,0,H,14,704");
    course.input("INPRSP", "1,0,6,SECT,Y,7,0,Y");
    if (course.jump_if("MAN010,SECT,=,0")) return;
    set_up_section(course, course.branch("SECT,Q1INIT,V1INIT,A1INIT,Q2INIT,V2INIT,A2INIT"));
    course.run("INCNUM", "ITEM");
    practice_loop(course);
  }
}

// Label MAN300.
void explanation_menu(Context& course) {
  for (;;) {
    show_title(course);
    course.run("DSPLAY", "6,6,6,0,H,14,701");
    course.input("INPRSP", "1,0,6,SECT,Y,7,0,Y");
    if (course.jump_if("MAN050,SECT,=,0")) return;
    const int section = course.branch("SECT,QUAN1,VERB1,ANAL1,QUAN2,VERB2,ANAL2");
    if (section != 0) explanation_loop(course, section);
  }
}

// Label MAN050.
void after_test_menu(Context& course) {
  for (;;) {
    show_title(course);
    course.run("DSPLAY", "6,5,6,0,H,14,702");
    course.input("INPRSP", "1,0,3,X,Y,7,0,Y");
    if (course.jump_if("MAN010,X,=,0")) return;
    switch (course.branch("X,MAN100,MAN200,MAN300")) {
      case 2:
        analysis(course);
        break;
      case 3:
        explanation_menu(course);
        break;
      default:
        score_report(course);
        break;
    }
  }
}

}  // namespace

void show_title(Context& course) {
  course.run_all(kTitle);
  course.run("DSPLAY", "2,30,7,0,H,1,\"" + form_title() + '"');
}

void declare_variables(Context& course) {
  const runtime::StatementOptions options{.maxsyms = kMaxSymbols, .strsize = kStringPoolBytes};
  for (std::string_view text : kNumericDeclarations) course.rt().execute("DCLNUM", text, options);
  for (std::string_view text : kStringDeclarations) course.rt().execute("DCLSTR", text, options);
}

// Label MAN010.
void main_menu(Context& course) {
  for (;;) {
    show_title(course);
    course.run("DSPLAY", "4,5,6,0,H,14,703");
    course.input("INPRSP", "1,0,2,X,Y,7,0,Y");
    if (course.jump_if("MAN500,X,=,0")) leave(course);
    if (course.branch("X,MAN015,MAN020") == 2) {
      test_sequence(course);
      after_test_menu(course);
      course.rt().progress().review_ended();
    } else {
      practice_menu(course);
    }
  }
}

}  // namespace course
