// Explanations of section V: one page in graphics mode 4, three of them with a diagram. The
// callers wait for the user.
#include "course/Course.h"

namespace course {

namespace {

constexpr Statement kDiagram8[] = {
    {"DRLINE", "2,50,67,100,3,0"},
    {"DRLINE", "2,120,67,170,3,0"},
};
constexpr Statement kDiagram30[] = {
    {"DRLINE", "22,102,42,82,3,0"},
    {"DRLINE", "22,102,42,124,3,0"},
    {"DRLINE", "31,102,28,98,3,0"},
    {"DRLINE", "31,102,28,106,3,0"},
    {"RADICL", "18,28,2,3"},
    {"RADICL", "18,37,1,3"},
    {"RADICL", "20,9,1,3"},
    {"RADICL", "20,24,1,3"},
};
// Glyph 10 of the vector font, the triangle sign.
constexpr Statement kDiagram12[] = {{"GRTEXT", "10,6,35,U,3"}};

}  // namespace

void Course::explain_section_v() {
  run("SETMOD", "4");
  run("DELAYS", "1");
  run("COMPUT", "FRANUM,339,ITEM,+");
  run("DSPLAY", "1,1,3,0,H,2,FRANUM");
  if (jump_if("QAN710,ITEM,=,8")) {
    run_all(kDiagram8);
  } else if (jump_if("QAN720,ITEM,=,30")) {
    run_all(kDiagram30);
  } else if (jump_if("QAN730,ITEM,=,12")) {
    run_all(kDiagram12);
  }
}

}  // namespace course
