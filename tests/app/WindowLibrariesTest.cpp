// Runs without a window load none of the window's libraries: the program is started on the
// bundled course, and its memory map is read while it waits for its first key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

const std::filesystem::path kProgram = BUBBLESHEET_BINARY_DIR "/bubblesheet";
const std::filesystem::path kCourse = BUBBLESHEET_BINARY_DIR "/course";
constexpr int kPatienceMilliseconds = 60000;

// The lines of a process's memory map that name a library of the window: SDL, the window
// module, X11, Wayland or a sound library.
std::vector<std::string> window_libraries(pid_t pid, bool& read_any) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> found;
  std::string line;
  read_any = false;
  while (std::getline(maps, line)) {
    read_any = read_any || line.find(kProgram.filename().string()) != std::string::npos;
    for (const char* name :
         {"SDL", "bubblesheet-window", "libX11", "libwayland", "libasound", "libpulse"}) {
      if (line.find(name) != std::string::npos) found.push_back(line);
    }
  }
  return found;
}

// Starts the program in the course folder with `arguments`, user folders in `home` and
// DISPLAY set (the options, not the display, decide that there is no window).
void exec_program(const std::filesystem::path& home, const std::vector<std::string>& arguments) {
  if (chdir(kCourse.c_str()) != 0) _exit(127);
  setenv("DISPLAY", ":0", 1);
  setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(kProgram.c_str(), argv.data());
  _exit(127);
}

bool have_program() {
  return std::filesystem::exists(kProgram) && std::filesystem::exists(kCourse / "VUR4.CFG");
}

// Headless, the first key wait writes the first snapshot: when it is closed, the program has
// set up everything it shows the course with.
TEST(WindowLibraries, HeadlessRunMapsNone) {
  if (!have_program()) GTEST_SKIP() << "the program or the course is not built";
  const test_support::TempFolder snapshots;
  const test_support::TempFolder home;
  const int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, snapshots.path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);
  std::array<int, 2> keys{};
  ASSERT_EQ(pipe2(keys.data(), O_CLOEXEC), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(keys[0], 0);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    exec_program(
        home.path(),
        {"--display=none", "--clock=virtual", "--snapshots=" + snapshots.path().string(), "VUR4"});
  }
  close(keys[0]);
  pollfd ready{watch, POLLIN, 0};
  ASSERT_EQ(poll(&ready, 1, kPatienceMilliseconds), 1) << "no snapshot was written";
  bool read_any = false;
  const std::vector<std::string> found = window_libraries(child, read_any);
  // The keys end: the program leaves with the exit code for that.
  close(keys[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(watch);
  EXPECT_TRUE(read_any) << "the program's memory map was not read";
  EXPECT_TRUE(found.empty()) << found.front();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
}

// In the terminal the main menu's title on the terminal shows that the first key wait has
// come.
TEST(WindowLibraries, TerminalRunMapsNone) {
  if (!have_program()) GTEST_SKIP() << "the program or the course is not built";
  const test_support::TempFolder home;
  int terminal = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    exec_program(home.path(), {"--display=terminal", "--clock=virtual", "VUR4"});
  }
  std::string shown;
  bool menu = false;
  while (!menu) {
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, kPatienceMilliseconds) != 1) break;
    std::array<char, 4096> bytes{};
    const ssize_t got = read(terminal, bytes.data(), bytes.size());
    if (got <= 0) break;
    shown.append(bytes.data(), static_cast<std::size_t>(got));
    menu = shown.find("Type the number of your choice") != std::string::npos;
  }
  bool read_any = false;
  const std::vector<std::string> found = window_libraries(child, read_any);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  close(terminal);
  ASSERT_TRUE(menu) << "the main menu did not appear";
  EXPECT_TRUE(read_any) << "the program's memory map was not read";
  EXPECT_TRUE(found.empty()) << found.front();
}

}  // namespace
