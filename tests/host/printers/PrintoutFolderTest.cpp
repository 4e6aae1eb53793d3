/*
 * Checks a printer that saves each write as a numbered text file: which number it takes, who may
 * read the result, and what it tells when saving fails. Each test works in its own temporary
 * folder and passes a callback that collects the told lines or drops them. Since the next number
 * depends on the names already in the folder, files are planted both before the printer is made
 * and between its writes. The full disk is played in a forked child, because its size limit holds
 * for a whole process; the child answers by exit status and the parent then looks at the folder.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <vector>

#include "host/printers/PrintoutFolder.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(PrintoutFolder, EachPrintoutIsANewNumberedFileAndSaysWhereItWent) {
  test_support::TempFolder temp;
  // Neither data nor printouts exists yet, so the printer has to make both levels.
  const fs::path folder = temp.path() / "data" / "printouts";
  std::vector<std::string> told;
  host::PrintoutFolder printer(folder,
                               [&](const std::string& line, bool) { told.push_back(line); });
  printer.write("page one\f");
  printer.write("page two\f");
  EXPECT_EQ(test_support::file_text(folder / "printout-0001.txt"), "page one\f");
  EXPECT_EQ(test_support::file_text(folder / "printout-0002.txt"), "page two\f");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], "bubblesheet: printout saved as " + (folder / "printout-0002.txt").string());
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // The mask drops the file type bits. Under the common umask 022, default modes would give 0755
  // here and 0644 for the file, so the printer has to ask for owner-only access itself.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((folder / "printout-0001.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(PrintoutFolder, NumbersGoOnFromTheHighestAndNeverOverwrite) {
  test_support::TempFolder temp;
  const fs::path folder = temp.path();
  // Earlier runs' printouts (with a gap), and files that only look like them.
  for (const char* name : {"printout-0001.txt",
                           "printout-0007.txt",
                           "printout-x.txt",
                           "printout-0099.txt.bak",
                           "notes-0050.txt"}) {
    std::ofstream(folder / name) << "kept";
  }
  host::PrintoutFolder printer(folder, [](const std::string&, bool) {});
  printer.write("new");
  // The highest real printout is 7, so the next is 8: the gap from 2 to 6 is not filled. Had the
  // lookalikes counted, the number would have been 51 or 100.
  EXPECT_EQ(test_support::file_text(folder / "printout-0008.txt"), "new");
  // Another program printing meanwhile took the next number: this one takes the one after.
  std::ofstream(folder / "printout-0009.txt") << "other";
  // Number 9 was taken after this printer's last write, so a count kept only in memory would
  // overwrite it. The printer has to notice the file and move on to 10.
  printer.write("newer");
  EXPECT_EQ(test_support::file_text(folder / "printout-0009.txt"), "other");
  EXPECT_EQ(test_support::file_text(folder / "printout-0010.txt"), "newer");
  EXPECT_EQ(test_support::file_text(folder / "printout-0007.txt"), "kept");
  // Four digits are the least width, not a limit: 1 is padded to 0001, while 12345 keeps all five.
  EXPECT_EQ(host::PrintoutFolder::file_name(12345), "printout-12345.txt");
}

TEST(PrintoutFolder, AFolderThatCannotBeMadeIsToldAndNothingIsWritten) {
  test_support::TempFolder temp;
  // A plain file in the place of a parent folder makes the creation fail even for root, which a
  // folder without write permission would not.
  std::ofstream(temp.path() / "file") << "not a folder";
  std::vector<std::string> told;
  host::PrintoutFolder printer(temp.path() / "file" / "printouts",
                               [&](const std::string& line, bool) { told.push_back(line); });
  printer.write("page");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("the printout was not saved"), std::string::npos);
  EXPECT_NE(told[0].find((temp.path() / "file").string()), std::string::npos);
}

// A page the disk has no room for leaves no file under its number, and is told as the printer
// not being ready. (A file size limit of 0 stands in for a full disk.)
TEST(PrintoutFolder, AFailedPrintoutLeavesNoFileBehind) {
  test_support::TempFolder temp;
  const fs::path folder = temp.path() / "printouts";
  const pid_t child = ::fork();
  if (child == 0) {
    // By default this signal kills a process that writes past its limit. Ignored, it lets the
    // write fail with an error that the printer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    // The exit status names the step that went wrong: 10 if the limit could not be set, 11 if not
    // exactly one failure with the expected text was told. ::_exit also keeps the child from
    // running on into the parent's checks.
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(10);
    std::vector<std::string> failed;
    host::PrintoutFolder printer(folder, [&](const std::string& line, bool failure) {
      if (failure) failed.push_back(line);
    });
    printer.write("a page");
    ::_exit(failed.size() == 1 && failed[0].find("printer not ready") != std::string::npos ? 0
                                                                                           : 11);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // is_empty throws on a missing path, so the folder must have been made; the size limit holds
  // back file contents, not directories.
  EXPECT_TRUE(fs::is_empty(folder)) << "no printout-0001.txt of 0 bytes";
}

}  // namespace
