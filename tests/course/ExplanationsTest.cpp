// The explanation routines, the choice dialogue and the explanation loops.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

struct ItemState {
  int sect;
  int item;
  const char* response;
  const char* key;
  const char* mode;
};

course::Course& prepared(CourseRun& run, const ItemState& state) {
  auto& course = run.started_course();
  run.rt.execute("SETNUM", std::to_string(state.sect) + ",SECT");
  run.rt.execute("SETNUM", std::to_string(state.item) + ",ITEM");
  run.rt.execute("SETSTR", std::string("S,\"") + state.response + "\"");
  run.rt.execute("SETSTR", std::string("KEY,\"") + state.key + "\"");
  run.rt.execute("SETSTR", std::string("MODE,\"") + state.mode + "\"");
  return course;
}

// Runs an explanation routine on an item with `keys` typed; the text of a row of the screen
// at every wait for a key.
std::vector<std::string> row_at_waits(CourseRun& run, const ItemState& state, const char* keys,
                                      int row, void (course::Course::*explain)()) {
  auto& course = prepared(run, state);
  std::vector<std::string> rows;
  run.screen.on_wait = [&rows, row](const pc::Video& video) {
    rows.push_back(CourseRun::row_text(video, row));
  };
  run.pc.keys.type(keys);
  (course.*explain)();
  return rows;
}

std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column), ' ') + text;
}

TEST(SectionIExplanation, ShowsItsPagesAndWaitsAsTheItemAsks) {
  struct Case {
    const char* name;
    ItemState state;
    const char* keys;
    std::vector<std::string> pages_at_waits;  // row 1 of each wait
    std::int32_t franum;
  };
  const Case cases[] = {
      {"one page, test mode", {1, 1, "B", "A", "T"}, "\r", {" F1"}, 1},
      {"one page, practice mode: no wait", {1, 1, "B", "A", "P"}, "", {}, 1},
      {"last item", {1, 30, " ", "E", "T"}, "\r", {" F38"}, 38},
      {"two pages: ENTER on page 1 closes", {1, 5, "B", "E", "T"}, "\r", {" F5"}, 5},
      {"two pages: page 2, back up, close",
       {1, 5, "B", "E", "T"},
       "  \r",
       {" F5", " F6", " F5"},
       5},
      {"two pages, first wait for ENTER only",
       {1, 11, "B", "A", "T"},
       "X\r\r",
       {" F13", " F13", " F14"},
       14},
      {"second pages of items 8 and 28", {1, 28, "B", "C", "P"}, " \r", {" F35", " F36"}, 36},
  };
  for (const Case& c : cases) {
    CourseRun run;
    EXPECT_EQ(row_at_waits(run, c.state, c.keys, 1, &course::Course::explain_section_i),
              c.pages_at_waits)
        << c.name;
    EXPECT_EQ(run.number("FRANUM"), c.franum) << c.name;
    EXPECT_EQ(run.pc.keys.pending_keys(), 0u) << c.name;
    EXPECT_EQ(run.pc.machine.video().video_mode(), 4) << c.name;
  }
}

TEST(SectionIExplanation, PromptsOfTheTwoPagesAndOfASinglePage) {
  CourseRun run;
  auto& course = prepared(run, {1, 5, "B", "E", "T"});
  run.pc.keys.type(" \r");
  course.explain_section_i();
  EXPECT_EQ(CourseRun::row_text(run.pc.machine.video(), 22),
            " Press space bar to back up, or ENTER.");

  CourseRun single;
  auto& single_course = prepared(single, {1, 2, "B", "B", "T"});
  single.pc.keys.type("\r");
  single_course.explain_section_i();
  EXPECT_EQ(CourseRun::row_text(single.pc.machine.video(), 23).substr(28), "Press ENTER.");
}

// After a test, the explanations of sections I and V say on row 23 what the student answered,
// on every page; in practice they do not.
TEST(QuantitativeExplanation, ShowsTheResponseInTestModeOnly) {
  struct Case {
    const char* name;
    ItemState state;
    const char* keys;
    std::vector<std::string> lines;  // row 23 at each wait, then at the end
  };
  const std::string response_b = " Your response was B.";
  const Case cases[] = {
      {"I, one page",
       {1, 2, "B", "A", "T"},
       "\r",
       {response_b + "       Press ENTER.", response_b + "       Press ENTER."}},
      {"I, omitted",
       {1, 2, " ", "A", "T"},
       "\r",
       {" You omitted this item.     Press ENTER.", " You omitted this item.     Press ENTER."}},
      // The line a page waits for is typed on row 23: ENTER closing page 1 blanks it.
      {"I, both pages and back",
       {1, 5, "B", "E", "T"},
       "  \r",
       {response_b, response_b, response_b, ""}},
      {"I, a page with a diagram",
       {1, 14, "E", "D", "T"},
       "\r",
       {" Your response was E.       Press ENTER.", " Your response was E.       Press ENTER."}},
      {"I, practice", {1, 2, "B", "A", "P"}, "", {""}},
      {"V", {4, 8, "C", "A", "T"}, "", {" Your response was C."}},
      {"V, omitted", {4, 30, " ", "A", "T"}, "", {" You omitted this item."}},
      {"V, practice", {4, 8, "C", "A", "P"}, "", {""}},
  };
  for (const Case& c : cases) {
    CourseRun run;
    std::vector<std::string> lines =
        row_at_waits(run,
                     c.state,
                     c.keys,
                     23,
                     c.state.sect == 4 ? &course::Course::explain_section_v
                                       : &course::Course::explain_section_i);
    lines.push_back(CourseRun::row_text(run.pc.machine.video(), 23));
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(Explanations, DrawTheDiagramsOfTheirItems) {
  struct Case {
    const char* name;
    ItemState state;
    bool section_v;
    const char* keys;  // a key read means the diagram is checked as the last page waits
    int row;
    int column;
    std::uint8_t colour;
  };
  const Case cases[] = {
      {"I 14: the x-axis", {1, 14, "A", "D", "P"}, false, "", 54, 280, 3},
      {"I 19 page 2: side AB", {1, 19, "A", "D", "P"}, false, " \r", 80, 260, 3},
      {"I 29: circle P", {1, 29, "A", "D", "P"}, false, "", 58, 264, 3},
      {"V 8: the level line L", {4, 8, "A", "C", "P"}, true, "", 32, 100, 3},
      {"V 12: the triangle sign", {4, 12, "A", "B", "P"}, true, "", 54, 278, 3},
  };
  for (const Case& c : cases) {
    CourseRun run;
    auto& course = prepared(run, c.state);
    run.pc.keys.type(c.keys);
    if (c.section_v) {
      course.explain_section_v();
    } else {
      course.explain_section_i();
    }
    const pc::Video& screen =
        std::string(c.keys).empty() ? run.pc.machine.video() : run.screen.last();
    EXPECT_EQ(screen.read_dot(c.row, c.column), c.colour) << c.name;
  }
}

TEST(VerbalExplanation, ShowsTheChosenAnswerThenTheCorrectOne) {
  struct Case {
    const char* name;
    ItemState state;
    const char* keys;
    int frame_row;
    const char* frame;
    const char* chosen;  // the chosen answer's frame shown before the ENTER, or none
    int answer_row;
    const char* correct;
    const char* last_line;
  };
  const Case cases[] = {
      {"wrong answer in test mode",
       {2, 1, "B", "D", "T"},
       "\r",
       2,
       "F40",
       "F42",
       15,
       "F44",
       "    Your response was B."},
      {"omitted",
       {2, 1, " ", "D", "T"},
       "",
       2,
       "F40",
       nullptr,
       15,
       "F44",
       "    You omitted this item."},
      {"practice mode", {2, 1, "B", "D", "P"}, "", 2, "F40", nullptr, 15, "F44", ""},
      {"tall layout of section II", {2, 19, "A", "C", "P"}, "", 1, "F148", nullptr, 20, "F151", ""},
      {"section VI item 19 keeps the standard layout",
       {5, 19, "A", "C", "P"},
       "",
       2,
       "F489",
       nullptr,
       15,
       "F492",
       ""},
      {"section VI item 26 starts a row higher",
       {5, 26, "A", "A", "P"},
       "",
       1,
       "F531",
       nullptr,
       15,
       "F532",
       ""},
  };
  for (const Case& c : cases) {
    CourseRun run;
    auto& course = prepared(run, c.state);
    run.rt.execute("SETMOD", "3");
    std::vector<pc::Video> waits;
    run.screen.on_wait = [&waits](const pc::Video& video) { waits.push_back(video); };
    run.pc.keys.type(c.keys);
    course.explain_verbal();
    const pc::Video& screen = run.pc.machine.video();
    EXPECT_EQ(CourseRun::row_text(screen, c.frame_row).substr(5, std::string(c.frame).size()),
              c.frame)
        << c.name;
    EXPECT_EQ(CourseRun::row_text(screen, c.answer_row).substr(5, std::string(c.correct).size()),
              c.correct)
        << c.name;
    EXPECT_EQ(CourseRun::row_text(screen, 23), c.last_line) << c.name;
    ASSERT_EQ(waits.size(), c.chosen != nullptr ? 1u : 0u) << c.name;
    if (c.chosen != nullptr) {
      EXPECT_EQ(CourseRun::row_text(waits[0], 15).substr(5, 3), c.chosen) << c.name;
      EXPECT_EQ(CourseRun::row_text(waits[0], 22), at(40, "Press ENTER for the correct response."))
          << c.name;
    }
  }
}

struct DialogueCase {
  const char* name;
  ItemState state;
  const char* keys;
  std::int32_t frame_shown;  // the frame on row 2 at the end
  int beeps;
};

void check_dialogues(std::span<const DialogueCase> cases, void (course::Course::*explain)()) {
  for (const DialogueCase& c : cases) {
    CourseRun run;
    auto& course = prepared(run, c.state);
    run.rt.execute("SETMOD", "3");
    run.rt.execute("CLRSCR", "7");
    run.pc.keys.type(c.keys);
    (course.*explain)();
    EXPECT_EQ(CourseRun::row_text(run.pc.machine.video(), 2).substr(3),
              "F" + std::to_string(c.frame_shown))
        << c.name;
    EXPECT_EQ(beeps(run), c.beeps) << c.name;
    EXPECT_EQ(run.pc.keys.pending_keys(), 0u) << c.name;
  }
}

TEST(ChoiceDialogue, SectionIIINamesTheWrongChoicesInLetterOrder) {
  const DialogueCase cases[] = {
      {"A before the key C", {3, 7, "A", "C", "T"}, "A\r", 277, 0},
      {"B before the key", {3, 7, "A", "C", "T"}, "B\r", 278, 0},
      {"D after the key", {3, 7, "A", "C", "T"}, "D\r", 279, 0},
      {"E after the key", {3, 7, "A", "C", "T"}, "E\r", 280, 0},
      {"the key itself beeps, ENTER leaves", {3, 7, "A", "C", "T"}, "C\r\r", 276, 1},
      {"not a single letter beeps", {3, 8, "A", "C", "P"}, "AB\rX\rA\r", 282, 2},
      {"item 25, the last letter", {3, 25, "A", "C", "P"}, "E\r", 322, 0},
      {"an item without a dialogue", {3, 11, "A", "C", "T"}, "", 296, 0},
  };
  check_dialogues(cases, &course::Course::explain_section_iii);
}

TEST(ChoiceDialogue, SectionVIIItemsStayWithinTheirOwnFrames) {
  const DialogueCase cases[] = {
      {"item 5 keeps the four-frame mapping", {6, 5, "A", "E", "T"}, "D\r", 618, 0},
      {"item 14 has one choice frame", {6, 14, "A", "D", "T"}, "E\r", 640, 0},
      {"item 14, the letter before the key", {6, 14, "A", "D", "T"}, "A\r", 640, 0},
      {"item 14 refuses the key", {6, 14, "A", "D", "T"}, "D\r\r", 639, 1},
      {"item 20: any letter shows its first frame", {6, 20, "A", "E", "T"}, "D\r\r", 651, 0},
      {"item 20: the space bar pages on", {6, 20, "A", "E", "T"}, "D\r ", 652, 0},
      {"item 20: a letter on the first frame", {6, 20, "A", "E", "T"}, "A\rC\r", 651, 0},
      {"item 21 accepts the key", {6, 21, "A", "A", "T"}, "A\r ", 655, 0},
      {"item 21, a later letter", {6, 21, "A", "A", "T"}, "E\r\r", 654, 0},
  };
  check_dialogues(cases, &course::Course::explain_section_vii);
}

TEST(AnalyticalExplanation, ShowsTheResponseInTestModeOnly) {
  struct Case {
    ItemState state;
    const char* line;
  };
  const Case cases[] = {
      {{3, 1, "B", "A", "T"}, "    Your response was B."},
      {{3, 1, " ", "A", "T"}, "    You omitted this item."},
      {{3, 1, "B", "A", "P"}, ""},
  };
  for (const Case& c : cases) {
    CourseRun run;
    auto& course = prepared(run, c.state);
    run.rt.execute("SETMOD", "3");
    course.explain_section_iii();
    EXPECT_EQ(CourseRun::row_text(run.pc.machine.video(), 23), c.line);
  }
}

TEST(ExplanationLoops, ExplainOnlyTheItemsAnsweredWronglyOrOmitted) {
  CourseRun run;
  auto& course = run.started_course();
  run.rt.execute("SETSTR", R"(MODE,"T")");
  // Section III: every item right but 4 (wrong) and 9 (omitted).
  std::string responses = default_key(3);
  responses[3] = 'E';
  responses[8] = ' ';
  run.store_responses(3, responses);
  std::vector<std::string> frames;
  run.screen.on_wait = [&frames](const pc::Video& video) {
    frames.push_back(CourseRun::row_text(video, 2).substr(3, 4));
  };
  // Item 4: one pause. Item 9: the dialogue, whose ENTER goes on at once.
  run.pc.keys.type("\r\r");
  course.explanation_loop(3);
  EXPECT_EQ(frames, (std::vector<std::string>{"F273", "F286"}));
  EXPECT_EQ(run.number("ITEM"), 26);
  EXPECT_EQ(run.pc.keys.pending_keys(), 0u);
}

TEST(ExplanationLoops, ASectionAllRightShowsNothingAndF4EndsALoop) {
  CourseRun run;
  auto& course = run.started_course();
  for (int section = 1; section <= 6; ++section) run.store_responses(section, default_key(section));
  // Every loop returns without waiting for a key: none is scripted, so a wait would end the run.
  for (int section = 1; section <= 6; ++section) {
    course.explanation_loop(section);
    EXPECT_EQ(run.number("ITEM"), item_count(section) + 1);
  }

  CourseRun stopped;
  auto& stopped_course = stopped.started_course();
  stopped.store_responses(2, std::string(38, ' '));
  stopped.rt.execute("SETSTR", R"(MODE,"T")");
  stopped.pc.keys.type("\r").function_key(4).type("\r");
  stopped_course.explanation_loop(2);
  EXPECT_EQ(stopped.number("ITEM"), 2);
  EXPECT_EQ(stopped.number("JUMP"), 1);
  EXPECT_EQ(stopped.pc.keys.pending_keys(), 1u);
}

}  // namespace
}  // namespace course_test
