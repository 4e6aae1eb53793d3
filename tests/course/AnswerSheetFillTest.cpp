// A changed response on the answer sheet repaints only its bubbles: the fill never leaks
// through an edge that emptying the old bubble opened next to the caret.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "course/BundledCourse.h"
#include "course/CourseFixture.h"
#include "runtime/core/StatementHook.h"

namespace course_test {
namespace {

// Gives a run of the fixture course the bundled course's answer-sheet pictures.
void use_bundled_pictures(CourseRun& run) {
  for (const char* picture : {"PAGE1.PIC", "PAGE2.PIC", "PAGE2-30.PIC", "PAGE2-25.PIC"}) {
    std::filesystem::copy_file(bundled_course_folder() / picture,
                               run.folder / picture,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// The sheet at the last wait for a key after `keys`, on the bundled course's pictures.
pc::Video sheet_after(const std::string& keys) {
  CourseRun run;
  use_bundled_pictures(run);
  run.pc.keys.type(keys);
  EXPECT_EQ(run.run(), 3) << "the keys should run out on the sheet";
  return run.screen.last();
}

// The dots in which two sheets differ, other than those `allowed`, as "(row, column)" for the
// first few and a count.
template <typename Allowed>
std::string differing_dots(const pc::Video& actual, const pc::Video& expected, Allowed allowed) {
  std::ostringstream out;
  int count = 0;
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 640; ++column) {
      if (actual.read_dot(row, column) == expected.read_dot(row, column)) continue;
      if (allowed(row, column)) continue;
      if (++count <= 8) out << " (" << row << ", " << column << ")";
    }
  }
  if (count == 0) return {};
  return std::to_string(count) + " dots differ:" + out.str();
}

std::string differing_dots(const pc::Video& actual, const pc::Video& expected) {
  return differing_dots(actual, expected, [](int, int) { return false; });
}

std::string letter(int n) { return std::string(1, static_cast<char>('A' + n - 1)); }

class AnswerSheetFill : public ::testing::Test {
 protected:
  void SetUp() override {
    if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  }
};

// Each case changes a response with the caret under the old bubble; the sheet must be dot for
// dot the one that makes the same change with the caret under the question number, away from
// the bubbles.
TEST_F(AnswerSheetFill, AChangedResponseUnderTheCaretLeavesTheRestOfTheSheetAlone) {
  struct Case {
    const char* name;
    const char* keys;
    const char* direct;
  };
  const Case cases[] = {
      {"ENTER under the filled bubble", "2\rA\r1\r \r", "2\rA\r1\rA\r"},
      {"a new letter with the caret under the old one", "2\r\rC\r2\r   E\r", "2\r\rC\r2\rE\r"},
      {"back to the emptied letter", "2\r\rC\r2\r   E\r2\rC\r", "2\r\rC\r2\rE\r2\rC\r"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(differing_dots(sheet_after(c.keys), sheet_after(c.direct)), "") << c.name;
  }
}

// Every way of re-recording an answer at every place where a response can be kept (section II
// has 38 items: places 1 to 21 of page 1 and 1 to 17 of page 2): the old letter, the caret's
// place (0 under the number) and the new answer, typed or the letter under the caret. The sheet
// must be dot for dot the one that recorded the final answers directly.
// Place 21 of page 1 is left out: its record is followed at once by page 2, which clears the
// screen before it is shown.
// The sweep is split by page and old letter, so that its parts run side by side.
struct SweepPage {
  const char* name;
  const char* start;
  int first_item;
  int places;
};
void PrintTo(const SweepPage& page, std::ostream* out) { *out << page.name; }
constexpr SweepPage kSweepPages[] = {{"Page1", "", 1, 20}, {"Page2", "22\r", 22, 17}};

class AnswerSheetFillSweep : public AnswerSheetFill,
                             public ::testing::WithParamInterface<std::tuple<SweepPage, int>> {};

TEST_P(AnswerSheetFillSweep, AReRecordedAnswerOnEitherPageLeavesTheSheetOfTheFinalAnswers) {
  const auto& [page, old_letter] = GetParam();
  const std::string section_2 = std::string("2\r") + '\0' + '>';
  for (int caret = 0; caret <= 5; ++caret) {
    // 1 to 5: that letter typed; 0: ENTER alone, the letter under the caret.
    for (int typed = caret == 0 ? 1 : 0; typed <= 5; ++typed) {
      const int final_letter = typed == 0 ? caret : typed;
      std::string keys = section_2 + page.start;
      std::string direct = keys;
      for (int place = 0; place < page.places; ++place) {
        const int item = page.first_item + place;
        keys += letter(old_letter) + "\r" + std::to_string(item) + "\r" +
                std::string(static_cast<std::size_t>(caret), ' ') +
                (typed == 0 ? "" : letter(typed)) + "\r";
        direct += letter(final_letter) + "\r";
      }
      EXPECT_EQ(differing_dots(sheet_after(keys), sheet_after(direct)), "")
          << "page from item " << page.first_item << ", old " << letter(old_letter) << ", caret at "
          << caret << ", typed " << (typed == 0 ? "ENTER" : letter(typed));
    }
  }
}

// Told of the course's statements: each time a changed response is about to fill its new
// bubble, keeps the sheet with the old bubble just emptied, with its place and old letter.
class EmptiedBubbles final : public runtime::StatementHook {
 public:
  struct Emptied {
    int place;
    int letter;
    pc::Video sheet;
  };

  explicit EmptiedBubbles(CourseRun& run) : run_(run) { run_.rt.set_statement_hook(this); }
  ~EmptiedBubbles() override { run_.rt.set_statement_hook(nullptr); }
  EmptiedBubbles(const EmptiedBubbles&) = delete;
  EmptiedBubbles& operator=(const EmptiedBubbles&) = delete;

  void running(std::string_view mnemonic, std::string_view) override {
    if (mnemonic == "EMPTRG") emptying_ = true;
    if (mnemonic != "FILLRG" || !emptying_) return;
    emptying_ = false;
    const std::string old_letter = run_.text("S1");
    emptied.push_back({run_.number("QUEST"), old_letter[0] - 'A' + 1, run_.pc.machine.video()});
  }

  std::vector<Emptied> emptied;

 private:
  CourseRun& run_;
  bool emptying_ = false;
};

// Every letter emptied at every place of both pages (section II: places 1 to 21 of page 1 and
// 1 to 17 of page 2), the moment the new answer is filled: the old bubble must be dot for dot
// the one of the unanswered sheet.
TEST_P(AnswerSheetFillSweep, AnEmptiedBubbleIsAnUnusedOneAgain) {
  const auto& [page, old_letter] = GetParam();
  const std::string start = std::string("2\r") + '\0' + '>' + page.start;
  const int places = page.first_item == 1 ? 21 : page.places;
  const pc::Video unanswered = sheet_after(start);
  const int new_letter = old_letter % 5 + 1;
  std::string keys = start;
  for (int place = 0; place < places; ++place) keys += letter(old_letter) + "\r";
  keys += std::to_string(page.first_item) + "\r";
  for (int place = 0; place < places; ++place) keys += letter(new_letter) + "\r";

  CourseRun run;
  use_bundled_pictures(run);
  EmptiedBubbles bubbles(run);
  run.pc.keys.type(keys);
  EXPECT_EQ(run.run(), 3);
  ASSERT_EQ(bubbles.emptied.size(), static_cast<std::size_t>(places));
  for (const EmptiedBubbles::Emptied& e : bubbles.emptied) {
    ASSERT_EQ(e.letter, old_letter);
    const BubbleCentre centre = bubble_centre(e.place, e.letter);
    EXPECT_EQ(differing_dots(e.sheet,
                             unanswered,
                             [centre](int row, int column) {
                               return std::abs(row - centre.row) > 6 ||
                                      std::abs(column - centre.column) > 15;
                             }),
              "")
        << "place " << e.place << " of the page from item " << page.first_item << ", letter "
        << letter(e.letter);
  }
}

INSTANTIATE_TEST_SUITE_P(PagesAndOldLetters, AnswerSheetFillSweep,
                         ::testing::Combine(::testing::ValuesIn(kSweepPages),
                                            ::testing::Range(1, 6)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) + "Old" +
                                  letter(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace course_test
