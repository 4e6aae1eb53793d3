// Practice mode: the one-question form, marking, retry, jumps and the closing report.
#include <gtest/gtest.h>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

// Section I's key starts A B C D E; item 30's is E.
TEST(PracticeLoop, MarksAnswersAndMovesOn) {
  struct Case {
    const char* name;
    const char* keys;  // after choosing practice of section I
    std::int32_t item;
    std::string tempar;
    bool correct_shown;
    bool wrong_shown;
    int beeps;
  };
  const Case cases[] = {
      {"correct, then ENTER", "A\r\r", 2, "A" + blanks(37), true, false, 0},
      {"wrong, then ENTER for the explanation", "B\r\r\r", 2, "B" + blanks(37), false, true, 0},
      {"wrong, retry with the correct letter", "B\r A\r\r", 2, "A" + blanks(37), true, true, 0},
      {"a retry that is no letter beeps", "B\r X\rC\r\r\r", 2, "C" + blanks(37), false, true, 1},
      {"a number at the feedback jumps", "B\r5\r", 5, "B" + blanks(37), false, true, 0},
      {"a number out of range at the feedback beeps",
       "B\r31\r\r",
       1,
       "B" + blanks(37),
       false,
       true,
       1},
      {"a number after the explanation jumps", "A\r7\r", 7, "A" + blanks(37), true, false, 0},
      {"0 after the explanation beeps", "A\r0\r", 1, "A" + blanks(37), true, false, 1},
      {"the caret's letter with ENTER", "  \r\r\r", 2, "B" + blanks(37), false, true, 0},
      {"a question number on the form beeps", "5\rA\r\r", 2, "A" + blanks(37), true, false, 1},
  };
  for (const Case& c : cases) {
    CourseRun run;
    run.pc.keys.type("1\r1\r").type(c.keys);
    EXPECT_EQ(run.run(), runtime::kExitKeysEnded) << c.name;
    EXPECT_EQ(run.number("ITEM"), c.item) << c.name;
    EXPECT_EQ(run.text("TEMPAR"), c.tempar) << c.name;
    EXPECT_EQ(run.screen.showed(12, 5, "Correct."), c.correct_shown) << c.name;
    EXPECT_EQ(run.screen.showed(20, 10, "F712"), c.wrong_shown) << c.name;
    EXPECT_EQ(beeps(run), c.beeps) << c.name;
    EXPECT_EQ(run.text("MODE"), "P");
  }
}

TEST(PracticeLoop, TheRetryPromptReplacesTheFeedback) {
  CourseRun run;
  run.pc.keys.type("1\r1\rB\r ");
  run.run();
  EXPECT_EQ(run.screen_row(20), blanks(10) + "Enter your new response, A, B, C, D, or E.");
}

TEST(PracticeLoop, TheFormFillsTheChosenBubble) {
  CourseRun run;
  run.pc.keys.type("1\r1\rD\r");
  run.run();
  // The feedback prompt waits over the form with D's bubble filled.
  const pc::Video& form = run.screen.last();
  for (int letter = 1; letter <= 5; ++letter) {
    EXPECT_EQ(form.read_dot(43, 59 + 32 * (letter - 1) + 10) != 0, letter == 4) << letter;
  }
  EXPECT_EQ(CourseRun::row_text(form, 5).substr(3, 1), "1");
  EXPECT_EQ(CourseRun::row_text(form, 20).substr(10), "F712");
}

TEST(PracticeLoop, TheFormCaretCyclesUnderTheBubbles) {
  for (int presses = 0; presses <= 6; ++presses) {
    CourseRun run;
    run.pc.keys.type("1\r1\r" + std::string(static_cast<std::size_t>(presses), ' '));
    run.run();
    const int place = presses % 6;
    for (int abcde = 0; abcde <= 5; ++abcde) {
      const int column = 8 * (3 + 4 * abcde);
      EXPECT_EQ(dots_in(run.screen.last(), 49, column, 52, column + 6), abcde == place ? 12 : 0)
          << presses << " presses, place " << abcde;
    }
  }
}

TEST(PracticeLoop, EndsWithTheSectionReport) {
  CourseRun run;
  run.pc.keys.type("1\r1\rA\r30\rE\r\r\r");
  run.run();
  EXPECT_TRUE(run.screen.showed(0, 25, "Section I - Quantitative"));
  EXPECT_TRUE(run.screen.showed(
      20, 2, "Number correct: 2.       Number incorrect: 0.        Number omitted: 28."));
  // Back at the practice menu.
  EXPECT_EQ(run.screen_row(6), blanks(5) + "F704");
  EXPECT_EQ(run.number("ITEM"), 31);
}

TEST(PracticeLoop, F4LeavesForThePracticeMenuWithoutAReport) {
  for (const char* before : {"", "B\r", "B\r ", "A\r"}) {
    CourseRun run;
    run.pc.keys.type("1\r1\r").type(before).function_key(4).type("0\r0\r");
    EXPECT_EQ(run.run(), 1) << before;
    EXPECT_FALSE(run.screen.showed(20, 2, "Number correct")) << before;
  }
}

TEST(PracticeLoop, EachKindOfSectionHasItsPrompt) {
  struct Case {
    const char* keys;
    int row;
    int column;
    const char* prompt;
  };
  const Case cases[] = {
      {"1\r4\rA\r", 23, 1, "  Press ENTER or a new question number."},
      {"1\r2\rB\r\r",
       22,
       4,
       "Press ENTER or press a question number to jump to a different question."},
      {"1\r3\rA\r",
       22,
       1,
       "Press ENTER to continue, or a question number to jump to a different question."},
      {"1\r6\rA\r",
       22,
       1,
       "Press ENTER to continue, or a question number to jump to a different question."},
  };
  for (const Case& c : cases) {
    CourseRun run;
    run.pc.keys.type(c.keys);
    run.run();
    EXPECT_EQ(run.screen_row(c.row), blanks(c.column) + c.prompt) << c.keys;
  }
}

}  // namespace
}  // namespace course_test
