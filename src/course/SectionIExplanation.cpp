// Explanations of section I: one or two pages in graphics mode 4, some with a diagram.
#include "course/Diagrams.h"
#include "course/Explanations.h"

namespace course {

namespace {

// Each threshold an item reaches moves its first frame one further, past a second page.
constexpr std::string_view kFrameThresholds[] = {
    "QAN205,ITEM,<,6",
    "QAN205,ITEM,<,9",
    "QAN205,ITEM,<,12",
    "QAN205,ITEM,<,16",
    "QAN205,ITEM,<,20",
    "QAN205,ITEM,<,24",
    "QAN205,ITEM,<,28",
    "QAN205,ITEM,<,29",
};

constexpr Statement kGraphicsMode[] = {{"SETMOD", "4"}, {"DELAYS", "1"}};

enum class PageOneWait { kNone, kLine, kEnter };

}  // namespace

void explain_section_i(Context& course) {
  course.run_all(kGraphicsMode);
  course.run("SETNUM", "ITEM,FRANUM");
  for (std::string_view threshold : kFrameThresholds) {
    if (course.jump_if(threshold)) break;
    course.run("INCNUM", "FRANUM");
  }
  // The page waits read lines into S: the response is kept for the line under each page.
  course.run("SETSTR", "S1,S");
  for (;;) {
    course.run("DSPLAY", "1,1,3,0,H,2,FRANUM");
    if (course.call_if(kShowResponseInTestMode)) show_quantitative_response(course);
    PageOneWait wait = PageOneWait::kNone;
    if (course.jump_if("QAN210,ITEM,=,5,|,ITEM,=,27,|,ITEM,=,28,|,ITEM,=,8")) {
      wait = PageOneWait::kLine;
    } else if (course.jump_if("QAN215,ITEM,=,15,|,ITEM,=,23,|,ITEM,=,11")) {
      wait = PageOneWait::kEnter;
    } else if (course.jump_if("QAN220,ITEM,=,12")) {
      course.run_all(diagram_of_frame(15));
    } else if (course.jump_if("QAN230,ITEM,=,14")) {
      course.run_all(diagram_of_frame(17));
    } else if (course.jump_if("QAN250,ITEM,=,29")) {
      course.run_all(diagram_of_frame(37));
    } else if (course.jump_if("QAN240,ITEM,=,19")) {
      course.run_all(diagram_of_frame(23));
      wait = PageOneWait::kLine;
    }
    if (wait == PageOneWait::kNone) {
      if (course.test(R"(MODE,=,"T")")) {
        course.run("DSPLAY", R"(23,28,1,0,H,1,"Press ENTER.")");
        course.input("WAITKY", "0,X,Y");
      }
      return;
    }
    // Two pages: ENTER on page 1 (after a typed line) closes the explanation at once.
    if (wait == PageOneWait::kLine) {
      course.input("GETKEY", "S,Y,7,0,U,Y");
      if (course.jump_if("QAN350,JUMP,=,1") || course.jump_if("QAN350,S,=,NULL")) return;
    } else {
      course.input("WAITKY", "0,X,Y");
      if (course.jump_if("QAN350,JUMP,=,1")) return;
    }
    course.run("INCNUM", "FRANUM");
    course.run_all(kGraphicsMode);
    course.run("DSPLAY", "1,1,3,0,H,2,FRANUM");
    if (course.call_if(kShowResponseInTestMode)) show_quantitative_response(course);
    if (course.test("ITEM,=,19")) course.run_all(diagram_of_frame(24));
    course.run("DSPLAY", R"(22,1,1,0,H,1,"Press space bar to back up, or ENTER.")");
    course.input("GETKEY", "S,Y,7,0,U,Y");
    if (course.jump_if("QAN350,JUMP,=,1") || course.jump_if("QAN350,S,=,NULL")) return;
    // Any other line backs up to page 1.
    course.run_all(kGraphicsMode);
    course.run("DECNUM", "FRANUM");
  }
}

}  // namespace course
