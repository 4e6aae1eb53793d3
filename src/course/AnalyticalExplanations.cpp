// Explanations of the analytical sections III and VII: a frame in a blue box, and for some
// items a dialogue in which the user names a wrong answer choice to read why it is wrong.
#include "course/Explanations.h"
#include "course/Letters.h"

namespace course {

namespace {

// A step of the first-frame computation: when the test holds the frame is found, otherwise
// the statement moves it past the answer-choice frames of the items before.
struct FrameStep {
  std::string_view stop_test;
  Statement otherwise;
};

constexpr FrameStep kSectionVIISteps[] = {
    {"A2D705,ITEM,<,6", {"COMPUT", "FRANUM,FRANUM,4,+"}},
    {"A2D705,ITEM,<,7", {"COMPUT", "FRANUM,FRANUM,4,+"}},
    {"A2D705,ITEM,<,8", {"COMPUT", "FRANUM,FRANUM,4,+"}},
    {"A2D705,ITEM,<,11", {"COMPUT", "FRANUM,FRANUM,4,+"}},
    {"A2D705,ITEM,<,15", {"INCNUM", "FRANUM"}},
    {"A2D705,ITEM,<,16", {"COMPUT", "FRANUM,FRANUM,4,+"}},
    {"A2D705,ITEM,<,21", {"COMPUT", "FRANUM,FRANUM,2,+"}},
    {"A2D705,ITEM,<,22", {"COMPUT", "FRANUM,FRANUM,2,+"}},
    {"A2D705,ITEM,<,24", {"COMPUT", "FRANUM,FRANUM,4,+"}},
    {"A2D705,ITEM,<,25", {"COMPUT", "FRANUM,FRANUM,4,+"}},
};

void first_frame_of_section_iii(Context& course) {
  course.run("COMPUT", "FRANUM,ITEM,269,+");
  if (course.jump_if("A1D205,ITEM,<=,7")) return;
  course.run("COMPUT", "FRANUM,FRANUM,4,+");
  if (course.jump_if("A1D205,ITEM,<,9")) return;
  if (course.test("ITEM,<=,11")) {
    course.run("COMPUT", "FRANUM,FRANUM,4,ITEM,8,-,*,+");
  } else {
    course.run("COMPUT", "FRANUM,FRANUM,12,+");
  }
  if (course.jump_if("A1D205,ITEM,<,17")) return;
  course.run("COMPUT", "FRANUM,FRANUM,4,+");
  if (course.jump_if("A1D205,ITEM,<,25")) return;
  course.run("COMPUT", "FRANUM,FRANUM,4,+");
}

void first_frame_of_section_vii(Context& course) {
  course.run("COMPUT", "FRANUM,609,ITEM,+");
  for (const FrameStep& step : kSectionVIISteps) {
    if (course.jump_if(step.stop_test)) return;
    course.run(step.otherwise.mnemonic, step.otherwise.text);
  }
}

void show_frame_in_blue_box(Context& course, std::string_view frame_display) {
  course.run("TXTBOX", "1,2,21,77,1");
  course.run("DSPLAY", frame_display);
  if (course.call_if(kShowResponseInTestMode)) show_response(course);
}

void show_first_analytical_frame(Context& course, void (*first_frame)(Context&)) {
  course.run("TXTBOX", "1,2,21,77,1");
  first_frame(course);
  course.run("DSPLAY", "2,3,7,1,H,12,FRANUM");
  course.run("SETSTR", "S1,S");
  if (course.call_if(kShowResponseInTestMode)) show_response(course);
}

void choice_dialogue(Context& course) {
  for (;;) {
    course.run("DSPLAY", R"(23,50,4,7,H,12," ")");
    course.input("GETKEY", "S,Y,0,7,U,Y");
    if (course.jump_if("ABCEND,JUMP,=,1,|,S,=,NULL")) return;
    if (!course.jump_if(R"(ABC200,S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")")) {
      course.rt().beep();
      continue;
    }
    letter_to_number(course);
    course.run("SETNUM", "INTANS,X");
    course.run("SETSTR", "S,KEY");
    letter_to_number(course);
    // The wrong choices' frames follow the item's first frame in letter order.
    if (course.test("INTANS,<,X")) {
      course.run("COMPUT", "SW6,FRANUM,X,+,1,-");
      return;
    }
    // The correct letter is refused, except for item 21 of section VII.
    if (course.test("INTANS,=,X,&,ITEM,!=,21") ||
        course.test("INTANS,=,X,&,ITEM,=,21,&,SECT,!=,6")) {
      course.rt().beep();
      continue;
    }
    course.run("COMPUT", "SW6,FRANUM,X,+");
    return;
  }
}

}  // namespace

void explain_section_iii(Context& course) {
  show_first_analytical_frame(course, &first_frame_of_section_iii);
  if (!course.jump_if("A1D207,ITEM,>,6,&,ITEM,<,11,|,ITEM,=,16,|,ITEM,=,24,|,ITEM,=,25")) return;
  choice_dialogue(course);
  if (course.jump_if("A1DE,JUMP,=,1,|,S,=,NULL")) return;
  show_frame_in_blue_box(course, "2,3,7,1,H,12,SW6");
}

void explain_section_vii(Context& course) {
  show_first_analytical_frame(course, &first_frame_of_section_vii);
  if (!course.jump_if("A2D715,ITEM,>,4,&,ITEM,<,8,|,ITEM,=,10") &&
      !course.jump_if("A2D715,ITEM,>,13,&,ITEM,<,16") &&
      !course.jump_if("A2D715,ITEM,>,19,&,ITEM,!=,22")) {
    return;
  }
  choice_dialogue(course);
  if (course.jump_if("A2DE,JUMP,=,1,|,S,=,NULL")) return;
  // Items 14, 20 and 21 have room for fewer than four answer-choice frames (14: one; 20, 21:
  // two), so the frame a letter would name could belong to the next items: for them any
  // letter shows the item's first choice frame, and the space bar pages on to its second.
  const bool short_choice_room = course.test("ITEM,=,14,|,ITEM,=,20,|,ITEM,=,21");
  if (short_choice_room) course.run("COMPUT", "SW6,FRANUM,1,+");
  if (!course.jump_if("A2D720,ITEM,!=,20,&,ITEM,!=,21")) {
    show_frame_in_blue_box(course, "2,3,7,1,H,12,SW6");
    course.input("GETKEY", "S,Y,0,7,U,Y");
    if (course.jump_if("A2DE,JUMP,=,1,|,S,=,NULL")) return;
    if (course.test(R"(S,=," ")")) {
      course.run("COMPUT", "SW6,FRANUM,2,+");
    } else {
      course.run("COMPUT", "SW6,FRANUM,1,+");
    }
  }
  show_frame_in_blue_box(course, "2,3,7,1,H,12,SW6");
}

}  // namespace course
