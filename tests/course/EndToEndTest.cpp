// The program as a process: bubblesheet VUR4 in a copy of the bundled course, keys from a
// file, checked by its exit code and its standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "course/BundledCourse.h"
#include "support/FileText.h"

namespace course_test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exit_code;
  std::string standard_output;
};

// Runs the program headless on the virtual clock (so that its pauses take no time), with the
// given words after the options.
Outcome run_program(const std::string& name, const std::string& keys,
                    const std::string& words = "VUR4") {
  const auto folder = copy_of_bundled_course(name);
  std::ofstream(folder / "keys.bin", std::ios::binary) << keys;
  // The user's folders are the run's own, never the tester's.
  const std::string command =
      "cd '" + folder.string() + "' && XDG_DATA_HOME='" + (folder / "data").string() +
      "' XDG_STATE_HOME='" + (folder / "state").string() +
      "' '" BUBBLESHEET_BINARY_DIR "/bubblesheet' --display=none --clock=virtual " + words +
      " < keys.bin > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  std::string output = test_support::file_text(folder / "stdout.txt");
  std::filesystem::remove_all(folder);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output)};
}

std::string f(int number) { return std::string(1, '\0') + static_cast<char>(58 + number); }

TEST(EndToEnd, TheProgramEndsWithTheExitCodeOfEachWayOut) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  struct Case {
    const char* name;
    std::string keys;
    int exit_code;
  };
  const Case cases[] = {
      {"leave", "0\r", 1},
      {"quit", f(10), 0},
      {"keys end", "", 3},
      {"practice and back", "1\r0\r0\r", 1},
      {"a test skipped, the analysis and back",
       "2\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) + "2\r\r\r\r0\r0\r",
       1},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_program(c.name, c.keys);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.name;
    // The bundled course never reports a missing frame, variable or file.
    EXPECT_EQ(outcome.standard_output, "") << c.name;
  }
}

// Width and height from a PNG file's header chunk.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto word = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

TEST(EndToEnd, HeadlessSnapshotsShowEachScreenThatWaitsForAKey) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const auto snapshots =
      std::filesystem::temp_directory_path() / ("bs_snapshots_" + std::to_string(::getpid()));
  std::filesystem::remove_all(snapshots);
  // Every key read is a wait: the main menu before 2, the menu with 2 typed before ENTER,
  // then the answer sheet of section I, where the keys run out.
  const Outcome outcome =
      run_program("snapshots", "2\r", "--snapshots='" + snapshots.string() + "' VUR4");
  EXPECT_EQ(outcome.exit_code, 3);
  const auto text_of = [&](const char* name) { return test_support::file_text(snapshots / name); };
  EXPECT_NE(text_of("0001.txt").find("Practicing to Take the VUR General Test - No. 4"),
            std::string::npos);
  EXPECT_NE(text_of("0001.txt").find("Type the number of your choice"), std::string::npos);
  // Row 23, where the digit is typed: empty, then holding the 2.
  const auto row_23 = [&](const char* name) {
    std::stringstream text(text_of(name));
    std::string row;
    for (int i = 0; i <= 23; ++i) std::getline(text, row);
    return row.substr(0, row.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(row_23("0001.txt"), "");
  ASSERT_FALSE(row_23("0002.txt").empty());
  EXPECT_EQ(row_23("0002.txt").find_first_not_of(' '), row_23("0002.txt").find('2'));
  EXPECT_EQ(row_23("0002.txt").back(), '2');
  // The answer sheet is a graphics screen: a picture only.
  EXPECT_TRUE(std::filesystem::exists(snapshots / "0003.png"));
  EXPECT_FALSE(std::filesystem::exists(snapshots / "0003.txt"));
  EXPECT_FALSE(std::filesystem::exists(snapshots / "0004.png"));
  for (const char* name : {"0001.png", "0002.png", "0003.png"}) {
    EXPECT_EQ(png_size(snapshots / name), std::make_pair(640u, 200u)) << name;
  }
  std::filesystem::remove_all(snapshots);
}

TEST(EndToEnd, AnEmptyCourseNameFindsNoSettingsFile) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const Outcome outcome = run_program("empty name", "0\r", "''");
  EXPECT_EQ(outcome.exit_code, 2);
  // The course's message, with its line ended so that the shell's prompt starts on a line of its
  // own.
  EXPECT_EQ(outcome.standard_output, "\nUnable to open .CFG\n");
}

TEST(EndToEnd, WithoutACourseNameTheBundledCourseRunsFromAnyFolder) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const fs::path home = fs::temp_directory_path() / ("bs_home_" + std::to_string(::getpid()));
  const fs::path work = home / "work";
  fs::create_directories(work);
  const std::string command = "cd '" + work.string() + "' && XDG_DATA_HOME='" +
                              (home / "data").string() + "' XDG_STATE_HOME='" +
                              (home / "state").string() +
                              "' '" BUBBLESHEET_BINARY_DIR
                              "/bubblesheet' --display=none --clock=virtual < /dev/null"
                              " > ../stdout.txt 2> ../stderr.txt";
  // Other tests of the build tree run `bubblesheet VUR4` in the course folder, which writes
  // VUR4.OUT there as it always did, at any moment: the listing leaves that file out.
  const auto listing = [](const fs::path& folder) {
    std::vector<std::pair<fs::path, fs::file_time_type>> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename() != "VUR4.OUT")
        entries.emplace_back(entry.path(), entry.last_write_time());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  const auto course_before = listing(bundled_course_folder());
  const int status = std::system(command.c_str());
  // The course ran (its menu waited for keys that were not there) and wrote its output file
  // to the user's data folder: nothing in the working folder or beside the course.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
  EXPECT_TRUE(fs::is_empty(work));
  EXPECT_TRUE(fs::exists(home / "data" / "bubblesheet" / "VUR4.OUT"));
  EXPECT_EQ(listing(bundled_course_folder()), course_before);
  EXPECT_EQ(fs::file_size(home / "stdout.txt"), 0u);
  fs::remove_all(home);
}

}  // namespace
}  // namespace course_test
