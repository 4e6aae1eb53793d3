// The answer sheet of the bundled course: keys typed ahead are kept for the next input, so a
// test typed (or pasted) at once scores as one typed slowly; page 2 shows only the section's
// questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "content/SectionSource.h"
#include "course/BundledCourse.h"
#include "course/CourseFixture.h"
#include "course/RunCourse.h"

namespace course_test {
namespace {

std::string f4() { return std::string(1, '\0') + '>'; }

// The bundled course in-process, on a keyboard that tells of keys typed ahead.
struct BundledRun {
  explicit BundledRun(const std::string& name) : folder(copy_of_bundled_course(name)), pc(folder) {
    pc.machine.set_front_end(&screen);
    pc.keys.set_report_waiting(true);
    screen.on_wait = [this](const pc::Video& video) {
      if (CourseRun::row_text(video, 3).find("Scaled Score") != std::string::npos) {
        score_screen.clear();
        for (int row = 0; row < 25; ++row) score_screen.push_back(CourseRun::row_text(video, row));
      }
    };
  }
  ~BundledRun() { std::filesystem::remove_all(folder); }

  int run() { return course_test::run_course_to_exit(rt); }
  std::string responses(int from, int to) {
    const std::span<std::uint8_t> space = rt.string_space(rt.find_variable("RESPAR"));
    return {space.begin() + from - 1, space.begin() + to};
  }

  std::filesystem::path folder;
  pc::ScriptedMachine pc;
  ScreenRecorder screen;
  runtime::Runtime rt{pc.machine};
  std::vector<std::string> score_screen;
};

TEST(TypeAhead, AnswersTypedRightAfterAPageChangeLandOnTheirQuestions) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("page_change");
  std::string keys = "2\r";
  for (int item = 1; item <= 21; ++item) keys += "E\r";
  // Typed during the page change to items 22 onward.
  keys += "B\rA\rC\rD\r" + f4();
  run.pc.keys.type(keys);
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.responses(1, 30), std::string(21, 'E') + "BACD" + std::string(5, ' '));
}

// When the time is up, the line being typed is not used, and neither are the keys typed by
// then and not yet read: they belong to the section that ended. Keys typed later are the next
// section's.
TEST(TypeAhead, KeysTypedBeforeTheTimeRanOutStayWithTheirSection) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("time_up");
  // The sheet waits 30 minutes less the five-minute warning's beeps, which take time too; the
  // ENTER comes as the time runs out, C five seconds later.
  const std::int64_t warning = 3 * pc::tone_microseconds(pc::Tone{50, 1000}) / 10000;
  run.pc.keys.type("2\rA\rB").advance(180000 - warning).type("\r").advance(500).type("C\r");
  EXPECT_EQ(run.run(), 3);
  EXPECT_EQ(run.responses(1, 30), "A" + std::string(29, ' '));
  // Section II: C on item 1, not on item 2 after a stray ENTER.
  const std::span<std::uint8_t> tempar = run.rt.string_space(run.rt.find_variable("TEMPAR"));
  EXPECT_EQ(std::string(tempar.begin(), tempar.begin() + 2), "C ");
}

// One whole test and its score report: answers, changed answers, jumps between the pages,
// the time display, and F4 at the end of each section.
std::vector<std::string> whole_test_lines() {
  std::vector<std::string> lines = {"2\r"};
  const auto add = [&lines](std::initializer_list<const char*> section) {
    for (const char* line : section) lines.emplace_back(line);
    lines.push_back(f4());
  };
  add({"A\r", "B\r", "C\r", "25\r", "D\r", "E\r", "2\r", "E\r", "T\r"});
  add({"B\r", "\r", "C\r", "  \r", "30\r", "A\r", "B\r", "C\r", "D\r", "E\r", "5\r", "A\r"});
  add({"C\r", "D\r", "22\r", "E\r", "A\r", "B\r", "C\r"});
  add({"D\r", "E\r", "A\r", "T\r", "T\r", "21\r", "B\r", "C\r", "D\r"});
  add({"E\r", "A\r", "38\r", "B\r", "1\r", "C\r"});
  add({"A\r", "A\r", "A\r", "24\r", "B\r", "B\r"});
  lines.emplace_back("1\r");  // the score report: six section reports, then the scores
  for (int report = 0; report < 6; ++report) lines.emplace_back("\r");
  lines.emplace_back("\r");
  lines.emplace_back("0\r");
  lines.emplace_back("0\r");
  return lines;
}

TEST(TypeAhead, AWholeTestTypedAtOnceScoresAsOneTypedSlowly) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun at_once("at_once");
  BundledRun slowly("slowly");
  slowly.pc.keys.set_report_waiting(false);
  for (const std::string& line : whole_test_lines()) {
    at_once.pc.keys.type(line);
    // Typed slowly: each line three seconds after the one before, on the screen it is for.
    slowly.pc.keys.advance(300).type(line);
  }
  EXPECT_EQ(at_once.run(), 1);
  EXPECT_EQ(slowly.run(), 1);
  EXPECT_EQ(at_once.pc.keys.pending_keys(), 0u);
  ASSERT_FALSE(slowly.score_screen.empty());
  EXPECT_EQ(at_once.score_screen, slowly.score_screen);
  EXPECT_EQ(at_once.responses(1, 200), slowly.responses(1, 200));
  EXPECT_EQ(slowly.responses(1, 30).substr(0, 5), "AEC  ");
  EXPECT_EQ(slowly.responses(25, 26), "DE");
  EXPECT_EQ(slowly.responses(99, 128).substr(20, 4), "BCD ");
}

// A list of practice answers pasted at once: each question takes its answer and ENTER, then
// ENTER to go on; a wrong answer first one ENTER more, for its explanation, and a first page
// that asks for ENTER for its second page that ENTER. Every fourth answer here is wrong.
TEST(TypeAhead, APastedPracticeListKeepsInStepInEverySection) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const char* const names[] = {"I", "II", "III", "V", "VI", "VII"};
  for (int section = 1; section <= 6; ++section) {
    const std::map<int, content_test::SectionItem> items =
        content_test::load_section(names[section - 1]);
    ASSERT_FALSE(items.empty()) << names[section - 1];
    std::string keys = "1\r" + std::to_string(section) + "\r";
    std::string answers;
    for (const auto& [number, item] : items) {
      const char key = item.key();
      const bool wrong = number % 4 == 0;
      const char answer = wrong ? static_cast<char>('A' + (key - 'A' + 1) % 5) : key;
      answers += answer;
      keys += std::string(1, answer) + "\r";
      if (wrong) keys += "\r";
      if (item.field("explain").find("Press ENTER for page 2.") != std::string::npos) keys += "\r";
      keys += "\r";
    }
    // The section report, then out through the practice menu and the main menu.
    keys += "\r0\r0\r";
    BundledRun run(std::string("pasted_practice_") + names[section - 1]);
    run.pc.keys.type(keys);
    EXPECT_EQ(run.run(), 1) << names[section - 1];
    EXPECT_EQ(run.pc.keys.pending_keys(), 0u) << names[section - 1];
    const std::span<std::uint8_t> tempar = run.rt.string_space(run.rt.find_variable("TEMPAR"));
    EXPECT_EQ(std::string(tempar.begin(), tempar.begin() + static_cast<long>(answers.size())),
              answers)
        << names[section - 1];
    const auto& tones = run.pc.machine.speaker().log();
    EXPECT_EQ(std::count(tones.begin(), tones.end(), pc::Tone{50, 1000}), 0) << names[section - 1];
  }
}

TEST(BundledSheet, PageTwoShowsOnlyTheSectionsQuestions) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  BundledRun run("page_two");
  std::vector<std::vector<std::string>> pages;
  run.screen.on_wait = [&pages](const pc::Video& video) {
    // Each page 2 once (the second code of F4 is a wait of its own).
    const std::string footer = CourseRun::row_text(video, 24);
    if (footer.find("PAGE 2") == std::string::npos) return;
    if (!pages.empty() && pages.back()[24] == footer) return;
    std::vector<std::string> rows;
    for (int row = 0; row < 25; ++row) rows.push_back(CourseRun::row_text(video, row));
    pages.push_back(rows);
  };
  // Sections I (30 questions), II (38) and III (25), each on page 2.
  run.pc.keys.type("2\r22\r" + f4() + "22\r" + f4() + "22\r");
  run.run();
  ASSERT_EQ(pages.size(), 3u);
  struct Case {
    int last_item;
    int last_row, last_column;  // where the last question's number stands
    int next_row, next_column;  // the place after it
  };
  const Case cases[] = {{30, 7, 30, 9, 30}, {38, 9, 57, 11, 57}, {25, 11, 3, 13, 3}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    const auto& rows = pages[i];
    EXPECT_EQ(rows[24].substr(3),
              "ANSWER SHEET, PAGE 2: QUESTIONS 22 TO " + std::to_string(c.last_item));
    EXPECT_EQ(rows[static_cast<std::size_t>(c.last_row)].substr(
                  static_cast<std::size_t>(c.last_column), 2),
              std::to_string(c.last_item));
    const std::string after = rows[static_cast<std::size_t>(c.next_row)] + std::string(80, ' ');
    EXPECT_EQ(after.substr(static_cast<std::size_t>(c.next_column), 23), std::string(23, ' '))
        << c.last_item;
    // The how-to-answer line.
    EXPECT_EQ(rows[21],
              " LETTER, ENTER: ANSWER.  NUMBER, ENTER: GO TO QUESTION.  SPACE BAR: MOVE THE ^");
  }
}

}  // namespace
}  // namespace course_test
