// Explanations of the analytical sections III and VII: a frame in a blue box, and for some
// items a dialogue in which the user names a wrong answer choice to read why it is wrong.
#include "course/Course.h"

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

constexpr std::string_view kDisansCall = R"(DISANS,MODE,!=,"P")";

}  // namespace

void Course::first_frame_of_section_iii() {
  run("COMPUT", "FRANUM,ITEM,269,+");
  if (jump_if("A1D205,ITEM,<=,7")) return;
  run("COMPUT", "FRANUM,FRANUM,4,+");
  if (jump_if("A1D205,ITEM,<,9")) return;
  if (test("ITEM,<=,11")) {
    run("COMPUT", "FRANUM,FRANUM,4,ITEM,8,-,*,+");
  } else {
    run("COMPUT", "FRANUM,FRANUM,12,+");
  }
  if (jump_if("A1D205,ITEM,<,17")) return;
  run("COMPUT", "FRANUM,FRANUM,4,+");
  if (jump_if("A1D205,ITEM,<,25")) return;
  run("COMPUT", "FRANUM,FRANUM,4,+");
}

void Course::first_frame_of_section_vii() {
  run("COMPUT", "FRANUM,609,ITEM,+");
  for (const FrameStep& step : kSectionVIISteps) {
    if (jump_if(step.stop_test)) return;
    run(step.otherwise.mnemonic, step.otherwise.text);
  }
}

void Course::show_frame_in_blue_box(std::string_view frame_display) {
  run("TXTBOX", "1,2,21,77,1");
  run("DSPLAY", frame_display);
  if (call_if(kDisansCall)) show_response();
}

void Course::show_first_analytical_frame(void (Course::*first_frame)()) {
  run("TXTBOX", "1,2,21,77,1");
  (this->*first_frame)();
  run("DSPLAY", "2,3,7,1,H,12,FRANUM");
  run("SETSTR", "S1,S");
  if (call_if(kDisansCall)) show_response();
}

void Course::explain_section_iii() {
  show_first_analytical_frame(&Course::first_frame_of_section_iii);
  if (!jump_if("A1D207,ITEM,>,6,&,ITEM,<,11,|,ITEM,=,16,|,ITEM,=,24,|,ITEM,=,25")) return;
  choice_dialogue();
  if (jump_if("A1DE,JUMP,=,1,|,S,=,NULL")) return;
  show_frame_in_blue_box("2,3,7,1,H,12,SW6");
}

void Course::explain_section_vii() {
  show_first_analytical_frame(&Course::first_frame_of_section_vii);
  if (!jump_if("A2D715,ITEM,>,4,&,ITEM,<,8,|,ITEM,=,10") &&
      !jump_if("A2D715,ITEM,>,13,&,ITEM,<,16") && !jump_if("A2D715,ITEM,>,19,&,ITEM,!=,22")) {
    return;
  }
  choice_dialogue();
  if (jump_if("A2DE,JUMP,=,1,|,S,=,NULL")) return;
  // Items 14, 20 and 21 have room for fewer than four answer-choice frames (14: one; 20, 21:
  // two), so the frame a letter would name could belong to the next items: for them any
  // letter shows the item's first choice frame, and the space bar pages on to its second.
  const bool short_choice_room = test("ITEM,=,14,|,ITEM,=,20,|,ITEM,=,21");
  if (short_choice_room) run("COMPUT", "SW6,FRANUM,1,+");
  if (!jump_if("A2D720,ITEM,!=,20,&,ITEM,!=,21")) {
    show_frame_in_blue_box("2,3,7,1,H,12,SW6");
    input("GETKEY", "S,Y,0,7,U,Y");
    if (jump_if("A2DE,JUMP,=,1,|,S,=,NULL")) return;
    if (test(R"(S,=," ")")) {
      run("COMPUT", "SW6,FRANUM,2,+");
    } else {
      run("COMPUT", "SW6,FRANUM,1,+");
    }
  }
  show_frame_in_blue_box("2,3,7,1,H,12,SW6");
}

void Course::choice_dialogue() {
  for (;;) {
    run("DSPLAY", R"(23,50,4,7,H,12," ")");
    input("GETKEY", "S,Y,0,7,U,Y");
    if (jump_if("ABCEND,JUMP,=,1,|,S,=,NULL")) return;
    if (!jump_if(R"(ABC200,S,=,"A",|,S,=,"B",|,S,=,"C",|,S,=,"D",|,S,=,"E")")) {
      rt_.beep();
      continue;
    }
    letter_to_number();
    run("SETNUM", "INTANS,X");
    run("SETSTR", "S,KEY");
    letter_to_number();
    // The wrong choices' frames follow the item's first frame in letter order.
    if (test("INTANS,<,X")) {
      run("COMPUT", "SW6,FRANUM,X,+,1,-");
      return;
    }
    // The correct letter is refused, except for item 21 of section VII.
    if (test("INTANS,=,X,&,ITEM,!=,21") || test("INTANS,=,X,&,ITEM,=,21,&,SECT,!=,6")) {
      rt_.beep();
      continue;
    }
    run("COMPUT", "SW6,FRANUM,X,+");
    return;
  }
}

// Label DISANS.
void Course::show_response() {
  if (test(R"(S1,=," ")")) {
    run("DSPLAY", R"(23,4,4,7,H,1,"You omitted this item.     ")");
  } else {
    run("DSPLAY", R"(23,4,4,7,H,1,"Your response was  .")");
    run("DSPLAY", "23,22,4,7,H,1,S1");
  }
}

}  // namespace course
