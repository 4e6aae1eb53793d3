// Explanations of the verbal sections II and VI: the question's explanation in a blue box, the
// explanation of the answer chosen (test mode) and then of the correct answer in a lower box.
#include "course/Course.h"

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

void Course::explain_verbal() {
  if (test("SECT,=,2")) {
    run("COMPUT", "FRANUM,40,ITEM,1,-,6,*,+");
  } else {
    run("COMPUT", "FRANUM,ITEM,1,-,6,*,381,+");
  }
  const bool tall = test(kTall);
  if (tall) {
    run_all(kTallLayout);
  } else {
    run_all(test(kWide) ? std::span<const Statement>(kWideLayoutBoxes)
                        : std::span<const Statement>(kStandardLayoutBoxes));
    run_all(kStandardBars);
  }
  if (test(kTall) || test("ITEM,=,26,&,SECT,=,5")) {
    run("DSPLAY", "1,5,7,1,H,12,FRANUM");
  } else {
    run("DSPLAY", "2,5,7,1,H,12,FRANUM");
  }
  run("SETSTR", "S1,S");
  if (!jump_if(R"(VER285,S,=," ",|,MODE,=,"P")")) {
    letter_to_number();
    run("COMPUT", "SW6,FRANUM,INTANS,+");
    run("DSPLAY", tall ? "20,5,0,7,H,1,SW6" : "15,5,0,7,H,1,SW6");
    run("DSPLAY", R"(22,40,4,7,H,1,"Press ENTER for the correct response.")");
    input("WAITKY", "0,X,Y");
    if (jump_if("V1DEND,JUMP,=,1")) return;
  }
  run("SETSTR", "S,KEY");
  letter_to_number();
  run("COMPUT", "SW6,FRANUM,INTANS,+");
  if (tall) {
    run("TXTBOX", "19,3,23,76,7");
    run("DSPLAY", "20,5,0,7,H,1,SW6");
  } else {
    run("TXTBOX", "14,3,23,76,7");
    run("DSPLAY", "15,5,0,7,H,1,SW6");
  }
  if (call_if(R"(DISANS,MODE,!=,"P")")) show_response();
}

}  // namespace course
