// The explanation loops after a test: each walks its section and explains, one by one, the
// items whose response differs from the key.
#include "course/ExplanationLoops.h"

#include "course/Explanations.h"
#include "course/Sections.h"

namespace course {

namespace {

constexpr Statement kTextMode[] = {{"SETMOD", "3"}, {"DELAYS", "1"}};
constexpr Statement kSectionVStart[] = {{"SETNUM", "339,FRANUM"}, {"PALETT", "0"}};

struct ExplanationLoop {
  std::span<const Statement> preparation;
  std::string_view next_item;
  std::string_view end_test;
  std::string_view skip_test;
  std::string_view end_on_jump;
  bool clear_screen_first;
  void (*explain)(Context&);
  // The pause after each explanation: a first end test on JUMP, and a prompt waited on with
  // WAITKY (none: the explanation waited itself); the end test on JUMP always follows.
  bool jump_test_before_pause;
  std::string_view pause_prompt;
};

constexpr std::string_view kEnterPrompt = R"(23,50,4,7,H,1,"Press ENTER.")";

constexpr ExplanationLoop kLoops[] = {
    // QUAN1
    {.preparation = {},
     .next_item = "ITEM",
     .end_test = "QUAN1E,ITEM,>,MAXITM",
     .skip_test = "QAN200,S,=,KEY",
     .end_on_jump = "QUAN1E,JUMP,=,1",
     .clear_screen_first = false,
     .explain = &explain_section_i,
     .jump_test_before_pause = false,
     .pause_prompt = {}},
    // VERB1
    {.preparation = kTextMode,
     .next_item = "ITEM",
     .end_test = "VERB1E,ITEM,>,MAXITM",
     .skip_test = "VER280,S,=,KEY",
     .end_on_jump = "VERB1E,JUMP,=,1",
     .clear_screen_first = false,
     .explain = &explain_verbal,
     .jump_test_before_pause = true,
     .pause_prompt = kEnterPrompt},
    // ANAL1
    {.preparation = {},
     .next_item = "ITEM",
     .end_test = "ANAL1E,ITEM,>,MAXITM",
     .skip_test = "ANA200,S,=,KEY",
     .end_on_jump = "ANAL1E,JUMP,=,1",
     .clear_screen_first = true,
     .explain = &explain_section_iii,
     .jump_test_before_pause = true,
     .pause_prompt = kEnterPrompt},
    // QUAN2
    {.preparation = kSectionVStart,
     .next_item = "ITEM,FRANUM",
     .end_test = "QUAN2E,ITEM,>,MAXITM",
     .skip_test = "QAN700,S,=,KEY",
     .end_on_jump = "QUAN2E,JUMP,=,1",
     .clear_screen_first = false,
     .explain = &explain_section_v,
     .jump_test_before_pause = false,
     .pause_prompt = R"(23,27,2,0,H,1,"Press ENTER.")"},
    // VERB2
    {.preparation = kTextMode,
     .next_item = "ITEM",
     .end_test = "VERB2E,ITEM,>,MAXITM",
     .skip_test = "VER700,S,=,KEY",
     .end_on_jump = "VERB2E,JUMP,=,1",
     .clear_screen_first = false,
     .explain = &explain_verbal,
     .jump_test_before_pause = true,
     .pause_prompt = kEnterPrompt},
    // ANAL2
    {.preparation = {},
     .next_item = "ITEM",
     .end_test = "ANAL2E,ITEM,>,MAXITM",
     .skip_test = "ANA700,S,=,KEY",
     .end_on_jump = "ANAL2E,JUMP,=,1",
     .clear_screen_first = true,
     .explain = &explain_section_vii,
     .jump_test_before_pause = true,
     .pause_prompt = kEnterPrompt},
};

}  // namespace

// Labels QUAN1, VERB1, ANAL1, QUAN2, VERB2, ANAL2.
void explanation_loop(Context& course, int section) {
  if (section < 1 || section > static_cast<int>(std::size(kLoops))) return;
  const ExplanationLoop& loop = kLoops[section - 1];
  set_up_section(course, section);
  read_back_section(course, section);
  course.run_all(loop.preparation);
  for (;;) {
    course.run("INCNUM", loop.next_item);
    if (course.jump_if(loop.end_test)) return;
    fetch_item(course);
    if (course.jump_if(loop.skip_test)) continue;
    if (loop.clear_screen_first) course.run("CLRSCR", "7");
    loop.explain(course);
    if (loop.jump_test_before_pause && course.jump_if(loop.end_on_jump)) return;
    // An explanation closed with ENTER at its own wait (which leaves S empty) has gone on
    // already, as its instruction said: the pause would leave that instruction on the screen.
    if (!loop.pause_prompt.empty() && !course.test("S,=,NULL")) {
      course.run("DSPLAY", loop.pause_prompt);
      course.input("WAITKY", "0,X,Y");
    }
    if (course.jump_if(loop.end_on_jump)) return;
  }
}

}  // namespace course
