// content/placements.txt says where the course shows each frame, for the compiler's fit checks.
// Here the course itself is run through its menus, practice, the score report and every
// section's explanations, and each frame it shows is checked against its placement: the video
// mode, the first cell, the colours, and the box cleared for it. Every placement must be used.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "course/CourseFixture.h"
#include "coursec/Placements.h"
#include "runtime/core/StatementHook.h"

namespace course_test {
namespace {

const std::filesystem::path kPlacements =
    std::filesystem::path(BUBBLESHEET_SOURCE_DIR) / "content" / "placements.txt";

std::string f(int number) { return std::string(1, '\0') + static_cast<char>(58 + number); }

// The fields of a statement text: split at the commas outside double quotes.
std::vector<std::string> fields_of(std::string_view text) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

// A frame the course showed, with the screen it showed it on.
struct FrameShown {
  int frame;
  int mode;
  std::array<int, 5> display;  // row, column, foreground, background, highlight
  // The windows (top, left, bottom, right, colour) cleared since the screen was last reset.
  std::vector<std::array<int, 5>> cleared;
};

// Follows the statements of a run: records every frame a DSPLAY shows, and what each input
// statement waits for, so that a key can be chosen for it.
class FrameRecorder final : public runtime::StatementHook {
 public:
  explicit FrameRecorder(CourseRun& run) : run_(run) { run_.rt.set_statement_hook(this); }
  ~FrameRecorder() override { run_.rt.set_statement_hook(nullptr); }
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

  void running(std::string_view mnemonic, std::string_view text) override {
    const std::vector<std::string> fields = fields_of(text);
    if (mnemonic == "SETMOD" || mnemonic == "CLRSCR") cleared_.clear();
    if (mnemonic == "TXTBOX" && fields.size() >= 5) {
      cleared_.push_back({value(fields[0]),
                          value(fields[1]),
                          value(fields[2]),
                          value(fields[3]),
                          value(fields[4])});
    }
    if (mnemonic == "GETKEY" || mnemonic == "WAITKY" || mnemonic == "INPRSP") {
      last_input_ = mnemonic;
    }
    if (mnemonic != "DSPLAY" || fields.size() < 7) return;
    choice_prompt_ = text == R"(23,50,4,7,H,12," ")";
    const std::optional<int> frame = frame_of(fields[6]);
    if (!frame) return;
    last_frame_ = *frame;
    shown.push_back(
        {*frame,
         run_.pc.machine.video().video_mode(),
         {value(fields[0]), value(fields[1]), value(fields[2]), value(fields[3]), value(fields[5])},
         cleared_});
  }

  // A key for the wait that the last input statement began: ENTER for WAITKY; a wrong letter
  // at the choice prompt; elsewhere the space bar once per frame (a second page, the next
  // choice frame), then ENTER.
  std::string next_key() {
    if (last_input_ == "WAITKY") return "\r";
    if (choice_prompt_) return run_.text("KEY") == "A" ? "B\r" : "A\r";
    if (spaced_.insert(last_frame_).second) return " ";
    return "\r";
  }

  std::vector<FrameShown> shown;

 private:
  // A field's number: a whole number, or the value of the numeric variable it names.
  int value(const std::string& field) {
    if (!field.empty() && std::isdigit(static_cast<unsigned char>(field.front()))) {
      return std::stoi(field);
    }
    return run_.number(field);
  }
  // The frame a display source names: a number, or a numeric variable; nothing for a text.
  std::optional<int> frame_of(const std::string& source) {
    if (source.empty() || source.front() == '"') return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(source.front()))) return std::stoi(source);
    const std::int32_t* number = run_.rt.numeric_value(run_.rt.find_variable(source));
    if (number == nullptr) return std::nullopt;
    return *number;
  }

  CourseRun& run_;
  std::vector<std::array<int, 5>> cleared_;
  std::string last_input_;
  bool choice_prompt_ = false;
  int last_frame_ = 0;
  std::set<int> spaced_;
};

// The menus, a wrong practice answer, a test skipped section by section and its score report.
std::vector<FrameShown> frames_of_the_menus_practice_and_reports() {
  CourseRun run;
  FrameRecorder recorder(run);
  run.pc.keys.type("1\r1\rB\r" + f(4) + "0\r" + "2\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) +
                   "1\r\r\r\r\r\r\r\r" + "3\r0\r0\r0\r");
  EXPECT_EQ(run.run(), 1);
  return recorder.shown;
}

// Every item of a section explained after a test left it blank, each page and choice frame
// that the keys of FrameRecorder reach.
std::vector<FrameShown> frames_of_the_explanations(int section) {
  CourseRun run;
  auto& course = run.started_course();
  FrameRecorder recorder(run);
  run.rt.execute("SETSTR", R"(MODE,"T")");
  run.store_responses(section, blanks(item_count(section)));
  constexpr int kMostWaits = 2000;
  int waits = 0;
  run.screen.on_wait = [&](const pc::Video&) {
    // A course that never lets go is stopped by F4, which ends the loop.
    run.pc.keys.type(++waits < kMostWaits ? recorder.next_key() : f(4));
  };
  course.explanation_loop(section);
  EXPECT_LT(waits, kMostWaits) << "section " << section;
  return recorder.shown;
}

// The numbers of the lines of placements.txt that place frames.
std::set<int> placement_lines() {
  std::ifstream in(kPlacements);
  std::set<int> lines;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.front() != '#' && line.find_first_not_of(' ') != std::string::npos) {
      lines.insert(number);
    }
  }
  return lines;
}

TEST(Placements, SayWhereTheCourseShowsEachFrame) {
  content::Diagnostics diagnostics;
  const coursec::Placements placements =
      coursec::Placements::read(kPlacements, "content/placements.txt", diagnostics);
  ASSERT_FALSE(diagnostics.failed());

  std::vector<FrameShown> shown = frames_of_the_menus_practice_and_reports();
  for (int section = 1; section <= 6; ++section) {
    const std::vector<FrameShown> explained = frames_of_the_explanations(section);
    shown.insert(shown.end(), explained.begin(), explained.end());
  }
  std::set<int> used;
  for (const FrameShown& frame : shown) {
    const coursec::Placement* placement = placements.find(frame.frame);
    ASSERT_NE(placement, nullptr) << "frame " << frame.frame << " has no placement";
    used.insert(placement->place.line);
    const std::array<int, 5> placed = {placement->row,
                                       placement->column,
                                       placement->foreground,
                                       placement->background,
                                       placement->highlight};
    EXPECT_EQ(frame.mode, placement->mode) << "frame " << frame.frame;
    EXPECT_EQ(frame.display, placed) << "frame " << frame.frame;
    if (placement->box) {
      const auto& [top, left, bottom, right] = *placement->box;
      const std::array<int, 5> box = {top, left, bottom, right, placement->background};
      EXPECT_NE(std::find(frame.cleared.begin(), frame.cleared.end(), box), frame.cleared.end())
          << "frame " << frame.frame << ": its box is not cleared";
    }
  }
  EXPECT_EQ(used, placement_lines()) << "placements that the course never uses";
}

}  // namespace
}  // namespace course_test
