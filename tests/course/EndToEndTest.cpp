// The program as a process: bubblesheet VUR4 in a copy of the bundled course, keys from a
// file, checked by its exit code and its standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "course/BundledCourse.h"

namespace course_test {
namespace {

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
  const std::string command = "cd '" + folder.string() + "' && '" BUBBLESHEET_BINARY_DIR
                              "/bubblesheet' --display=none --clock=virtual " + words +
                              " < keys.bin > stdout.txt 2> stderr.txt";
  const int status = std::system(command.c_str());
  std::stringstream output;
  output << std::ifstream(folder / "stdout.txt").rdbuf();
  std::filesystem::remove_all(folder);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.str()};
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
       "2\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) + "2\r\r\r\r0\r0\r", 1},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run_program(c.name, c.keys);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.name;
    // The bundled course never reports a missing frame, variable or file.
    EXPECT_EQ(outcome.standard_output, "") << c.name;
  }
}

TEST(EndToEnd, WithoutACourseNameTheSettingsFileIsNotFound) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const Outcome outcome = run_program("no name", "0\r", "");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(outcome.standard_output, "\nUnable to open .CFG");
}

}  // namespace
}  // namespace course_test
