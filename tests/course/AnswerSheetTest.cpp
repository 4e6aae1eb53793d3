// The test sequence and the timed answer-sheet entry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

// Dots of the caret under place 1 with the caret at `abcde` (0: under the number).
int caret_dots(const pc::Video& video, int abcde) {
  const int row = 8 * 5 + 9;
  const int column = 8 * (3 + 4 * abcde);
  return dots_in(video, row, column, row + 3, column + 6);
}

TEST(AnswerSheet, AWholeTestLeavesEverySectionAtItsPlaceInRespar) {
  CourseRun run;
  auto& keys = run.pc.keys;
  keys.type("2\r");
  keys.type("A\rB\r").function_key(4);   // I: items 1 and 2
  keys.type("\rC\r").function_key(4);    // II: item 1 passed over, item 2
  keys.type("EXTRA\r").function_key(4);  // III: a line starting with E records E
  keys.function_key(4);                  // V: nothing
  keys.type("3\rD\r").function_key(4);   // VI: jump to item 3
  keys.type("25\rA\r").function_key(4);  // VII: jump to item 25 on page 2
  keys.type("0\r0\r");
  EXPECT_EQ(run.run(), 1);
  const std::string zero(1, '\0');
  EXPECT_EQ(run.space("RESPAR", 1, 30), "AB" + blanks(28));
  EXPECT_EQ(run.space("RESPAR", 31, 68), " C" + blanks(36));
  EXPECT_EQ(run.space("RESPAR", 69, 93), "E" + blanks(24));
  EXPECT_EQ(run.space("RESPAR", 94, 98), std::string(5, '\0'));
  EXPECT_EQ(run.space("RESPAR", 99, 128), blanks(30));
  EXPECT_EQ(run.space("RESPAR", 129, 136), std::string(8, '\0'));
  EXPECT_EQ(run.space("RESPAR", 137, 174), "  D" + blanks(35));
  EXPECT_EQ(run.space("RESPAR", 175, 175), zero);
  EXPECT_EQ(run.space("RESPAR", 176, 200), blanks(24) + "A");
  EXPECT_EQ(run.number("JUMP"), 0);
  EXPECT_EQ(run.text("MODE"), "T");
}

TEST(AnswerSheet, TheSpaceBarCyclesTheCaret) {
  for (int presses = 0; presses <= 7; ++presses) {
    CourseRun run;
    run.pc.keys.type("2\r" + std::string(static_cast<std::size_t>(presses), ' '));
    run.run();
    const int place = presses % 6;
    EXPECT_EQ(run.number("ABCDE"), place) << presses;
    for (int abcde = 0; abcde <= 5; ++abcde) {
      EXPECT_EQ(caret_dots(run.screen.last(), abcde), abcde == place ? 12 : 0)
          << presses << " presses, caret place " << abcde;
    }
  }
}

TEST(AnswerSheet, EnterUnderABubbleRecordsItsLetter) {
  CourseRun run;
  run.pc.keys.type("2\r   \r");  // caret under C
  run.run();
  EXPECT_EQ(run.text("TEMPAR").substr(0, 1), "C");
  EXPECT_EQ(run.number("ITEM"), 2);
  EXPECT_TRUE(bubble_filled(run.screen.last(), 1, 3));
}

TEST(AnswerSheet, ChangingAResponseEmptiesTheOldBubbleAndFillsTheNewOne) {
  struct Case {
    const char* keys;
    int filled_letter;
    int emptied_letter;  // 0: none
    const char* response;
  };
  const Case cases[] = {
      {"B\r", 2, 0, "B"},
      {"B\r1\rD\r", 4, 2, "D"},
      {"B\r1\rB\r", 2, 0, "B"},  // the same letter again empties and refills its bubble
  };
  for (const Case& c : cases) {
    CourseRun run;
    run.pc.keys.type(std::string("2\r") + c.keys);
    run.run();
    const pc::Video& sheet = run.screen.last();
    EXPECT_EQ(run.text("TEMPAR").substr(0, 1), c.response) << c.keys;
    for (int letter = 1; letter <= 5; ++letter) {
      EXPECT_EQ(bubble_filled(sheet, 1, letter), letter == c.filled_letter)
          << c.keys << " letter " << letter;
    }
    if (c.emptied_letter != 0) {
      // The emptied bubble keeps its outline and shows its letter again.
      const BubbleCentre centre = bubble_centre(1, c.emptied_letter);
      EXPECT_GT(
          dots_in(sheet, centre.row - 5, centre.column - 14, centre.row + 5, centre.column - 12),
          0);
      EXPECT_EQ(CourseRun::row_text(sheet, 5).substr(
                    static_cast<std::size_t>(7 + 4 * (c.emptied_letter - 1)), 1),
                std::string(1, static_cast<char>('A' + c.emptied_letter - 1)));
    }
  }
}

TEST(AnswerSheet, PagesChangeAndRedrawTheirResponses) {
  CourseRun run;
  // Item 3 gets A on page 1; 18 ENTERs pass items 4 to 21; item 22 gets C on page 2.
  run.pc.keys.type("2\r\r\rA\r" + std::string(18, '\r') + "C\r");
  run.run();
  EXPECT_EQ(run.number("ITEM"), 23);
  EXPECT_EQ(run.number("QUEST"), 2);
  EXPECT_TRUE(bubble_filled(run.screen.last(), 1, 3));  // item 22 at place 1 of page 2
  EXPECT_FALSE(bubble_filled(run.screen.last(), 3, 1));

  CourseRun back;
  back.pc.keys.type("2\r\r\rA\r" + std::string(18, '\r') + "C\r5\r");
  back.run();
  // Jumping back reloads page 1 and redraws item 3's bubble; item 22's is not on it.
  EXPECT_EQ(back.number("ITEM"), 5);
  EXPECT_EQ(back.number("QUEST"), 5);
  EXPECT_TRUE(bubble_filled(back.screen.last(), 3, 1));
  EXPECT_FALSE(bubble_filled(back.screen.last(), 1, 3));

  CourseRun forth;
  forth.pc.keys.type("2\r\r\rA\r" + std::string(18, '\r') + "C\r5\r23\r");
  forth.run();
  // And forth again: page 2 shows item 22's bubble, the box and caret at place 2.
  EXPECT_EQ(forth.number("QUEST"), 2);
  EXPECT_TRUE(bubble_filled(forth.screen.last(), 1, 3));
  EXPECT_FALSE(bubble_filled(forth.screen.last(), 3, 1));
}

TEST(AnswerSheet, UnusableLinesBeepAndChangeNothing) {
  for (const char* line : {"0\r", "31\r", "X\r", "TT\r"}) {
    CourseRun run;
    run.pc.keys.type(std::string("2\r") + line);
    run.run();
    EXPECT_EQ(beeps(run), 1) << line;
    EXPECT_EQ(run.number("ITEM"), 1) << line;
    EXPECT_EQ(run.text("TEMPAR"), blanks(30)) << line;
  }
}

TEST(AnswerSheet, TheBoxStaysOnTheLastItem) {
  CourseRun run;
  // 29 ENTERs pass items 1 to 29; the next ones stay on item 30, place 9 of page 2, where A and
  // then B (under the caret) are recorded.
  run.pc.keys.type("2\r" + std::string(32, '\r') + "A\r\r  \r\r");
  run.run();
  EXPECT_EQ(run.number("ITEM"), 30);
  EXPECT_EQ(run.number("QUEST"), 9);
  EXPECT_EQ(run.number("ABCDE"), 0);
  EXPECT_EQ(beeps(run), 0);
  EXPECT_EQ(run.text("TEMPAR"), blanks(29) + "B");
  EXPECT_EQ(run.space("TEMPAR", 31, 32), std::string(2, '\0'));
  EXPECT_TRUE(bubble_filled(run.screen.last(), 9, 2));
  EXPECT_FALSE(bubble_filled(run.screen.last(), 9, 1));
  // The top line of the box around item 30's number (place 9: text row 7, column 30), and
  // none at place 10 below it.
  EXPECT_EQ(dots_in(run.screen.last(), 8 * 7 - 2, 8 * 30 - 2, 8 * 7 - 2, 8 * 32 + 1), 20);
  EXPECT_EQ(dots_in(run.screen.last(), 8 * 9 - 2, 8 * 30 - 2, 8 * 9 - 2, 8 * 32 + 1), 0);
}

TEST(AnswerSheet, TheTimerCountsDownTheMinutesLeft) {
  struct Case {
    int section_seconds;
    std::int64_t elapsed_hundredths;
    std::int32_t remain;
  };
  const Case cases[] = {
      {1800, 0, 30},
      {1800, 5999, 30},
      {1800, 6000, 29},
      {1800, 60000, 20},
      {1800, 149999, 6},
      {1800, 150000, 5},
      {1800, 179999, 1},
      {1800, 180000, 0},
      {1800, 186000, 0},
      {1800, -6000, 30},  // a clock set back
      // Extended time: 37:30, 45:00 and 60:00, the warning five minutes before each end.
      {2250, 0, 38},
      {2250, 3000, 37},
      {2250, 194999, 6},
      {2250, 195000, 5},
      {2250, 225000, 0},
      {2700, 0, 45},
      {2700, 239999, 6},
      {2700, 240000, 5},
      {2700, 269999, 1},
      {2700, 270000, 0},
      {3600, 0, 60},
      {3600, 329999, 6},
      {3600, 330000, 5},
      {3600, 360000, 0},
  };
  for (const Case& c : cases) {
    // One timer step alone, with the time display on, at a chosen time after the start.
    CourseRun run;
    auto& course = run.started_course();
    run.rt.execute("SETMOD", "6");
    run.rt.execute("GETTIM", "STIME");
    run.rt.execute("SETNUM", "1,TIMESW");
    run.pc.clock.set(
        pc::from_hundredths(run.pc.clock.hundredths_since_epoch() + c.elapsed_hundredths));
    course.timer_step(c.section_seconds);
    EXPECT_EQ(run.number("X"), c.elapsed_hundredths);
    EXPECT_EQ(run.number("REMAIN"), c.remain) << c.elapsed_hundredths;
    EXPECT_EQ(run.text("XMIN"), std::to_string(c.remain)) << c.elapsed_hundredths;
    EXPECT_EQ(beeps(run), c.remain <= 5 ? 3 : 0) << c.elapsed_hundredths;
    std::string shown = " TIME REMAINING:      MINUTES";
    shown.replace(17, run.text("XMIN").size(), run.text("XMIN"));
    EXPECT_EQ(CourseRun::row_text(run.pc.machine.video(), 3).substr(0, 29), shown)
        << c.elapsed_hundredths;
  }
}

TEST(AnswerSheet, TSwitchesTheTimeDisplayOn) {
  CourseRun run;
  run.pc.keys.type("2\r").advance(60000).type("T\r");
  run.run();
  EXPECT_EQ(run.number("TIMESW"), 1);
  EXPECT_EQ(CourseRun::row_text(run.screen.last(), 3).substr(0, 29),
            " TIME REMAINING: 20   MINUTES");
}

// The sheet's clock runs while it waits for a line: the minutes shown change on the minute
// without a key, the warning sounds at 25:00 once, and at 30:00 the section ends by itself.
TEST(AnswerSheet, TheShownMinutesChangeWhileTheSheetWaits) {
  CourseRun run;
  std::vector<std::string> shown;
  run.screen.on_wait = [&shown](const pc::Video& video) {
    shown.push_back(CourseRun::row_text(video, 3).substr(0, 29));
  };
  run.pc.keys.type("2\rT\r").advance(3 * 6000 + 50).type("B");
  run.run();
  const std::vector<std::string> expected = {
      " TIME REMAINING: 30   MINUTES",
      " TIME REMAINING: 29   MINUTES",
      " TIME REMAINING: 28   MINUTES",
      " TIME REMAINING: 27   MINUTES",
      " TIME REMAINING: 27   MINUTES",  // B typed: the line goes on
  };
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(shown.end() - 5, shown.end()), expected);
  EXPECT_EQ(run.number("X"), 3 * 6000);
}

// A line typed across a change of the minutes is kept whole.
TEST(AnswerSheet, ALineTypedAcrossTheMinuteCounts) {
  CourseRun run;
  run.pc.keys.type("2\rT\rB").advance(2 * 6000 + 10).type("\r");
  run.run();
  EXPECT_EQ(run.text("TEMPAR").substr(0, 2), "B ");
  EXPECT_EQ(run.number("ITEM"), 2);
  EXPECT_EQ(run.text("XMIN"), "28");
  EXPECT_TRUE(bubble_filled(run.screen.last(), 1, 2));
}

TEST(AnswerSheet, TheFiveMinuteWarningSoundsAtTwentyFiveMinutesWithoutAKey) {
  struct Case {
    std::int64_t waited;
    int beeps;
  };
  for (const Case c : {Case{149999, 0}, Case{150000, 3}, Case{170000, 3}}) {
    CourseRun run;
    run.pc.keys.type("2\r").advance(c.waited);
    run.run();
    EXPECT_EQ(beeps(run), c.beeps) << c.waited;
    EXPECT_EQ(run.number("BEEPED"), c.beeps > 0 ? 1 : 0) << c.waited;
    EXPECT_EQ(run.number("MAXITM"), 30) << c.waited;
  }
}

TEST(AnswerSheet, AtThirtyMinutesTheSectionEndsByItself) {
  CourseRun run;
  // A recorded answer counts; the line half typed at 30:00 does not.
  run.pc.keys.type("2\rA\rB").advance(180000 - 50).type("\rC\r");
  // The clock at the first wait of each section's sheet.
  std::map<std::int32_t, std::int64_t> first_wait;
  run.screen.on_wait = [&run, &first_wait](const pc::Video&) {
    first_wait.emplace(run.number("MAXITM"), run.pc.clock.hundredths_since_epoch());
  };
  run.run();
  EXPECT_EQ(run.space("RESPAR", 1, 30), "A" + blanks(29));
  EXPECT_EQ(run.number("MAXITM"), 38);
  EXPECT_EQ(run.number("JUMP"), 0);
  EXPECT_EQ(beeps(run), 6);  // the warning at 25:00, and the end
  EXPECT_EQ(run.number("BEEPED"), 0);
  // The keys after the end are section II's: ENTER passes item 1, C answers item 2.
  EXPECT_EQ(run.text("TEMPAR"), " C" + blanks(36));
  // Section I's sheet waited from its start; section II's came 30 minutes later, after the
  // beeps, the two seconds that say the time is up and the page's one-second pause.
  const std::int64_t section_ii_after = first_wait.at(38) - first_wait.at(30);
  EXPECT_GE(section_ii_after, 180000 + 300);
  EXPECT_LT(section_ii_after, 180000 + 500);
}

// A section whose time runs out says so on the sheet before the next one starts; F4 does not.
TEST(AnswerSheet, WhenTheTimeIsUpTheSheetSaysSo) {
  struct Case {
    const char* name;
    std::string keys;
    std::int64_t waited;
    std::set<std::string> said;
  };
  const std::string f4("\0>", 2);
  const Case cases[] = {
      {"section I", "2\r", 180000, {"TIME IS UP FOR SECTION I"}},
      {"section I, with the time shown", "2\rT\r", 180000, {"TIME IS UP FOR SECTION I"}},
      {"section II", "2\r" + f4, 180000, {"TIME IS UP FOR SECTION II"}},
      {"F4", "2\r" + f4, 0, {}},
  };
  for (const Case& c : cases) {
    CourseRun run;
    run.pc.keys.type(c.keys).advance(c.waited);
    run.run();
    std::set<std::string> said;
    for (const pc::Video& screen : run.screen.snapshots) {
      const std::string row = CourseRun::row_text(screen, 3);
      if (row.starts_with(" TIME IS UP")) said.insert(row.substr(1, row.find("  ") - 1));
    }
    EXPECT_EQ(said, c.said) << c.name;
  }
}

// At 25:00 the warning shows the minutes left for five seconds; then the time display is as
// the student has it.
TEST(AnswerSheet, TheFiveMinuteWarningShowsTheMinutesForAFewSeconds) {
  struct Case {
    const char* name;
    const char* keys;
    std::int64_t waited;
    const char* then_keys;
    bool shown_before;  // the minutes, at the wait a minute before the warning
    bool shown_last;    // and at the last wait, five seconds after it
  };
  const Case cases[] = {
      {"the time display off", "2\r", 150000 + 700, "", false, false},
      {"the time display on", "2\rT\r", 150000 + 700, "", true, true},
      {"switched on during the warning", "2\r", 150000 + 100, "T\r", false, true},
  };
  const auto time_area = [](int minutes_left, bool shown) {
    return shown ? " TIME REMAINING: " + std::to_string(minutes_left) + "    MINUTES"
                 : std::string(29, ' ');
  };
  for (const Case& c : cases) {
    CourseRun run;
    run.pc.keys.type(c.keys).advance(c.waited).type(c.then_keys).advance(700);
    // Row 3's time area at the last wait at each elapsed time.
    std::map<std::int32_t, std::string> row_3;
    run.screen.on_wait = [&run, &row_3](const pc::Video& video) {
      std::string row = CourseRun::row_text(video, 3);
      row.resize(29, ' ');
      row_3[run.number("X")] = row.substr(0, 29);
    };
    run.run();
    EXPECT_EQ(beeps(run), 3) << c.name;
    EXPECT_EQ(row_3[150000 - 6000], time_area(6, c.shown_before)) << c.name;
    EXPECT_EQ(row_3[150000], time_area(5, true)) << c.name;
    EXPECT_GE(row_3.rbegin()->first, 150000) << c.name;
    EXPECT_EQ(row_3.rbegin()->second, time_area(5, c.shown_last)) << c.name;
  }
}

TEST(AnswerSheet, TheTimeDisplaySwitchesOff) {
  CourseRun run;
  run.pc.keys.type("2\rT\rT\r");
  run.run();
  EXPECT_EQ(run.number("TIMESW"), 0);
  EXPECT_EQ(CourseRun::row_text(run.screen.last(), 3).substr(0, 41), std::string(41, ' '));
}

}  // namespace
}  // namespace course_test
