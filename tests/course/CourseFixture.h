#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "course/Course.h"
#include "pc/Machine.h"
#include "runtime/core/Runtime.h"

namespace course_test {

// A small course in a temporary folder: every frame is a short label of its own number
// ("F703"), the keys and conversion tables are made by the test, and the two answer-sheet
// pictures hold the 21 bubble places drawn with the run time's own CIRCLE.
struct FixtureCourse {
  static constexpr std::string_view kName = "FIX";
  static constexpr char kFrameEnd = '\x1a';

  FixtureCourse();
  // Key frame text of a section (1 to 6); by default the letters ABCDE repeated.
  void set_key(int section, std::string keys);
  // Writes FIX.CFG, FIX.FRM, FIX.IND and the answer-sheet pictures into `folder` (every page
  // the same picture of 21 places).
  void write(const std::filesystem::path& folder) const;

  // Frame texts by number; a number without a text is missing from the index.
  std::map<int, std::string> frames;
};

// The fixture's default key of a section: ABCDE repeated.
std::string default_key(int section);
// Responses of a section: the key's letter at the given items, a blank elsewhere.
std::string correct_at(int section, std::initializer_list<int> items);
// The key frame number of a section (1 to 6) and its number of items.
int key_frame(int section);
int item_count(int section);

// The first explanation frame of an item, by the numbering the explanation routines use.
int first_frame(int section, int item);

// Keeps a copy of the screen each time the program shows it: before every wait for a key and
// every pause.
class ScreenRecorder final : public pc::FrontEnd {
 public:
  void present(const pc::Video& video, bool waiting_for_key) override {
    if (waiting_for_key && on_wait) on_wait(video);
    snapshots.push_back(video);
    if (snapshots.size() > kKept) snapshots.pop_front();
  }
  void sound(const pc::Tone&) override {}
  const pc::Video& last() const { return snapshots.back(); }
  // Whether a kept snapshot shows `text` at the start of `row`, after `column` cells.
  bool showed(int row, int column, std::string_view text) const;

  static constexpr std::size_t kKept = 256;
  std::deque<pc::Video> snapshots;
  // Called at every wait for a key, before the snapshot is kept.
  std::function<void(const pc::Video&)> on_wait;
};

// One run of the fixture course in-process on a scripted machine with a virtual clock.
struct CourseRun {
  explicit CourseRun(const FixtureCourse& fixture = FixtureCourse());
  ~CourseRun();
  CourseRun(const CourseRun&) = delete;
  CourseRun& operator=(const CourseRun&) = delete;

  // Starts the course and runs it until it ends; returns the exit code (3 when the scripted
  // keys ran out).
  int run();

  std::int32_t number(std::string_view name);
  std::string text(std::string_view name);
  // Bytes `from` to `to` (positions from 1) of a string variable's space.
  std::string space(std::string_view name, int from, int to);
  // Writes `text` into a string variable's space from `position` (from 1) on.
  void set_space(std::string_view name, int position, std::string_view text);
  // Stores a section's responses (1 to 6) at its place in RESPAR, as a test would.
  void store_responses(int section, std::string_view responses);
  // Text of a row of a snapshot, trailing blanks dropped; in graphics modes each cell is read
  // back by matching its dots against the ROM font ('?' for a cell that is no glyph).
  static std::string row_text(const pc::Video& video, int row);
  std::string screen_row(int row) const { return row_text(screen.last(), row); }
  // Course routines run alone: start-up and the declarations, without the menus.
  course::Course& started_course();

  std::filesystem::path folder;
  pc::ScriptedMachine pc;
  ScreenRecorder screen;
  runtime::Runtime rt{pc.machine};
  course::Course course{rt};
};

// Number of beeps (the input statements' refusal and the timer's warning) the speaker played.
int beeps(CourseRun& run);
// A run of n blanks.
std::string blanks(int n);

// Bubble places on the answer sheet (place 1 to 21) and answer letters (1 to 5).
struct BubbleCentre {
  int row;
  int column;
};
BubbleCentre bubble_centre(int place, int letter);
// Whether the dot 10 columns right of a bubble's centre, inside the bubble, is set.
bool bubble_filled(const pc::Video& video, int place, int letter);
// Number of set dots in a rectangle of dots.
int dots_in(const pc::Video& video, int top, int left, int bottom, int right);

}  // namespace course_test
