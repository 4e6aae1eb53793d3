/*
 * Shows the break screen, waits for a key and returns with JUMP cleared for the next section.
 */
#include "course/SectionBreak.h"

#include <string>

#include "course/Menus.h"
#include "course/Sections.h"

namespace course {

void section_break(Context& course, int next, int section_seconds) {
  show_title(course);
  course.run("DSPLAY", R"(6,5,14,0,H,1,"A BREAK HAS BEGUN.")");
  course.run(
      "DSPLAY",
      R"(8,5,7,0,H,1,"Rest as long as you like: the break is not counted in any section's time.")");
  // 1950 seconds read "32 minutes 30 seconds"; 1800 read just "30 minutes".
  std::string length = std::to_string(section_seconds / 60) + " minutes";
  if (section_seconds % 60 != 0) length += " " + std::to_string(section_seconds % 60) + " seconds";
  course.run("DSPLAY", "10,5,7,0,H,1,\"Next: " + section_title(next) + ", " + length + ".\"");
  course.run("DSPLAY", R"(12,5,6,0,H,1,"Press ENTER to start the next section.")");
  course.input("WAITKY", "0,X,Y");
  // The wait can set JUMP, which would otherwise still be set afterwards.
  course.run("SETNUM", "0,JUMP");
}

}  // namespace course
