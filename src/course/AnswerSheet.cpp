// The test sequence and the answer-sheet entry: two pictures of a bubble sheet in graphics
// mode 6, a boxed question number, a caret under the number or a bubble, and filled bubbles.
#include "course/Course.h"
#include "course/Sections.h"
#include "course/SheetClock.h"

namespace course {

namespace {

constexpr Statement kHeader[] = {
    {"DSPLAY", "1,30,7,0,H,1,TITLE"},
    {"DSPLAY", R"(2,1,7,0,H,1,"Simulated Answer Sheet:  Answer from questions in book.")"},
    {"DSPLAY", R"(3,42,7,0,H,1,"TO DISPLAY TIME, PRESS T, THEN ENTER.")"},
    {"DSPLAY", R"(23,40,7,0,H,1,"WHEN YOU ARE DONE, PRESS F4.")"},
};

// The bubble of answer INTANS at the place computed last: its letter cell and its centre.
constexpr Statement kBubbleOfAnswer[] = {
    {"COMPUT", "COL,COL,INTANS,4,*,+"},
    {"COMPUT", "CIRCOL,CIRCOL,INTANS,1,-,32,*,+"},
    {"COMPUT", "CIRROW,BOXROW,1,+,8,*,5,-"},
};

// A letter A to E and the value of INTANS it stands for.
struct LetterTest {
  std::string_view condition;
  std::string_view setnum;
};
constexpr LetterTest kLetters[] = {
    {R"(S,=,"A")", "1,INTANS"},
    {R"(S,=,"B")", "2,INTANS"},
    {R"(S,=,"C")", "3,INTANS"},
    {R"(S,=,"D")", "4,INTANS"},
    {R"(S,=,"E")", "5,INTANS"},
};
constexpr LetterTest kCaretLetters[] = {
    {"ABCDE,=,1", R"(S,"A")"},
    {"ABCDE,=,2", R"(S,"B")"},
    {"ABCDE,=,3", R"(S,"C")"},
    {"ABCDE,=,4", R"(S,"D")"},
    {"ABCDE,=,5", R"(S,"E")"},
};

}  // namespace

// Label MAN020.
void Course::test_sequence() {
  run("SETSTR", R"(MODE,"T")");
  rt_.progress().test_started();
  for (int section = 1; section <= kSectionCount; ++section) {
    const SectionTexts& texts = *section_texts(section);
    run("SETSTR", texts.blank_tempar);
    run("SETNUM", "0,TIMESW");
    run("SETNUM", texts.item_count);
    run("SETSTR", texts.sheet_title);
    timed_section_ = section;
    answer_sheet_entry();
    timed_section_ = 0;
    run("PUTSTR", texts.put_back);
  }
  rt_.progress().test_finished(test_record());
}

void Course::answer_sheet_entry() {
  run("SETNUM", "0,RIGHT,JUMP,BEEPED");
  run("SETNUM", "1,ITEM,QUEST");
  show_page_1();
  run("GETTIM", "STIME");
  if (timed_section_ != 0) {
    rt_.progress().section_started(
        timed_section_, section_numeral(timed_section_), kSectionSeconds);
  }
  move_caret();
  SheetClock clock(*this, rt_);
  for (;;) {
    run("GRTEXT", R"("^",GRFROW,GRFCOL,X,7)");
    clock.step();
    // The time can run out while the sheet is busy (a page change): the section ends before
    // another line is read.
    if (jump_if("INPEND,REMAIN,=,0")) break;
    input("GETKEY", "S1,Y,7,0,U,Y");
    if (jump_if("INPEND,JUMP,=,1")) {
      // Time up while a line was typed: what was typed before the end belongs to this section.
      if (test("REMAIN,=,0")) rt_.discard_type_ahead();
      break;
    }
    if (jump_if(R"(INP022,S1,=,"T")")) {
      if (toggle_time_display()) break;
      continue;
    }
    if (jump_if(R"(INP026,S1,=," ")")) {
      move_caret_right();
      continue;
    }
    run("SUBSTR", "S,S1,1,1");
    const bool letter = jump_if(R"(INP024,S,>=,"A",&,S,<=,"E")");
    if (!letter && jump_if("INP025,S1,=,NULL,&,ABCDE,=,0")) {
      advance_to_next_place();
      continue;
    }
    if (letter || jump_if("INP024,S1,=,NULL")) {
      record_response();
      advance_to_next_place();
      continue;
    }
    run("STRNUM", "N,S1");
    if (jump_if("INP040,N,>,0,&,N,<=,MAXITM")) {
      jump_to_question();
      continue;
    }
    rt_.beep();
  }
  run("SETNUM", "0,JUMP");
}

// Switches the time display on or off; true when switching it on found no time left.
bool Course::toggle_time_display() {
  if (test("TIMESW,=,0")) {
    run("SETNUM", "1,TIMESW");
    timer_step();
    return jump_if("INPEND,REMAIN,=,0");
  }
  run("SETNUM", "0,TIMESW");
  run("DSPLAY", R"(3,1,7,0,H,41," ")");
  run("BARLIN", "3,17,4,0");
  return false;
}

void Course::move_caret_right() {
  run("GRTEXT", R"("^",GRFROW,GRFCOL,X,0)");
  if (jump_if("INP030,ABCDE,=,5")) {
    run("COMPUT", "GRFCOL,BOXCOL,8,*");
    run("SETNUM", "0,ABCDE");
  } else {
    run("INCNUM", "ABCDE");
    run("COMPUT", "GRFCOL,BOXCOL,4,ABCDE,*,+,8,*");
  }
}

// The last item is as far as the sheet goes: there the box stays, and the caret goes back
// under the number, so nothing is ever recorded beyond the section's MAXITM items.
void Course::advance_to_next_place() {
  if (!test("ITEM,<,MAXITM")) {
    move_caret();
    return;
  }
  run("INCNUM", "QUEST,ITEM");
  if (test("QUEST,>=,22")) {
    show_page_2();
    run("SETNUM", "1,QUEST");
  }
  move_caret();
}

void Course::jump_to_question() {
  if (test("N,>,21,&,ITEM,<,22")) {
    show_page_2();
    run("COMPUT", "QUEST,N,21,-");
    run("SETNUM", "N,ITEM");
  } else if (test("N,<,22,&,ITEM,>,21")) {
    show_page_1();
    redraw_page_1_responses();
    run("SETNUM", "N,QUEST,ITEM");
  } else {
    run("SETNUM", "N,ITEM");
    if (test("ITEM,<,22")) {
      run("SETNUM", "N,QUEST");
    } else {
      run("COMPUT", "QUEST,ITEM,21,-");
    }
  }
  move_caret();
}

void Course::redraw_page_1_responses() {
  run("SETNUM", "0,ITEM,QUEST");
  for (;;) {
    run("INCNUM", "ITEM,QUEST");
    if (jump_if("INP042,ITEM,>,21")) break;
    fill_bubble();
  }
}

void Course::show_header() { run_all(kHeader); }

void Course::show_page_1() {
  run("SETMOD", "6");
  run("DELAYS", "1");
  run("GETPIC", R"("B:PAGE1.PIC",X,F)");
  show_header();
}

void Course::show_page_2() {
  run("SETMOD", "6");
  run("DELAYS", "1");
  // Page 2 shows only the section's questions: one picture for each length of section.
  if (test("MAXITM,=,25")) {
    run("GETPIC", R"("B:PAGE2-25.PIC",X,F)");
  } else if (test("MAXITM,=,30")) {
    run("GETPIC", R"("B:PAGE2-30.PIC",X,F)");
  } else {
    run("GETPIC", R"("B:PAGE2.PIC",X,F)");
  }
  show_header();
  run("SETNUM", "0,QUEST");
  run("SETNUM", "ITEM,SW3");
  run("SETNUM", "21,ITEM");
  for (;;) {
    run("INCNUM", "ITEM,QUEST");
    if (jump_if("FILP02,ITEM,>,MAXITM")) break;
    fill_bubble();
  }
  run("SETNUM", "SW3,ITEM");
}

void Course::move_caret() {
  run("GRTEXT", R"("^",GRFROW,GRFCOL,X,0)");
  run("BOXCEL", "BOXROW,BOXCOL,2,0");
  run("SETNUM", "0,ABCDE");
  place_number_box();
  run("BOXCEL", "BOXROW,BOXCOL,2,7");
  run("COMPUT", "GRFROW,BOXROW,1,+,8,*,1,+");
  run("COMPUT", "GRFCOL,BOXCOL,8,*");
}

void Course::place_number_box() {
  if (test("QUEST,<,8")) {
    run("COMPUT", "BOXROW,QUEST,2,*,3,+");
    run("SETNUM", "3,BOXCOL");
  } else if (test("QUEST,<,15")) {
    run("COMPUT", "BOXROW,QUEST,7,-,2,*,3,+");
    run("SETNUM", "30,BOXCOL");
  } else {
    run("COMPUT", "BOXROW,QUEST,14,-,2,*,3,+");
    run("SETNUM", "57,BOXCOL");
  }
}

void Course::place_letter_cell() {
  if (test("QUEST,<,8")) {
    run("COMPUT", "ROW,QUEST,1,-,2,*,5,+");
    run("SETNUM", "3,COL");
    run("SETNUM", "59,CIRCOL");
  } else if (test("QUEST,<,15")) {
    run("COMPUT", "ROW,QUEST,8,-,2,*,5,+");
    run("SETNUM", "30,COL");
    run("SETNUM", "275,CIRCOL");
  } else {
    run("COMPUT", "ROW,QUEST,15,-,2,*,5,+");
    run("SETNUM", "57,COL");
    run("SETNUM", "491,CIRCOL");
  }
}

void Course::letter_to_number() {
  for (const LetterTest& letter : kLetters) {
    if (test(letter.condition)) {
      run("SETNUM", letter.setnum);
      return;
    }
  }
}

void Course::letter_under_caret() {
  for (const LetterTest& letter : kCaretLetters) {
    if (test(letter.condition)) {
      run("SETSTR", letter.setnum);
      return;
    }
  }
}

void Course::fill_bubble() {
  run("SUBSTR", "S,TEMPAR,ITEM,ITEM");
  if (jump_if(R"(OFEND,S,=," ")")) return;
  place_letter_cell();
  letter_to_number();
  run("COMPUT", "COL,COL,INTANS,4,*,+");
  run("COMPUT", "CIRCOL,CIRCOL,INTANS,1,-,32,*,+");
  place_number_box();
  run("COMPUT", "CIRROW,BOXROW,1,+,8,*,5,-");
  // The printed letter is blanked first so that it does not stop the fill.
  run("DSPLAY", R"(ROW,COL,7,0,H,1," ")");
  run("FILLRG", "CIRROW,CIRCOL,7");
}

void Course::record_response() {
  run("SUBSTR", "S1,TEMPAR,ITEM,ITEM");
  // The caret stands just below the bubbles' bottom edge. Emptying the bubble above it would
  // run on into the caret's dots and open that edge, and the fill would then leak out through
  // the gap, so the caret is off while the bubbles change.
  run("GRTEXT", R"("^",GRFROW,GRFCOL,X,0)");
  if (call_if(R"(UNFILL,S1,!=," ")")) unfill_bubble();
  place_letter_cell();
  if (test("S,=,NULL")) letter_under_caret();
  run("PUTSTR", "TEMPAR,S,ITEM");
  letter_to_number();
  run_all(kBubbleOfAnswer);
  run("DSPLAY", R"(ROW,COL,7,0,H,1," ")");
  run("FILLRG", "CIRROW,CIRCOL,7");
  run("GRTEXT", R"("^",GRFROW,GRFCOL,X,7)");
}

// Label UNFILL.
void Course::unfill_bubble() {
  place_letter_cell();
  run("PUTSTR", R"(TEMPAR," ",ITEM)");
  run("SETSTR", "S2,S");
  run("SETSTR", "S,S1");
  letter_to_number();
  run("SETSTR", "S,S2");
  run_all(kBubbleOfAnswer);
  run("EMPTRG", "CIRROW,CIRCOL,0");
  run("DSPLAY", "ROW,COL,7,0,H,1,S1");
}

}  // namespace course
