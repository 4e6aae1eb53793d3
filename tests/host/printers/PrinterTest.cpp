// Printouts to a file or a command: every page that does not get there is told, in one line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/printers/FilePrinter.h"
#include "host/printers/PipePrinter.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The two vectors grow together, so lines[i] and failed[i] always describe the same call.
struct Told {
  std::vector<std::string> lines;
  std::vector<bool> failed;
  // The callback holds a pointer to this object, so a Told must stay in place and outlive the
  // printer it is given to. The tests declare it before the printer, which is therefore destroyed
  // first.
  pc::Printer::Tell tell() {
    return [this](const std::string& line, bool failure) {
      lines.push_back(line);
      failed.push_back(failure);
    };
  }
};

TEST(FilePrinter, PagesThatCannotBeWrittenAreToldAndTheNextOneTriesAgain) {
  const test_support::TempFolder temp;
  const fs::path& folder = temp.path();
  struct Case {
    fs::path path;
    const char* says;
  };
  // The first two paths fail because of what they name: a parent folder that is missing, and a
  // folder where a file should be. /dev/full can be opened, but writes to it fail, so errors that
  // come after the open must be noticed too.
  std::vector<Case> cases = {{folder / "missing" / "x.txt", "No such file or directory"},
                             {folder, "Is a directory"},
                             {"/dev/full", "No space left on device"}};
  // Only asked for where /proc exists. The text expected here is already part of the prefix
  // checked below, so this case pins that a failure is told, not which reason the system gives.
  if (fs::exists("/proc/version")) cases.push_back({"/proc/version", "printer not ready"});
  for (const Case& c : cases) {
    Told told;
    host::FilePrinter printer(c.path, told.tell());
    printer.write("page one\f");
    printer.write("page two\f");
    // Two lines for two pages show that the first failure does not silence the second. It is an
    // ASSERT because the loop below indexes both entries.
    ASSERT_EQ(told.lines.size(), 2u) << c.path;
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(told.failed[i]) << c.path;
      EXPECT_EQ(told.lines[i].rfind("bubblesheet: printer not ready: " + c.path.string(), 0), 0u)
          << told.lines[i];
      EXPECT_NE(told.lines[i].find(c.says), std::string::npos) << told.lines[i];
    }
  }
  // The inner block destroys the printer before the file is read, so the check does not depend on
  // when the printer flushes or closes. Both pages must end up in one file, form feeds included.
  Told told;
  {
    host::FilePrinter printer(folder / "PRINTOUT.TXT", told.tell());
    printer.write("page one\f");
    printer.write("page two\f");
  }
  EXPECT_TRUE(told.lines.empty());
  EXPECT_EQ(test_support::file_text(folder / "PRINTOUT.TXT"), "page one\fpage two\f");
}

TEST(PipePrinter, ACommandThatFailsIsToldWithWhatItSaid) {
  // 3000 bytes fit in a pipe's buffer (65,536 by default on Linux), so with this page the way the
  // command ended is what must be told, even if it read nothing. The 1,048,576 bytes of the other
  // page cannot fit, which makes the unread rest itself the failure.
  const std::string page(3000, 'x');
  // A page larger than a pipe holds, for a command that reads none of it.
  const std::string long_page(1 << 20, 'y');
  // The text is held by reference, so the page strings must outlive the cases.
  struct Case {
    const char* command;
    const std::string& text;
    const char* says;
  };
  // Status 127 is what a shell returns for a command it cannot find, and $$ is the shell's own
  // process, so that case ends by a signal and has no exit status. The last one would take 5
  // seconds and has to be cut off at the 200 ms limit given below.
  const Case cases[] = {
      {"false", page, "'false' ended with exit status 1"},
      {"cat >/dev/null; exit 3", page, "ended with exit status 3"},
      {"/nonexistent/printer", page, "ended with exit status 127: "},
      {"echo out of paper >&2; exit 1", page, "exit status 1: out of paper"},
      {"kill -9 $$", page, "was ended by signal 9"},
      {"exit 0", long_page, "stopped reading before the end of the page"},
      {"sleep 5", page, "did not finish within 200 ms and was stopped"},
  };
  for (const Case& c : cases) {
    Told told;
    host::PipePrinter printer(c.command, told.tell(), std::chrono::milliseconds(200));
    printer.write(c.text);
    ASSERT_EQ(told.lines.size(), 1u) << c.command;
    EXPECT_TRUE(told.failed[0]) << c.command;
    EXPECT_EQ(told.lines[0].rfind("bubblesheet: printer not ready: '", 0), 0u) << told.lines[0];
    EXPECT_NE(told.lines[0].find(c.says), std::string::npos) << told.lines[0];
  }
}

TEST(PipePrinter, EachPageGoesToTheCommandAndWhatItSaysIsKept) {
  const test_support::TempFolder temp;
  const fs::path out = temp.path() / "pages";
  Told told;
  // The command runs once for each page: >> lets the second run add to the first one's file, and
  // each run's echo yields a line of its own, told as no failure.
  host::PipePrinter printer("cat >>'" + out.string() + "'; echo queued", told.tell());
  printer.write("page one\f");
  printer.write("page two\f");
  // Read as soon as write returns, with the printer still alive, so write has to wait for its
  // command to end.
  EXPECT_EQ(test_support::file_text(out), "page one\fpage two\f");
  ASSERT_EQ(told.lines.size(), 2u);
  EXPECT_EQ(told.lines[0], "bubblesheet: printer: queued");
  EXPECT_FALSE(told.failed[0]);
}

// What a command writes is told with its control characters shown, so that its escape
// sequences cannot act on the user's terminal.
TEST(PipePrinter, WhatTheCommandSaysIsToldWithItsControlCharactersShown) {
  struct Case {
    const char* command;
    const char* told;
  };
  // The doubled backslashes leave the octal escapes for the shell's printf to turn into bytes.
  // Control codes are told in caret notation: 033 is 27, and 27 + 64 is '[', hence ^[; 007 becomes
  // ^G and 177 becomes ^?. The bytes 302 233 are UTF-8 for U+009B, the one-character form of ESC
  // [, hence ^[[. The last case takes the same check through the message of a failed command.
  const Case cases[] = {
      {"cat > /dev/null; printf 'a\\033[2Jb\\n'", "bubblesheet: printer: a^[[2Jb"},
      {"cat > /dev/null; printf 'title\\033]0;x\\007\\177\\n'",
       "bubblesheet: printer: title^[]0;x^G^?"},
      {"cat > /dev/null; printf 'c\\302\\233H\\n'", "bubblesheet: printer: c^[[H"},
      {"cat > /dev/null; printf 'no\\033[31m\\n'; exit 2", "^[[31m"},
  };
  for (const Case& c : cases) {
    Told told;
    host::PipePrinter printer(c.command, told.tell());
    printer.write("page\n");
    ASSERT_EQ(told.lines.size(), 1u) << c.command;
    EXPECT_NE(told.lines[0].find(c.told), std::string::npos) << told.lines[0];
    EXPECT_EQ(told.lines[0].find('\033'), std::string::npos) << told.lines[0];
  }
}

// Whether process `pid` has ended (a zombie no one has reaped yet counts as ended).
bool ended(pid_t pid) {
  // Signal 0 delivers nothing and only asks whether the process can be signalled.
  if (::kill(pid, 0) != 0) return true;
  // The state is the third field, after the pid and the name in parentheses. Reading by words
  // works as long as that name has no space, as with sleep.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int i = 0; i < 3 && stat >> field; ++i) {
  }
  return field == "Z";
}

// A program killed while its printer command runs takes the command with it: the page is not
// printed by a command nobody waits for (and printed again by the resumed run).
TEST(PipePrinter, TheCommandDiesWithTheProgram) {
  const test_support::TempFolder temp;
  const fs::path pid_file = temp.path() / "pid";
  // The child plays the program. Its write waits on the command, so it is still inside write when
  // the parent kills it.
  const pid_t program = ::fork();
  if (program == 0) {
    // exec keeps the process number, so the pid the shell wrote is the one sleep runs under. The
    // 60 second limit is longer than the sleep, so the printer's own timeout cannot be what ends
    // the command.
    host::PipePrinter printer(
        "echo $$ > '" + pid_file.string() + "'; exec sleep 30",
        [](const std::string&, bool) {},
        std::chrono::seconds(60));
    printer.write("page");
    ::_exit(0);
  }
  pid_t command = 0;
  // Waits up to 500 times 10 ms, or 5 seconds. The number stays 0 while the file is missing, and
  // also while it is still empty, since the shell creates it before echo writes.
  for (int i = 0; i < 500 && command == 0; ++i) {
    std::ifstream(pid_file) >> command;
    if (command == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Must stop the test here: a kill aimed at pid 0 further down would hit the test's own process
  // group.
  ASSERT_GT(command, 0) << "the command did not start";
  ::kill(program, SIGKILL);
  ::waitpid(program, nullptr, 0);
  bool gone = false;
  // At most about 2 seconds, far less than the 30 of the sleep, so a command that merely ran to
  // its end cannot pass for one that was taken down.
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = ended(command);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Keeps a failed test from leaving the sleep running.
  if (!gone) ::kill(command, SIGKILL);
  EXPECT_TRUE(gone) << "the printer command outlived the program";
}

}  // namespace
