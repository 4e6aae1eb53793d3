#include "course/CourseFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "content/SectionPlan.h"
#include "course/RunCourse.h"
#include "pc/RomFont.h"

namespace course_test {

namespace {

// Conversion tables: frame, letter put before the raw score to make the converted value.
constexpr std::pair<int, char> kTables[] = {
    {705, 'V'}, {706, 'Q'}, {707, 'A'}, {708, 'v'}, {709, 'q'}, {710, 'a'}};
constexpr std::array<int, 3> kTableEntries = {77, 61, 51};

std::string settings_record() {
  std::string record;
  record += 'C';                   // colour display
  record += "      ";              // spare text
  record += "OUT";                 // output extension
  record += "  0";                 // input pause
  record += " 13";                 // continue key: Enter
  record += " 32";                 // alternate key
  record += '~';                   // highlight character
  record += ' ';                   // key mode: plain
  record += ' ';                   // not read
  record += "  0";                 // hot key 12
  record += "   ";                 // not read
  record += "  0";                 // hot key 11
  record += "218196191179192217";  // box characters
  record += ' ';                   // keep typed-ahead keys
  record += FixtureCourse::kFrameEnd;
  return record;
}

// A picture of 21 bubble places: five bubbles of radius 14 around the letters A to E.
std::string answer_sheet_picture() {
  pc::ScriptedMachine machine;
  runtime::Runtime rt(machine.machine);
  rt.execute("SETMOD", "6");
  for (int place = 1; place <= 21; ++place) {
    for (int letter = 1; letter <= 5; ++letter) {
      const BubbleCentre centre = bubble_centre(place, letter);
      rt.execute("CIRCLE",
                 std::to_string(centre.row) + "," + std::to_string(centre.column) + ",14,7");
      const int text_row = (centre.row - 3) / 8;
      const int text_column = (centre.column - 3) / 8;
      rt.execute("DSPLAY",
                 std::to_string(text_row) + "," + std::to_string(text_column) + ",7,0,H,1,\"" +
                     std::string(1, static_cast<char>('A' + letter - 1)) + "\"");
    }
  }
  const auto& memory = machine.machine.video().memory();
  std::string file = "\xfd\x00\xb8\x00\x00\x00\x40";
  file.resize(7);
  file.append(reinterpret_cast<const char*>(memory.data()), memory.size());
  return file;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::filesystem::path fresh_folder() {
  static int counter = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "bs_course_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  if (info != nullptr) name += std::string("_") + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path prepared_folder(const FixtureCourse& fixture) {
  const auto folder = fresh_folder();
  fixture.write(folder);
  return folder;
}

}  // namespace

std::string default_key(int section) {
  std::string keys;
  for (int item = 0; item < item_count(section); ++item) keys += static_cast<char>('A' + item % 5);
  return keys;
}

std::string correct_at(int section, std::initializer_list<int> items) {
  const std::string key = default_key(section);
  std::string responses(key.size(), ' ');
  for (int item : items)
    responses[static_cast<std::size_t>(item - 1)] = key[static_cast<std::size_t>(item - 1)];
  return responses;
}

namespace {

// The sections' facts are the course sources' own.
const content::SectionPlan& plan_of(int section) {
  return content::section_plans().at(static_cast<std::size_t>(section - 1));
}

}  // namespace

int key_frame(int section) { return plan_of(section).key_frame; }
int item_count(int section) { return plan_of(section).items; }

BubbleCentre bubble_centre(int place, int letter) {
  const int column_group = (place - 1) / 7;
  const int box_row = 2 * (place - 7 * column_group) + 3;
  const std::array<int, 3> bases = {59, 275, 491};
  return {8 * box_row + 3, bases[static_cast<std::size_t>(column_group)] + 32 * (letter - 1)};
}

int beeps(CourseRun& run) {
  constexpr pc::Tone kBeep{50, 1000};
  const auto& log = run.pc.machine.speaker().log();
  return static_cast<int>(std::count(log.begin(), log.end(), kBeep));
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

bool ScreenRecorder::showed(int row, int column, std::string_view text) const {
  for (const pc::Video& video : snapshots) {
    const std::string line = CourseRun::row_text(video, row);
    if (line.size() >= static_cast<std::size_t>(column) + text.size() &&
        line.compare(static_cast<std::size_t>(column), text.size(), text) == 0) {
      return true;
    }
  }
  return false;
}

bool bubble_filled(const pc::Video& video, int place, int letter) {
  const BubbleCentre centre = bubble_centre(place, letter);
  return video.read_dot(centre.row, centre.column + 10) != 0;
}

int dots_in(const pc::Video& video, int top, int left, int bottom, int right) {
  int count = 0;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) count += video.read_dot(row, column) != 0;
  }
  return count;
}

int first_frame(int section, int item) {
  return content::item_frames(plan_of(section), item, 'A').front().number;
}

FixtureCourse::FixtureCourse() {
  for (int frame = 0; frame <= 720; ++frame) frames[frame] = "F" + std::to_string(frame);
  for (int section = 1; section <= 6; ++section) set_key(section, default_key(section));
  for (std::size_t table = 0; table < std::size(kTables); ++table) {
    const auto [frame, letter] = kTables[table];
    std::string text;
    for (int raw = 0; raw < kTableEntries[table % 3]; ++raw) {
      text += std::to_string(raw) + "@" + letter + std::to_string(raw) + "@\r\n";
    }
    frames[frame] = text;
  }
}

void FixtureCourse::set_key(int section, std::string keys) {
  frames[key_frame(section)] = std::move(keys);
}

void FixtureCourse::write(const std::filesystem::path& folder) const {
  write_file(folder / "FIX.CFG", settings_record());
  std::string frame_file;
  std::string index;
  const int highest = frames.empty() ? -1 : frames.rbegin()->first;
  for (int frame = 0; frame <= highest; ++frame) {
    std::array<char, 10> record{};
    const auto found = frames.find(frame);
    const long offset = found == frames.end() ? -1L : static_cast<long>(frame_file.size());
    std::snprintf(record.data(), record.size(), "%7ld\r\n", offset);
    index.append(record.data(), 9);
    if (found != frames.end()) frame_file += found->second + kFrameEnd;
  }
  write_file(folder / "FIX.FRM", frame_file);
  write_file(folder / "FIX.IND", index);
  const std::string picture = answer_sheet_picture();
  for (const char* page : {"PAGE1.PIC", "PAGE2.PIC", "PAGE2-30.PIC", "PAGE2-25.PIC"}) {
    write_file(folder / page, picture);
  }
}

CourseRun::CourseRun(const FixtureCourse& fixture) : folder(prepared_folder(fixture)), pc(folder) {
  pc.machine.set_front_end(&screen);
}

CourseRun::~CourseRun() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

int CourseRun::run() { return run_course_to_exit(rt, FixtureCourse::kName); }

std::int32_t CourseRun::number(std::string_view name) {
  const std::int16_t index = rt.find_variable(name);
  EXPECT_GE(index, 0) << name;
  return index < 0 ? 0 : rt.state().symbols.entries[static_cast<std::size_t>(index)].value;
}

std::string CourseRun::text(std::string_view name) {
  const std::int16_t index = rt.find_variable(name);
  EXPECT_GE(index, 0) << name;
  return index < 0 ? std::string() : std::string(rt.string_text(index));
}

std::string CourseRun::space(std::string_view name, int from, int to) {
  const std::int16_t index = rt.find_variable(name);
  const auto bytes = rt.string_space(index);
  std::string out;
  for (int position = from; position <= to && position <= static_cast<int>(bytes.size());
       ++position) {
    out += static_cast<char>(bytes[static_cast<std::size_t>(position - 1)]);
  }
  return out;
}

void CourseRun::set_space(std::string_view name, int position, std::string_view text) {
  const auto bytes = rt.string_space(rt.find_variable(name));
  ASSERT_LE(position - 1 + static_cast<int>(text.size()), static_cast<int>(bytes.size()));
  std::copy(text.begin(), text.end(), bytes.begin() + (position - 1));
}

void CourseRun::store_responses(int section, std::string_view responses) {
  constexpr int kFirst[] = {1, 31, 69, 99, 137, 176};
  set_space("RESPAR", kFirst[section - 1], responses);
}

course::Course& CourseRun::started_course() {
  rt.startup(FixtureCourse::kName);
  course.declare_variables();
  return course;
}

namespace {

char glyph_at(const pc::Video& video, int row, int column) {
  pc::Glyph cell{};
  for (int line = 0; line < 8; ++line) {
    for (int dot = 0; dot < 8; ++dot) {
      if (video.read_dot(8 * row + line, 8 * column + dot) != 0) {
        cell[static_cast<std::size_t>(line)] |= static_cast<std::uint8_t>(0x80 >> dot);
      }
    }
  }
  const auto& font = pc::rom_font();
  if (cell == font[' ']) return ' ';
  for (int code = 33; code < 127; ++code) {
    if (font[static_cast<std::size_t>(code)] == cell) return static_cast<char>(code);
  }
  return '?';
}

}  // namespace

std::string CourseRun::row_text(const pc::Video& video, int row) {
  std::string line;
  const int columns = video.graphics() ? video.dot_columns() / 8 : 80;
  for (int column = 0; column < columns; ++column) {
    line += video.graphics() ? glyph_at(video, row, column)
                             : static_cast<char>(video.character_at(row, column));
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
  return line;
}

}  // namespace course_test
