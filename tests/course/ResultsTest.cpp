// The results the course hands to the machine's progress sink: the same numbers its score
// report and analysis show, read without changing a variable or the screen.
#include <gtest/gtest.h>

#include <random>

#include "course/CourseFixture.h"

namespace course_test {
namespace {

// Keeps what the course reported.
struct RecordedProgress final : pc::CourseProgress {
  void test_started() override { calls.push_back("started"); }
  void section_started(int place, std::string_view name, int limit) override {
    calls.push_back("section " + std::to_string(place) + " " + std::string(name) + " " +
                    std::to_string(limit));
  }
  void test_finished(const form::TestRecord& r) override {
    calls.push_back("finished");
    record = r;
  }
  void review_ended() override { calls.push_back("review ended"); }
  int extra_time_percent() override { return extra; }
  bool breaks() override { return with_breaks; }
  void break_started(int after) override { calls.push_back("break " + std::to_string(after)); }
  std::vector<std::string> calls;
  form::TestRecord record;
  int extra = 0;
  bool with_breaks = false;
};

std::string f(int number) { return std::string(1, '\0') + static_cast<char>(58 + number); }

TEST(Results, TheTestReportsItsStartItsSectionsItsResultsAndTheEndOfItsReports) {
  CourseRun run;
  RecordedProgress progress;
  run.pc.machine.set_progress(&progress);
  // Section I: B for item 1, then F4 in every section; the after-test menu, the main menu.
  run.pc.keys.type("2\rB\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) + "0\r0\r");
  EXPECT_EQ(run.run(), 1);
  const std::vector<std::string> expected{"started",
                                          "section 1 I 1800",
                                          "section 2 II 1800",
                                          "section 3 III 1800",
                                          "section 4 V 1800",
                                          "section 5 VI 1800",
                                          "section 6 VII 1800",
                                          "finished",
                                          "review ended"};
  EXPECT_EQ(progress.calls, expected);
  ASSERT_EQ(progress.record.sections.size(), 6u);
  EXPECT_EQ(progress.record.course, "FIX");
  EXPECT_EQ(progress.record.sections[0].responses, "B" + std::string(29, ' '));
  EXPECT_EQ(progress.record.sections[0].key, default_key(1));
  EXPECT_EQ(progress.record.sections[0].wrong, 1);
  EXPECT_EQ(progress.record.sections[0].omitted, 29);
}

// With extended time each section lasts longer: B typed after 30 minutes still belongs to
// section I, whose sheet ends by itself only at its own end; the record says so.
TEST(Results, ExtendedTimeLengthensEverySectionAndIsRecorded) {
  struct Case {
    int percent;
    int seconds;
  };
  for (const Case c : {Case{25, 2250}, Case{50, 2700}, Case{100, 3600}}) {
    CourseRun run;
    RecordedProgress progress;
    progress.extra = c.percent;
    run.pc.machine.set_progress(&progress);
    run.pc.keys.type("2\r")
        .advance(180000 + 100)
        .type("B\r")
        .advance(c.seconds * 100 - 180000)
        .type(f(4) + f(4) + f(4) + f(4) + f(4) + "0\r0\r");
    EXPECT_EQ(run.run(), 1);
    ASSERT_GE(progress.calls.size(), 7u);
    for (int place = 1; place <= 6; ++place) {
      EXPECT_NE(
          progress.calls[static_cast<std::size_t>(place)].find(" " + std::to_string(c.seconds)),
          std::string::npos)
          << progress.calls[static_cast<std::size_t>(place)];
    }
    ASSERT_EQ(progress.record.sections.size(), 6u);
    EXPECT_EQ(progress.record.extra_time_percent, c.percent);
    EXPECT_EQ(progress.record.sections[0].responses, "B" + std::string(29, ' ')) << c.percent;
    EXPECT_EQ(progress.record.sections[1].responses, std::string(38, ' ')) << c.percent;
  }
}

// The seconds each question was boxed, summed over its visits, up to F4 or the end of the
// time; the clock runs on the minute while the sheet waits.
TEST(Results, TheTimeOfEachQuestionIsRecorded) {
  CourseRun run;
  RecordedProgress progress;
  run.pc.machine.set_progress(&progress);
  run.pc.keys.type("2\r")
      .advance(1000)
      .type("B\r")  // item 1: 10 s
      .advance(2000)
      .type("C\r")  // item 2: 20 s
      .advance(500)
      .type("1\r")  // item 3: 5 s
      .advance(15000)
      .type("\r")  // item 1: 150 s more, across two changes of the minutes shown
      .advance(300)
      .type(f(4))  // item 2: 3 s more
      .advance(120000)
      .type(f(4))  // section II: item 1 for 20 minutes
      .type(f(4) + f(4) + f(4))
      .advance(200000)  // section VII: item 1 until the time is up
      .type("0\r0\r");
  EXPECT_EQ(run.run(), 1);
  ASSERT_EQ(progress.record.sections.size(), 6u);
  std::vector<int> first(30, 0);
  first[0] = 160;
  first[1] = 23;
  first[2] = 5;
  EXPECT_EQ(progress.record.sections[0].item_seconds, first);
  std::vector<int> second(38, 0);
  second[0] = 1200;
  EXPECT_EQ(progress.record.sections[1].item_seconds, second);
  EXPECT_EQ(progress.record.sections[2].item_seconds, std::vector<int>(25, 0));
  std::vector<int> last(25, 0);
  last[0] = 1800;
  EXPECT_EQ(progress.record.sections[5].item_seconds, last);
}

// With breaks, a screen after each section but the last waits for ENTER (another key beeps);
// the time of the break is in no section's time.
TEST(Results, ABreakAfterEachSectionIsOutsideTheirTime) {
  CourseRun run;
  RecordedProgress progress;
  progress.with_breaks = true;
  run.pc.machine.set_progress(&progress);
  std::vector<std::string> breaks;
  run.screen.on_wait = [&breaks](const pc::Video& video) {
    if (CourseRun::row_text(video, 6) == "     A BREAK HAS BEGUN.")
      breaks.push_back(CourseRun::row_text(video, 10));
  };
  run.pc.keys.type("2\r").advance(1000).type(f(4)).advance(60000).type("X\r");
  for (int section = 2; section <= 5; ++section) run.pc.keys.type(f(4) + "\r");
  run.pc.keys.type(f(4) + "0\r0\r");
  EXPECT_EQ(run.run(), 1);
  const std::vector<std::string> expected{"started",
                                          "section 1 I 1800",
                                          "break 1",
                                          "section 2 II 1800",
                                          "break 2",
                                          "section 3 III 1800",
                                          "break 3",
                                          "section 4 V 1800",
                                          "break 4",
                                          "section 5 VI 1800",
                                          "break 5",
                                          "section 6 VII 1800",
                                          "finished",
                                          "review ended"};
  EXPECT_EQ(progress.calls, expected);
  ASSERT_EQ(breaks.size(), 6u) << "the first break waited twice: X beeped";
  EXPECT_EQ(breaks[0], "     Next: Section II - Verbal, 30 minutes.");
  EXPECT_EQ(breaks.back(), "     Next: Section VII - Analytical, 30 minutes.");
  EXPECT_EQ(beeps(run), 1);
  ASSERT_EQ(progress.record.sections.size(), 6u);
  EXPECT_EQ(progress.record.sections[0].item_seconds[0], 10);
  EXPECT_EQ(progress.record.sections[1].item_seconds, std::vector<int>(38, 0));
}

// Random tests: each record agrees with the variables and the screens of the score report and
// the analysis, and reading it changes no variable.
TEST(Results, AgreeWithTheScoreReportAndTheAnalysis) {
  std::mt19937 random(20261223);
  for (int round = 0; round < 4; ++round) {
    CourseRun run;
    auto& course = run.started_course();
    for (int section = 1; section <= 6; ++section) {
      std::string responses;
      for (int item = 0; item < item_count(section); ++item)
        responses.push_back(" ABCDE"[random() % 6]);
      run.store_responses(section, responses);
    }
    const auto symbols = run.rt.state().symbols.entries.size();
    const auto pool = run.rt.state().pool.bytes;
    const form::TestRecord record = course.test_record();
    EXPECT_EQ(run.rt.state().pool.bytes, pool);
    EXPECT_EQ(run.rt.state().symbols.entries.size(), symbols);

    std::vector<pc::Video> waits;
    run.screen.on_wait = [&waits](const pc::Video& video) { waits.push_back(video); };
    run.pc.keys.type("\r\r\r\r\r\r\r");
    course.score_report();
    EXPECT_EQ(run.number("VERRIT"), record.measures[0].raw);
    EXPECT_EQ(run.number("QANRIT"), record.measures[1].raw);
    EXPECT_EQ(run.number("ANARIT"), record.measures[2].raw);
    for (std::size_t s = 0; s < 6; ++s) {
      const auto& section = record.sections[s];
      EXPECT_EQ(CourseRun::row_text(waits[s], 20),
                "  Number correct: " + std::to_string(section.right) +
                    ".       Number incorrect: " + std::to_string(section.wrong) +
                    ".        Number omitted: " + std::to_string(section.omitted) + ".");
    }
    const std::string scores_row = CourseRun::row_text(waits[6], 7);
    EXPECT_EQ(scores_row.substr(35, record.measures[0].scaled.size()), record.measures[0].scaled);
    EXPECT_EQ(scores_row.substr(57), record.measures[0].percentile);

    waits.clear();
    run.pc.keys.type("\r\r\r");
    course.analysis();
    ASSERT_EQ(waits.size(), 3u);
    const char* subscores[] = {
        "VSUB1", "VSUB2", "VSUB3", "VSUB4", "QSUB1", "QSUB2", "QSUB3", "ASUB1", "ASUB2"};
    const int pages[] = {0, 0, 0, 0, 1, 1, 1, 2, 2};
    const int rows[] = {6, 9, 12, 15, 6, 9, 12, 6, 9};
    for (std::size_t t = 0; t < 9; ++t) {
      const auto& type = record.types[t];
      EXPECT_EQ(run.number(subscores[t]), type.percent) << type.name;
      EXPECT_EQ(type.right + type.wrong + type.omitted, type.items) << type.name;
      const std::string sentence =
          CourseRun::row_text(waits[static_cast<std::size_t>(pages[t])], rows[t] - 1);
      EXPECT_EQ(sentence.substr(sentence.rfind(' ') + 1), std::to_string(type.right)) << type.name;
      EXPECT_EQ(CourseRun::row_text(waits[static_cast<std::size_t>(pages[t])], rows[t]),
                std::string(12, ' ') + "correctly.  This is " + type.rating + " average.")
          << type.name;
    }
  }
}

}  // namespace
}  // namespace course_test
