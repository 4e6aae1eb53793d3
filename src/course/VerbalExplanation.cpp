// Explanations of the verbal sections II and VI: the question's explanation in a blue box, the
// explanation of the answer chosen (test mode) and then of the correct answer in a lower box.
#include "course/Explanations.h"
#include "course/Letters.h"

namespace course {

namespace {

constexpr Statement kTallLayout[] = {
    {"SETMOD", "3"},
    {"DELAYS", "1"},
    {"TXTBOX", "0,4,18,75,1"},
    {"TXTBOX", "19,3,23,76,7"},
    {"DSPLAY", R"(0,3,6,6,V,19," ")"},
    {"DSPLAY", R"(0,76,6,6,V,19," ")"},
};
constexpr Statement kStandardBars[] = {
    {"DSPLAY", R"(0,3,6,6,V,13," ")"},
    {"DSPLAY", R"(0,76,6,6,V,13," ")"},
    {"DSPLAY", R"(0,3,6,6,H,74," ")"},
    {"DSPLAY", R"(12,3,6,6,H,74," ")"},
};
constexpr Statement kWideLayoutBoxes[] = {
    {"SETMOD", "3"},
    {"DELAYS", "1"},
    {"TXTBOX", "1,4,11,75,1"},
    {"TXTBOX", "14,3,23,76,7"},
};
constexpr Statement kStandardLayoutBoxes[] = {
    {"TXTBOX", "1,4,11,75,1"},
    {"TXTBOX", "12,0,13,79,0"},
    {"TXTBOX", "14,3,23,76,7"},
};

// Conditions are read left to right: items 19 and 23 (and 20 and 24) of section II only.
constexpr std::string_view kTall = "ITEM,=,19,|,ITEM,=,23,&,SECT,=,2";
constexpr std::string_view kWide = "ITEM,=,20,|,ITEM,=,24,&,SECT,=,2";

}  // namespace

void explain_verbal(Context& course) {
  if (course.test("SECT,=,2")) {
    course.run("COMPUT", "FRANUM,40,ITEM,1,-,6,*,+");
  } else {
    course.run("COMPUT", "FRANUM,ITEM,1,-,6,*,381,+");
  }
  const bool tall = course.test(kTall);
  if (tall) {
    course.run_all(kTallLayout);
  } else {
    course.run_all(course.test(kWide) ? std::span<const Statement>(kWideLayoutBoxes)
                                      : std::span<const Statement>(kStandardLayoutBoxes));
    course.run_all(kStandardBars);
  }
  if (course.test(kTall) || course.test("ITEM,=,26,&,SECT,=,5")) {
    course.run("DSPLAY", "1,5,7,1,H,12,FRANUM");
  } else {
    course.run("DSPLAY", "2,5,7,1,H,12,FRANUM");
  }
  course.run("SETSTR", "S1,S");
  if (!course.jump_if(R"(VER285,S,=," ",|,MODE,=,"P")")) {
    letter_to_number(course);
    course.run("COMPUT", "SW6,FRANUM,INTANS,+");
    course.run("DSPLAY", tall ? "20,5,0,7,H,1,SW6" : "15,5,0,7,H,1,SW6");
    course.run("DSPLAY", R"(22,40,4,7,H,1,"Press ENTER for the correct response.")");
    course.input("WAITKY", "0,X,Y");
    if (course.jump_if("V1DEND,JUMP,=,1")) return;
  }
  course.run("SETSTR", "S,KEY");
  letter_to_number(course);
  course.run("COMPUT", "SW6,FRANUM,INTANS,+");
  if (tall) {
    course.run("TXTBOX", "19,3,23,76,7");
    course.run("DSPLAY", "20,5,0,7,H,1,SW6");
  } else {
    course.run("TXTBOX", "14,3,23,76,7");
    course.run("DSPLAY", "15,5,0,7,H,1,SW6");
  }
  if (course.call_if(kShowResponseInTestMode)) show_response(course);
}

}  // namespace course
