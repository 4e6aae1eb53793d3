// The test sequence and the answer-sheet entry: two pictures of a bubble sheet in graphics
// mode 6, a boxed question number, a caret under the number or a bubble, and filled bubbles.
#include "course/AnswerSheet.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "course/Letters.h"
#include "course/Results.h"
#include "course/SectionBreak.h"
#include "course/Sections.h"
#include "course/SheetClock.h"
#include "course/Timer.h"
#include "form/TestForm.h"
#include "form/TestRecord.h"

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

// The sheet's three columns of questions (1-7, 8-14, 15 on): where the boxed number of question
// QUEST is (BOXROW, BOXCOL) and where its letter cells start (ROW, COL, and CIRCOL in dots).
struct SheetColumn {
  const char* holds;
  Statement box_row;
  Statement box_col;
  Statement row;
  Statement col;
  Statement circle_col;
};
constexpr SheetColumn kColumns[] = {
    {"QUEST,<,8",
     {"COMPUT", "BOXROW,QUEST,2,*,3,+"},
     {"SETNUM", "3,BOXCOL"},
     {"COMPUT", "ROW,QUEST,1,-,2,*,5,+"},
     {"SETNUM", "3,COL"},
     {"SETNUM", "59,CIRCOL"}},
    {"QUEST,<,15",
     {"COMPUT", "BOXROW,QUEST,7,-,2,*,3,+"},
     {"SETNUM", "30,BOXCOL"},
     {"COMPUT", "ROW,QUEST,8,-,2,*,5,+"},
     {"SETNUM", "30,COL"},
     {"SETNUM", "275,CIRCOL"}},
    {nullptr,
     {"COMPUT", "BOXROW,QUEST,14,-,2,*,3,+"},
     {"SETNUM", "57,BOXCOL"},
     {"COMPUT", "ROW,QUEST,15,-,2,*,5,+"},
     {"SETNUM", "57,COL"},
     {"SETNUM", "491,CIRCOL"}},
};

// Each column but the last is taken when its test holds; the last takes the rest.
const SheetColumn& column_of_question(Context& course) {
  const SheetColumn* const last = std::end(kColumns) - 1;
  for (const SheetColumn* column = std::begin(kColumns); column != last; ++column) {
    if (course.test(column->holds)) return *column;
  }
  return *last;
}

void place_number_box(Context& course) {
  const SheetColumn& column = column_of_question(course);
  course.run_all(std::array{column.box_row, column.box_col});
}

void place_letter_cell(Context& course) {
  const SheetColumn& column = column_of_question(course);
  course.run_all(std::array{column.row, column.col, column.circle_col});
}

// The letter recorded for item ITEM, or a blank.
char recorded_letter(Context& course) {
  const std::string responses = course.rt().string_space("TEMPAR");
  const std::int32_t item = course.rt().number("ITEM").value_or(0);
  const char letter = item >= 1 && static_cast<std::size_t>(item) <= responses.size()
                          ? responses[static_cast<std::size_t>(item - 1)]
                          : ' ';
  return letter >= 'A' && letter <= 'E' ? letter : ' ';
}

void tell_sheet(Context& course, pc::SheetEvent event) {
  event.item = course.rt().number("ITEM").value_or(0);
  course.rt().progress().answer_sheet(event);
}

// The boxed question, its page and its answer, for a front end that tells them in words.
void tell_question(Context& course) {
  const std::int32_t item = course.rt().number("ITEM").value_or(0);
  const std::int32_t items = course.rt().number("MAXITM").value_or(0);
  pc::SheetEvent event{.kind = pc::SheetEvent::Kind::kQuestion, .letter = recorded_letter(course)};
  event.page = item < 22 ? 1 : 2;
  event.first_item = event.page == 1 ? 1 : 22;
  event.last_item = event.page == 1 ? std::min(items, 21) : items;
  tell_sheet(course, event);
}

void move_caret(Context& course) {
  course.run("GRTEXT", R"("^",GRFROW,GRFCOL,X,0)");
  course.run("BOXCEL", "BOXROW,BOXCOL,2,0");
  course.run("SETNUM", "0,ABCDE");
  place_number_box(course);
  course.run("BOXCEL", "BOXROW,BOXCOL,2,7");
  course.run("COMPUT", "GRFROW,BOXROW,1,+,8,*,1,+");
  course.run("COMPUT", "GRFCOL,BOXCOL,8,*");
  tell_question(course);
}

void fill_bubble(Context& course) {
  course.run("SUBSTR", "S,TEMPAR,ITEM,ITEM");
  if (course.jump_if(R"(OFEND,S,=," ")")) return;
  place_letter_cell(course);
  letter_to_number(course);
  place_number_box(course);
  course.run_all(kBubbleOfAnswer);
  // The printed letter is blanked first so that it does not stop the fill.
  course.run("DSPLAY", R"(ROW,COL,7,0,H,1," ")");
  course.run("FILLRG", "CIRROW,CIRCOL,7");
}

// Label UNFILL.
void unfill_bubble(Context& course) {
  place_letter_cell(course);
  course.run("PUTSTR", R"(TEMPAR," ",ITEM)");
  course.run("SETSTR", "S2,S");
  course.run("SETSTR", "S,S1");
  letter_to_number(course);
  course.run("SETSTR", "S,S2");
  course.run_all(kBubbleOfAnswer);
  course.run("EMPTRG", "CIRROW,CIRCOL,0");
  // Emptying keeps a ring two dots thick at the ends of each row, which is one dot inside the
  // outline on some rows and misses the outline where it runs wider (its diagonal arcs): the
  // dots inside go, and the outline is drawn again, so the bubble is an unused one again.
  course.run("CIRCLE", "CIRROW,CIRCOL,13,0");
  course.run("CIRCLE", "CIRROW,CIRCOL,14,7");
  course.run("DSPLAY", "ROW,COL,7,0,H,1,S1");
}

void record_response(Context& course) {
  course.run("SUBSTR", "S1,TEMPAR,ITEM,ITEM");
  // The caret stands just below the bubbles' bottom edge. Emptying the bubble above it would
  // run on into the caret's dots and open that edge, and the fill would then leak out through
  // the gap, so the caret is off while the bubbles change.
  course.run("GRTEXT", R"("^",GRFROW,GRFCOL,X,0)");
  if (course.call_if(R"(UNFILL,S1,!=," ")")) unfill_bubble(course);
  place_letter_cell(course);
  if (course.test("S,=,NULL")) letter_under_caret(course);
  course.run("PUTSTR", "TEMPAR,S,ITEM");
  letter_to_number(course);
  course.run_all(kBubbleOfAnswer);
  course.run("DSPLAY", R"(ROW,COL,7,0,H,1," ")");
  course.run("FILLRG", "CIRROW,CIRCOL,7");
  course.run("GRTEXT", R"("^",GRFROW,GRFCOL,X,7)");
  tell_sheet(course, {.kind = pc::SheetEvent::Kind::kRecorded, .letter = recorded_letter(course)});
}

void show_header(Context& course) { course.run_all(kHeader); }

void show_page_1(Context& course) {
  course.run("SETMOD", "6");
  course.run("DELAYS", "1");
  course.run("GETPIC", R"("B:PAGE1.PIC",X,F)");
  show_header(course);
}

void show_page_2(Context& course) {
  course.run("SETMOD", "6");
  course.run("DELAYS", "1");
  // Page 2 shows only the section's questions: one picture for each length of section.
  if (course.test("MAXITM,=,25")) {
    course.run("GETPIC", R"("B:PAGE2-25.PIC",X,F)");
  } else if (course.test("MAXITM,=,30")) {
    course.run("GETPIC", R"("B:PAGE2-30.PIC",X,F)");
  } else {
    course.run("GETPIC", R"("B:PAGE2.PIC",X,F)");
  }
  show_header(course);
  course.run("SETNUM", "0,QUEST");
  course.run("SETNUM", "ITEM,SW3");
  course.run("SETNUM", "21,ITEM");
  for (;;) {
    course.run("INCNUM", "ITEM,QUEST");
    if (course.jump_if("FILP02,ITEM,>,MAXITM")) break;
    fill_bubble(course);
  }
  course.run("SETNUM", "SW3,ITEM");
}

void redraw_page_1_responses(Context& course) {
  course.run("SETNUM", "0,ITEM,QUEST");
  for (;;) {
    course.run("INCNUM", "ITEM,QUEST");
    if (course.jump_if("INP042,ITEM,>,21")) break;
    fill_bubble(course);
  }
}

// Switches the time display on or off; true when switching it on found no time left.
bool toggle_time_display(Context& course, int section_seconds) {
  if (course.test("TIMESW,=,0")) {
    course.run("SETNUM", "1,TIMESW");
    timer_step(course, section_seconds);
    return course.jump_if("INPEND,REMAIN,=,0");
  }
  course.run("SETNUM", "0,TIMESW");
  hide_time_left(course);
  return false;
}

void move_caret_right(Context& course) {
  course.run("GRTEXT", R"("^",GRFROW,GRFCOL,X,0)");
  if (course.jump_if("INP030,ABCDE,=,5")) {
    course.run("COMPUT", "GRFCOL,BOXCOL,8,*");
    course.run("SETNUM", "0,ABCDE");
  } else {
    course.run("INCNUM", "ABCDE");
    course.run("COMPUT", "GRFCOL,BOXCOL,4,ABCDE,*,+,8,*");
  }
  const std::int32_t under = course.rt().number("ABCDE").value_or(0);
  tell_sheet(course,
             {.kind = pc::SheetEvent::Kind::kCaret,
              .letter = under >= 1 && under <= 5 ? static_cast<char>('A' + under - 1) : ' '});
}

// The last item is as far as the sheet goes: there the box stays, and the caret goes back
// under the number, so nothing is ever recorded beyond the section's MAXITM items.
void advance_to_next_place(Context& course) {
  if (!course.test("ITEM,<,MAXITM")) {
    move_caret(course);
    return;
  }
  course.run("INCNUM", "QUEST,ITEM");
  if (course.test("QUEST,>=,22")) {
    show_page_2(course);
    course.run("SETNUM", "1,QUEST");
  }
  move_caret(course);
}

void jump_to_question(Context& course) {
  if (course.test("N,>,21,&,ITEM,<,22")) {
    show_page_2(course);
    course.run("COMPUT", "QUEST,N,21,-");
    course.run("SETNUM", "N,ITEM");
  } else if (course.test("N,<,22,&,ITEM,>,21")) {
    show_page_1(course);
    redraw_page_1_responses(course);
    course.run("SETNUM", "N,QUEST,ITEM");
  } else {
    course.run("SETNUM", "N,ITEM");
    if (course.test("ITEM,<,22")) {
      course.run("SETNUM", "N,QUEST");
    } else {
      course.run("COMPUT", "QUEST,ITEM,21,-");
    }
  }
  move_caret(course);
}

// The sheet of section 1 to 6 of a timed test that lasts `section_seconds`; gives the time
// spent on each question.
std::vector<int> answer_sheet_entry(Context& course, int section, int section_seconds) {
  course.run("SETNUM", "0,RIGHT,JUMP,BEEPED");
  course.run("SETNUM", "1,ITEM,QUEST");
  show_page_1(course);
  course.run("GETTIM", "STIME");
  course.rt().progress().section_started(section, form::section(section).name, section_seconds);
  move_caret(course);
  SheetClock clock(course, section_seconds);
  for (;;) {
    course.run("GRTEXT", R"("^",GRFROW,GRFCOL,X,7)");
    if (const auto item = course.rt().number("ITEM"))
      course.rt().progress().item_reached(form::section(section).name, *item);
    clock.step();
    // The time can run out while the sheet is busy (a page change): the section ends before
    // another line is read.
    if (course.jump_if("INPEND,REMAIN,=,0")) break;
    course.input("GETKEY", "S1,Y,7,0,U,Y");
    if (course.jump_if("INPEND,JUMP,=,1")) {
      // Time up while a line was typed: what was typed before the end belongs to this section.
      if (course.test("REMAIN,=,0")) course.rt().discard_type_ahead();
      break;
    }
    if (course.jump_if(R"(INP022,S1,=,"T")")) {
      if (toggle_time_display(course, section_seconds)) break;
      continue;
    }
    if (course.jump_if(R"(INP026,S1,=," ")")) {
      move_caret_right(course);
      continue;
    }
    course.run("SUBSTR", "S,S1,1,1");
    const bool letter = course.jump_if(R"(INP024,S,>=,"A",&,S,<=,"E")");
    if (!letter && course.jump_if("INP025,S1,=,NULL,&,ABCDE,=,0")) {
      advance_to_next_place(course);
      continue;
    }
    if (letter || course.jump_if("INP024,S1,=,NULL")) {
      record_response(course);
      advance_to_next_place(course);
      continue;
    }
    course.run("STRNUM", "N,S1");
    if (course.jump_if("INP040,N,>,0,&,N,<=,MAXITM")) {
      jump_to_question(course);
      continue;
    }
    tell_sheet(course, {.kind = pc::SheetEvent::Kind::kRefused});
    course.rt().beep();
  }
  std::vector<int> seconds = clock.finish();
  if (course.test("REMAIN,=,0")) {
    hide_time_left(course);
    course.run("DSPLAY", section_texts(section).time_up);
    course.run("DELAYS", "2");
  }
  course.run("SETNUM", "0,JUMP");
  return seconds;
}

}  // namespace

// Label MAN020.
void test_sequence(Context& course) {
  course.run("SETSTR", R"(MODE,"T")");
  course.rt().progress().test_started();
  const int extra_time_percent = course.rt().progress().extra_time_percent();
  const bool breaks = course.rt().progress().breaks();
  std::array<std::vector<int>, form::kSectionCount> seconds;
  for (int section = 1; section <= form::kSectionCount; ++section) {
    const SectionTexts texts = section_texts(section);
    course.run("SETSTR", texts.blank_tempar);
    course.run("SETNUM", "0,TIMESW");
    course.run("SETNUM", texts.item_count);
    course.run("SETSTR", texts.sheet_title);
    seconds[static_cast<std::size_t>(section - 1)] =
        answer_sheet_entry(course, section, form::section_seconds(extra_time_percent));
    course.run("PUTSTR", texts.put_back);
    if (breaks && section < form::kSectionCount) {
      course.rt().progress().break_started(section);
      section_break(course, section + 1, form::section_seconds(extra_time_percent));
    }
  }
  form::TestRecord record = test_record(course);
  record.extra_time_percent = extra_time_percent;
  for (std::size_t s = 0; s < record.sections.size() && s < seconds.size(); ++s) {
    record.sections[s].item_seconds = std::move(seconds[s]);
  }
  course.rt().progress().test_finished(record);
}

}  // namespace course
