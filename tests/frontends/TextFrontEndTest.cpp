// The text front end: lines typed turned into keys, and a whole timed test of the bundled
// course told in plain lines, the answer sheet in words.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "course/BundledCourse.h"
#include "course/RunCourse.h"
#include "form/TestForm.h"
#include "frontends/text/LineKeys.h"
#include "frontends/text/TextFrontEnd.h"
#include "pc/Machine.h"
#include "pc/VideoText.h"
#include "runtime/core/Runtime.h"

namespace {

using Keys = std::vector<std::uint8_t>;

TEST(LineKeys, ALineIsItsCharactersAndEnterUnlessItIsBlanksOrAFunctionKey) {
  struct Case {
    const char* line;
    Keys keys;
  };
  const Case cases[] = {
      {"B", {'B', '\r'}},
      {"", {'\r'}},
      {"12\r", {'1', '2', '\r'}},
      {" ", {' '}},
      {"   ", {' ', ' ', ' '}},
      {"F4", {0, 62}},
      {" f10 ", {0, 68}},
      {"F1", {0, 59}},
      {"F11", {'F', '1', '1', '\r'}},
      {"F4X", {'F', '4', 'X', '\r'}},
  };
  for (const Case& c : cases) EXPECT_EQ(frontends::keys_of_line(c.line), c.keys) << c.line;

  // Lines split at their ends; a last line without one still counts; then the keys end.
  pc::ScriptedKeys bytes;
  bytes.type("A\n \nF4\nlast");
  frontends::LineKeys keys(bytes);
  Keys read;
  while (const auto key = keys.read()) read.push_back(*key);
  EXPECT_EQ(read, (Keys{'A', '\r', ' ', 0, 62, 'l', 'a', 's', 't', '\r'}));
  EXPECT_TRUE(keys.wait_for_key(100));
}

// Shows the screen to the text front end and keeps the last one shown.
struct KeepingLast final : pc::FrontEnd {
  explicit KeepingLast(pc::FrontEnd& shown_on) : inner(shown_on) {}
  void present(const pc::Video& video, bool waiting_for_key) override {
    last = video;
    inner.present(video, waiting_for_key);
  }
  void sound(const pc::Tone& tone) override { inner.sound(tone); }
  pc::FrontEnd& inner;
  pc::Video last;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::erase(line, '\a');
    lines.push_back(line);
  }
  return lines;
}

char answer_of(int section, int item) { return "ABCDE"[(section + item) % 5]; }

// Every question of every section answered a line at a time, the time left told as it passes,
// then the section reports up to the score screen: the transcript names every question with
// its answer and ends with the score screen's text.
TEST(TextFrontEnd, AWholeTimedTestIsToldInLines) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const auto folder = course_test::copy_of_bundled_course("text_front_end");
  pc::VirtualClock clock;
  pc::ScriptedKeys bytes(&clock);
  frontends::LineKeys keys(bytes);
  pc::MemoryConsole console;
  pc::MemoryPrinter printer;
  pc::DosFiles files(folder);
  files.set_printer(&printer);
  std::ostringstream transcript;
  frontends::TextFrontEnd text(transcript);
  KeepingLast shown(text);
  pc::Machine machine({keys, clock, console, printer, files, &shown, &text});
  runtime::Runtime rt(machine);

  bytes.type("2\n");
  for (int section = 1; section <= form::kSectionCount; ++section) {
    for (int item = 1; item <= form::section(section).items; ++item) {
      bytes.type(std::string(1, answer_of(section, item)) + "\n");
    }
    // The first section waits until five minutes are left.
    if (section == 1) bytes.advance(25 * 6000);
    bytes.type("F4\n");
  }
  // The section reports, each left with ENTER, up to the score screen.
  bytes.type("1\n\n\n\n\n\n\n");
  const int code = course_test::run_course_to_exit(rt);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(code, runtime::kExitKeysEnded);

  const std::vector<std::string> lines = lines_of(transcript.str());
  std::size_t at = 0;
  const auto find_from = [&](const std::string& wanted) {
    while (at < lines.size() && lines[at].find(wanted) == std::string::npos) ++at;
    return at < lines.size();
  };
  for (int section = 1; section <= form::kSectionCount; ++section) {
    const form::Section& facts = form::section(section);
    ASSERT_TRUE(find_from("Section " + std::string(facts.name) + ", 30 minutes.")) << facts.name;
    for (int item = 1; item <= facts.items; ++item) {
      if (item == 22) {
        ASSERT_TRUE(find_from("Page 2: questions 22 to " + std::to_string(facts.items) + "."));
      }
      ASSERT_TRUE(find_from("Question " + std::to_string(item) + ", no answer."))
          << facts.name << " " << item;
      ASSERT_TRUE(
          find_from("Question " + std::to_string(item) + ": " + answer_of(section, item) + "."))
          << facts.name << " " << item;
    }
    if (section == 1) {
      for (int minutes = 29; minutes >= 5; --minutes) {
        ASSERT_TRUE(find_from(std::to_string(minutes) + " minutes left.")) << minutes;
      }
    }
  }
  ASSERT_TRUE(find_from("The test is over."));
  const std::size_t after_test = at;
  EXPECT_NE(pc::row_text(shown.last, 3).find("Scaled Score"), std::string::npos)
      << "the last screen is the score screen";
  std::string last_row;
  for (int row = 0; row < pc::Video::kRows; ++row) {
    std::string screen_row = pc::row_text(shown.last, row);
    screen_row.erase(screen_row.find_last_not_of(' ') + 1);
    if (screen_row.empty()) continue;
    last_row = screen_row;
    EXPECT_NE(
        std::find(lines.begin() + static_cast<std::ptrdiff_t>(after_test), lines.end(), screen_row),
        lines.end())
        << screen_row;
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), last_row);
}

}  // namespace
