// Explanations of section V: one page in graphics mode 4, three of them with a diagram. The
// callers wait for the user.
#include "course/Course.h"
#include "course/Diagrams.h"

namespace course {

void Course::explain_section_v() {
  run("SETMOD", "4");
  run("DELAYS", "1");
  run("COMPUT", "FRANUM,339,ITEM,+");
  run("DSPLAY", "1,1,3,0,H,2,FRANUM");
  if (jump_if("QAN710,ITEM,=,8")) {
    run_all(diagram_of_frame(347));
  } else if (jump_if("QAN720,ITEM,=,30")) {
    run_all(diagram_of_frame(369));
  } else if (jump_if("QAN730,ITEM,=,12")) {
    run_all(diagram_of_frame(351));
  }
}

}  // namespace course
