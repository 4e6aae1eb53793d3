// Explanations of section V: one page in graphics mode 4, three of them with a diagram. The
// callers wait for the user.
#include "course/Diagrams.h"
#include "course/Explanations.h"

namespace course {

void explain_section_v(Context& course) {
  course.run("SETMOD", "4");
  course.run("DELAYS", "1");
  course.run("COMPUT", "FRANUM,339,ITEM,+");
  course.run("DSPLAY", "1,1,3,0,H,2,FRANUM");
  course.run("SETSTR", "S1,S");
  if (course.call_if(kShowResponseInTestMode)) show_quantitative_response(course);
  if (course.jump_if("QAN710,ITEM,=,8")) {
    course.run_all(diagram_of_frame(347));
  } else if (course.jump_if("QAN720,ITEM,=,30")) {
    course.run_all(diagram_of_frame(369));
  } else if (course.jump_if("QAN730,ITEM,=,12")) {
    course.run_all(diagram_of_frame(351));
  }
}

}  // namespace course
