#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/CourseSurface.h"

namespace course {

// One statement of the course: its mnemonic and its constant text.
struct Statement {
  std::string_view mnemonic;
  std::string_view text;
};

// Runs the practice-test course on a started run time: declares the course variables and shows
// the main menu until the user leaves. Every way out is shutdown's runtime::ExitRequest.
[[noreturn]] void run(runtime::Runtime& rt);

// The practice-test course: its routines as member functions over the course variables, which
// live in the run time's variable table. Each routine is public so that tests can run one alone.
class Course {
 public:
  explicit Course(runtime::Runtime& rt) : rt_(rt) {}

  // ---- Variables, title and menus ----
  void declare_variables();
  [[noreturn]] void main_menu();
  void practice_menu();
  void after_test_menu();
  void explanation_menu();
  void show_title();
  [[noreturn]] void leave();

  // ---- Sections: set-ups, read-back and the item fetch (sections numbered 1 to 6) ----
  void set_up_section(int section);
  void read_back_section(int section);
  void fetch_item();

  // ---- Test sequence and the answer sheet ----
  void test_sequence();
  void answer_sheet_entry();
  void show_page_1();
  void show_page_2();
  void show_header();
  void move_caret();
  void place_number_box();
  void place_letter_cell();
  void letter_to_number();
  void letter_under_caret();
  void fill_bubble();
  void record_response();
  void unfill_bubble();
  void timer_step();
  void one_question_form();

  // ---- Scoring ----
  void score_report();
  void section_report();

  // ---- Analysis ----
  void analysis();

  // ---- Results of a finished test, for the machine's progress sink ----
  pc::TestRecord test_record();

  // ---- Explanations ----
  void explanation_loop(int section);
  void explain_section_i();
  void explain_section_v();
  void explain_verbal();
  void explain_section_iii();
  void explain_section_vii();
  void choice_dialogue();
  void show_response();

  // ---- Practice ----
  void practice_loop();

  // ---- Running statements ----
  // Runs a statement that is not an input statement.
  void run(std::string_view mnemonic, std::string_view text);
  void run_all(std::span<const Statement> statements);
  // Runs an input statement (INPRSP, GETKEY, WAITKY) and then the status check; returns the
  // status.
  std::int32_t input(std::string_view mnemonic, std::string_view text);
  void status_check(std::int32_t status);
  // A condition without a label.
  bool test(std::string_view condition);
  // A labelled test whose label the course goes to when it holds.
  bool jump_if(std::string_view labelled_condition);
  // A labelled test whose routine the course performs when it holds.
  bool call_if(std::string_view labelled_condition);
  // A computed branch: the number of the label chosen (1 to the number of labels), or 0 when
  // the value names none.
  int branch(std::string_view text);

 private:
  enum class PracticeStep { kQuestion, kRetry, kExplanation, kEndOfSection, kLeave };

  // TESTIF of the given form (0 a labelled jump, 1 a labelled call, 2 a condition alone).
  bool testif(std::int16_t form, std::string_view text);

  // Answer-sheet entry pieces.
  bool toggle_time_display();
  void move_caret_right();
  void advance_to_next_place();
  void jump_to_question();
  void redraw_page_1_responses();
  // Practice loop pieces.
  PracticeStep mark_answer();
  PracticeStep feedback_prompt();
  PracticeStep retry_answer();
  void explain_practice_item();
  PracticeStep next_step_prompt();
  void report_practice_section();
  // Explanation pieces.
  void first_frame_of_section_iii();
  void first_frame_of_section_vii();
  // The blue box with the item's first frame, and the response in test mode.
  void show_first_analytical_frame(void (Course::*first_frame)());
  void show_frame_in_blue_box(std::string_view frame_display);

  runtime::CourseSurface rt_;
  // The place (1 to 6) of the section the answer sheet is taking in a timed test; 0 outside one.
  int timed_section_ = 0;
};

}  // namespace course
