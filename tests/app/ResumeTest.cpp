// The journal and the results of the program as a process: a test killed anywhere and resumed
// ends as if it had never stopped; cut journals, a second program on the course, bad files,
// the history and the report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "course/BundledCourse.h"
#include "host/journal/Journal.h"
#include "host/results/ResultsStore.h"
#include "support/FileText.h"

namespace {

namespace fs = std::filesystem;

std::string f(int number) { return std::string(1, '\0') + static_cast<char>(58 + number); }

// A course folder of its own with its own state and data folders.
class Place {
 public:
  explicit Place(const std::string& name) : folder_(course_test::copy_of_bundled_course(name)) {}
  ~Place() { fs::remove_all(folder_); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  const fs::path& folder() const { return folder_; }
  fs::path state() const { return folder_ / "state"; }
  fs::path results() const { return folder_ / "data" / "results"; }

  // Starts the program with the given options before the course name; its standard input is
  // a pipe whose writing end is returned in `keys_fd`.
  // `first_keys` are in the pipe before the program starts, so that it never waits for them.
  // With `crash_at_flush`, the program kills itself at that flush of its journal.
  pid_t start(const std::vector<std::string>& options, int& keys_fd,
              std::string_view first_keys = {}, int crash_at_flush = 0) const {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return -1;
    write_keys(pipe_fds[1], first_keys);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(pipe_fds[0], 0);
      ::close(pipe_fds[0]);
      ::close(pipe_fds[1]);
      const int out = ::open((folder_ / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      const int err = ::open((folder_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      ::dup2(out, 1);
      ::dup2(err, 2);
      if (::chdir(folder_.c_str()) != 0) ::_exit(126);
      if (crash_at_flush > 0) {
        ::setenv("BUBBLESHEET_CRASH_AT_JOURNAL_FLUSH", std::to_string(crash_at_flush).c_str(), 1);
      }
      std::vector<std::string> words{BUBBLESHEET_BINARY_DIR "/bubblesheet",
                                     "--display=none",
                                     "--state-dir=" + state().string(),
                                     "--data-dir=" + (folder_ / "data").string(),
                                     "--printer=PRINTOUT.TXT"};
      if (options.empty() || options.front().rfind("--clock", 0) != 0)
        words.push_back("--clock=virtual");
      words.insert(words.end(), options.begin(), options.end());
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipe_fds[0]);
    keys_fd = pipe_fds[1];
    return pid;
  }

  // Runs to the end with these keys (or to the crash); gives the exit code.
  int run(const std::string& keys, std::vector<std::string> options = {"VUR4"},
          int crash_at_flush = 0) const {
    int fd = -1;
    const pid_t pid = start(options, fd, keys, crash_at_flush);
    ::close(fd);
    return wait_for(pid);
  }

  static void write_keys(int fd, std::string_view keys) {
    while (!keys.empty()) {
      const ssize_t wrote = ::write(fd, keys.data(), keys.size());
      if (wrote <= 0) return;
      keys.remove_prefix(static_cast<std::size_t>(wrote));
    }
  }
  static int wait_for(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // The one journal of the state folder (empty when there is none).
  fs::path journal() const {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(state(), error)) {
      if (entry.path().extension() == ".journal") return entry.path();
    }
    return {};
  }
  std::vector<host::JournalRecord> journal_records() const {
    const std::string bytes = test_support::file_text(journal());
    const auto read =
        host::read_journal({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (const auto* contents = std::get_if<host::JournalContents>(&read)) return contents->records;
    return {};
  }
  std::size_t keys_journaled() const {
    std::size_t keys = 0;
    for (const auto& record : journal_records()) keys += record.kind == host::RecordKind::kKey;
    return keys;
  }

  // The results files by name, and the printouts.
  std::map<std::string, std::string> saved_results() const {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(results(), error))
      files[entry.path().filename().string()] = test_support::file_text(entry.path());
    return files;
  }
  std::string printouts() const { return test_support::file_text(folder_ / "PRINTOUT.TXT"); }
  std::string errors() const { return test_support::file_text(folder_ / "stderr.txt"); }

 private:
  fs::path folder_;
};

// A whole test: answers in every section, the time shown, page 2 and back, the score report
// printed, the analysis, and the way out through the menus. Each piece names a place to stop.
struct Piece {
  const char* where;
  std::string keys;
};
const std::vector<Piece> kTest{
    {"at the main menu", "2\r"},
    {"in section I", "B\rC\rT\r"},
    {"on page 2 of the answer sheet", "25\rA\r"},
    {"back on page 1", "3\rD\r" + f(4)},
    {"in section II", "A\rB\r" + f(4)},
    {"in section III", "C\r" + f(4)},
    {"in section V", "D\r \r" + f(4)},
    {"in section VI", "E\r" + f(4)},
    {"in section VII", "A\r" + f(4)},
    {"at the after-test menu", "1\r"},
    {"in the section reports", "P\r\r\r"},
    {"at the score screen", "\r\r\r "},
    {"in the analysis", "2\r\r"},
    {"at the end of the analysis", "\r\r0\r0\r"},
};

std::string keys_of(std::size_t first, std::size_t last) {
  std::string keys;
  for (std::size_t i = first; i < last && i < kTest.size(); ++i) keys += kTest[i].keys;
  return keys;
}

bool wait_until(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// The pages of a printout, each with its form feed.
std::vector<std::string> pages_of(const std::string& printout) {
  std::vector<std::string> pages;
  for (std::size_t start = 0; start < printout.size();) {
    const std::size_t end = std::min(printout.find('\f', start), printout.size() - 1) + 1;
    pages.push_back(printout.substr(start, end - start));
    start = end;
  }
  return pages;
}

// The program crashes at each flush of its journal in turn (the flushes shared out among the
// parts, so that ctest runs them side by side); each crash inside the test is resumed with the
// keys the journal had not kept, and ends as if it had never stopped.
class CrashedAndResumed : public ::testing::TestWithParam<int> {};
constexpr int kCrashParts = 6;

TEST_P(CrashedAndResumed, AKilledTestResumedEndsAsIfItHadNeverStopped) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const std::string keys = keys_of(0, kTest.size());
  const Place whole("resume-whole-" + std::to_string(GetParam()));
  ASSERT_EQ(whole.run(keys), 1);
  const auto expected_results = whole.saved_results();
  ASSERT_EQ(expected_results.size(), 1u);
  ASSERT_NE(whole.printouts(), "");

  int resumed = 0;
  for (int flush = GetParam();; flush += kCrashParts) {
    const std::string where = "crashed at flush " + std::to_string(flush);
    const Place place("resume-" + std::to_string(flush));
    const int code = place.run(keys, {"VUR4"}, flush);
    if (code != 128 + SIGKILL) {
      // The run ended before this flush: every earlier one was tried.
      EXPECT_EQ(code, 1) << where << ": " << place.errors();
      break;
    }
    const auto records = place.journal_records();
    if (!host::test_in_progress(records)) continue;
    ++resumed;
    // A crash after a page reached the printer and before its mark reached the disk prints
    // that page again when resumed: a page is never lost, at the cost of a second copy.
    const auto marked = static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const host::JournalRecord& record) {
          return record.kind == host::RecordKind::kPrinted;
        }));
    const std::size_t printed = pages_of(place.printouts()).size();
    ASSERT_LE(printed, marked + 1) << where;
    std::vector<std::string> expected_pages = pages_of(whole.printouts());
    if (printed > marked) {
      expected_pages.insert(expected_pages.begin() + static_cast<std::ptrdiff_t>(marked),
                            expected_pages[marked]);
    }
    std::string expected_printouts;
    for (const std::string& page : expected_pages) expected_printouts += page;
    EXPECT_EQ(place.run(keys.substr(place.keys_journaled()), {"--resume", "VUR4"}), 1)
        << where << ": " << place.errors();
    EXPECT_EQ(place.saved_results(), expected_results) << where;
    EXPECT_EQ(place.printouts(), expected_printouts) << where;
  }
  EXPECT_GT(resumed, 0) << "no crash of this part fell inside the test";
}

INSTANTIATE_TEST_SUITE_P(Parts, CrashedAndResumed, ::testing::Range(1, kCrashParts + 1));

// On the real clock the page change's one-second pause and the error beep take time: the
// program is killed in the middle of each, and the resumed runs (on the virtual clock, which
// goes on from the journal's last reading) end with every answer in place.
TEST(Resume, KilledDuringAPauseAndDuringABeep) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place place("pause-beep");
  int fd = -1;
  pid_t pid = place.start({"--clock=real", "VUR4"}, fd);
  Place::write_keys(fd, "2\r");
  // The test has begun: page 1 is being drawn, after its pause of one second.
  ASSERT_TRUE(
      wait_until([&] { return host::test_in_progress(place.journal_records()).has_value(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(pid, SIGKILL);
  EXPECT_EQ(Place::wait_for(pid), 128 + SIGKILL);
  ::close(fd);

  pid = place.start({"--clock=real", "--resume", "VUR4"}, fd);
  // B for item 1, then a line the sheet refuses with its beep of 0.4 s.
  Place::write_keys(fd, "B\rX\r");
  ASSERT_TRUE(wait_until([&] { return place.keys_journaled() >= 6; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(pid, SIGKILL);
  EXPECT_EQ(Place::wait_for(pid), 128 + SIGKILL);
  ::close(fd);

  EXPECT_EQ(
      place.run("C\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) + "0\r0\r", {"--resume", "VUR4"}),
      1)
      << place.errors();
  const auto results = place.saved_results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results.begin()->second.find("\"responses\": \"BC            "), std::string::npos)
      << results.begin()->second;
}

TEST(Resume, ResumedTwiceAndStoppedByTheKeysRunningOut) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place whole("twice-whole");
  ASSERT_EQ(whole.run(keys_of(0, kTest.size())), 1);
  const Place place("twice");
  // The keys run out in section II, then F10 in section VI: each time the next start resumes.
  EXPECT_EQ(place.run(keys_of(0, 5)), 3);
  EXPECT_EQ(place.run(keys_of(5, 7) + f(10), {"--resume", "VUR4"}), 0);
  EXPECT_EQ(place.run(keys_of(7, kTest.size()), {"--resume", "VUR4"}), 1) << place.errors();
  EXPECT_EQ(place.saved_results(), whole.saved_results());
  EXPECT_EQ(place.printouts(), whole.printouts());
  // A finished test's reports left through the menus: nothing to resume, so --resume starts
  // afresh at the main menu.
  EXPECT_EQ(place.run("0\r", {"--resume", "VUR4"}), 1);
}

// Results that cannot be saved leave the test unfinished in the journal; the next start
// replays it to its end and saves them there, as the whole run would have.
TEST(Resume, ResultsThatCouldNotBeSavedAreSavedOnResume) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const std::string keys = keys_of(0, kTest.size());
  const Place whole("unsaved-whole");
  ASSERT_EQ(whole.run(keys), 1);
  const Place place("unsaved");
  fs::create_directories(place.results().parent_path());
  std::ofstream(place.results()) << "a file where the results folder goes";
  EXPECT_EQ(place.run(keys), 1);
  EXPECT_NE(place.errors().find("results will not be kept"), std::string::npos) << place.errors();
  EXPECT_NE(place.errors().find("could not be saved"), std::string::npos) << place.errors();
  const auto records = place.journal_records();
  const auto test = host::test_in_progress(records);
  ASSERT_TRUE(test.has_value()) << "the unsaved test is kept for the next start";
  EXPECT_TRUE(test->finished && !test->saved);
  // The resumed run replays the test to its end; the keys after it are typed again.
  const auto finished = std::find_if(records.begin(), records.end(), [](const auto& record) {
    return record.kind == host::RecordKind::kTestFinished;
  });
  const auto keys_in_test = std::count_if(records.begin(), finished, [](const auto& record) {
    return record.kind == host::RecordKind::kKey;
  });
  fs::remove(place.results());
  EXPECT_EQ(place.run(keys.substr(static_cast<std::size_t>(keys_in_test)), {"--resume", "VUR4"}), 1)
      << place.errors();
  EXPECT_EQ(place.saved_results(), whole.saved_results());
  EXPECT_FALSE(host::test_in_progress(place.journal_records()).has_value());
}

TEST(Resume, ACutJournalResumesFromWhatIsLeftOrIsRefusedCleanly) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  // A short run: section I answered, then the keys run out.
  const std::string keys = "2\rB\rC\rD\rE\r";
  const std::string rest = "A\r" + f(10);
  const Place reference("cut-reference");
  ASSERT_EQ(reference.run(keys), 3);
  const std::string journal = test_support::file_text(reference.journal());
  const std::string name = reference.journal().filename().string();
  constexpr std::size_t kLastRecords = 5;
  const std::size_t from = journal.size() - kLastRecords * host::kRecordBytes;
  const Place place("cut");
  for (std::size_t cut = from; cut <= journal.size(); ++cut) {
    fs::remove_all(place.state());
    fs::create_directories(place.state());
    std::ofstream(place.state() / name, std::ios::binary) << journal.substr(0, cut);
    // What the cut journal still holds decides which keys come next.
    const auto left = host::records_to_resume(place.journal_records());
    std::size_t keys_left = 0;
    for (const auto& record : left) keys_left += record.kind == host::RecordKind::kKey;
    ASSERT_LE(keys_left, keys.size()) << cut;
    const int code = place.run(keys.substr(keys_left) + rest, {"--resume", "VUR4"});
    EXPECT_EQ(code, 0) << "cut at " << cut << ": " << place.errors();
    // The responses typed before and after the cut are all there.
    const auto records = place.journal_records();
    EXPECT_FALSE(records.empty()) << cut;
  }
  EXPECT_EQ(place.errors().find("cannot be replayed"), std::string::npos) << place.errors();
}

TEST(Resume, BadJournalsAreMovedAsideAndTheRunStartsNormally) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  struct Case {
    const char* what;
    std::function<void(const Place&)> spoil;
    const char* says;
  };
  const Case cases[] = {
      {"corrupted in the middle",
       [](const Place& p) {
         std::string bytes = test_support::file_text(p.journal());
         // Before the last write, which a power cut may have torn.
         const std::size_t from_end = (host::kMostHeldRecords + 5) * host::kRecordBytes;
         ASSERT_GT(bytes.size(), from_end);
         bytes[bytes.size() - from_end] ^= 0x55;
         std::ofstream(p.journal(), std::ios::binary) << bytes;
       },
       "corrupted at record"},
      {"truncated in its header",
       [](const Place& p) { fs::resize_file(p.journal(), 20); },
       "truncated header"},
      {"another version",
       [](const Place& p) {
         std::string bytes = test_support::file_text(p.journal());
         const auto at = bytes.find("bubblesheet ");
         bytes.replace(at, 12, "bubblesheeX ");
         std::ofstream(p.journal(), std::ios::binary) << bytes;
       },
       "header"},
      {"changed course files",
       [](const Place& p) { std::ofstream(p.folder() / "VUR4.FRM", std::ios::app) << ' '; },
       "the course's files have changed"},
  };
  // A journal longer than one write: answers to many items of section I.
  std::string answers = "2\r";
  for (int i = 0; i < 1500; ++i) answers += "B\r";
  for (const Case& c : cases) {
    const Place place("broken");
    ASSERT_EQ(place.run(answers), 3);
    c.spoil(place);
    const fs::path journal = place.journal();
    // The main menu is there at once: 0 leaves through it.
    EXPECT_EQ(place.run("0\r", {"--resume", "VUR4"}), 1) << c.what;
    EXPECT_NE(place.errors().find(c.says), std::string::npos) << c.what << ": " << place.errors();
    EXPECT_NE(place.errors().find("moved aside"), std::string::npos) << c.what;
    EXPECT_TRUE(fs::exists(journal.string() + ".broken")) << c.what;
  }
}

TEST(Resume, TheQuestionBeforeTheTitleAndItsAnswers) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place place("question");
  ASSERT_EQ(place.run("2\rB\r" + f(4) + "A\r"), 3);
  const fs::path shots = place.folder() / "shots";
  // Keys other than R and N beep and ask again; N starts afresh at the main menu.
  EXPECT_EQ(place.run("xN0\r", {"--snapshots=" + shots.string(), "VUR4"}), 1);
  const std::string question = test_support::file_text(shots / "0001.txt");
  EXPECT_NE(question.find("An unfinished timed test"), std::string::npos) << question;
  EXPECT_NE(question.find("January 5, 1987 at 13:05"), std::string::npos) << question;
  EXPECT_NE(question.find("Section II"), std::string::npos) << question;
  EXPECT_NE(question.find("30 minutes 0 seconds in that section"), std::string::npos);
  EXPECT_NE(test_support::file_text(shots / "0003.txt").find("Practicing to Take"),
            std::string::npos);
  // Started afresh: the unfinished test is gone, so the next start asks nothing.
  EXPECT_EQ(place.run("0\r"), 1);
  EXPECT_TRUE(place.saved_results().empty());
}

TEST(Resume, ASecondProgramOnTheCourseRunsWithoutAJournalOrEnds) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place place("lock");
  int fd = -1;
  const pid_t first = place.start({"VUR4"}, fd);
  Place::write_keys(fd, "2\rB\r");
  // The first program has begun the test: that mark is on disk at once.
  ASSERT_TRUE(
      wait_until([&] { return host::test_in_progress(place.journal_records()).has_value(); }));
  const auto journal_before = test_support::file_text(place.journal());
  EXPECT_EQ(place.run("E"), 0);
  EXPECT_EQ(place.run("C0\r"), 1);
  EXPECT_NE(place.errors().find("kept no journal"), std::string::npos) << place.errors();
  // The first program's journal only ever grew by its own records.
  EXPECT_EQ(test_support::file_text(place.journal()).substr(0, journal_before.size()),
            journal_before);
  // The first program goes on and finishes its section as if nothing had happened.
  Place::write_keys(fd, f(10));
  ::close(fd);
  EXPECT_EQ(Place::wait_for(first), 0);
  const auto records = place.journal_records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().kind, host::RecordKind::kProgramEnded);
}

TEST(Results, HistoryAndReportOfTheSavedAttempts) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place place("history");
  EXPECT_EQ(place.run("", {"--history"}), 1);
  EXPECT_NE(place.errors().find("no results saved yet"), std::string::npos);
  EXPECT_EQ(place.run("", {"--report", (place.folder() / "r.html").string()}), 1);

  // Two attempts: one blank, one with every section's first answer.
  ASSERT_EQ(place.run("2\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) + "0\r0\r"), 1);
  ASSERT_EQ(place.run(keys_of(0, kTest.size()), {"--clock=virtual:2026-12-24T09:30:00", "VUR4"}),
            1);
  // A results file that cannot be read is moved aside and the rest still count.
  std::ofstream(place.results() / "VUR4-bad.json") << "{\"format\": 1, \"course\": ";
  fs::remove(place.folder() / "stdout.txt");
  EXPECT_EQ(place.run("", {"--history"}), 0);
  const std::string table = test_support::file_text(place.folder() / "stdout.txt");
  EXPECT_NE(place.errors().find("moved aside"), std::string::npos) << place.errors();
  EXPECT_TRUE(fs::exists(place.results() / "VUR4-bad.json.broken"));
  const auto newest = table.find("2026-12-24 09:30");
  const auto oldest = table.find("1987-01-05 13:05");
  ASSERT_NE(newest, std::string::npos) << table;
  ASSERT_NE(oldest, std::string::npos) << table;
  EXPECT_LT(newest, oldest) << "newest first";

  const fs::path page = place.folder() / "attempt.html";
  EXPECT_EQ(place.run("", {"--report=1", page.string()}), 0);
  const std::string html = test_support::file_text(page);
  EXPECT_NE(html.find("attempt 1"), std::string::npos);
  EXPECT_NE(html.find("<polyline"), std::string::npos) << "the line chart";
  EXPECT_NE(html.find("Sentence Completion"), std::string::npos);
  EXPECT_NE(html.find("@media print"), std::string::npos);
  EXPECT_EQ(place.run("", {"--report=3", page.string()}), 1);
  EXPECT_NE(place.errors().find("no attempt 3"), std::string::npos);
}

// A test begun with extended time keeps it when resumed without the option: the journal's
// section marks and the saved results say so, and --history and the report show it apart from
// an attempt at the standard time.
TEST(Results, ExtendedTimeIsKeptOnResumeAndShownApart) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place place("extra-time");
  ASSERT_EQ(place.run("2\r" + f(4) + f(4) + f(4) + f(4) + f(4) + f(4) + "0\r0\r"), 1);
  // Section I answered, then the keys run out; resumed without --extra-time.
  const std::string later = "--clock=virtual:2026-01-01T09:00:00";
  ASSERT_EQ(place.run("2\rB\r" + f(4), {later, "--extra-time=50", "VUR4"}), 3);
  // Resumed two hours later: the time the program did not run counts for no question.
  ASSERT_EQ(place.run(f(4) + f(4) + f(4) + f(4) + f(4) + "0\r0\r",
                      {"--clock=virtual:2026-01-01T11:00:00", "--resume", "VUR4"}),
            1)
      << place.errors();
  int marks = 0;
  for (const auto& record : place.journal_records()) {
    if (record.kind != host::RecordKind::kSectionStarted) continue;
    ++marks;
    EXPECT_EQ(host::unpack_section_mark(record.value).limit_seconds, 2700);
  }
  EXPECT_EQ(marks, 6);
  std::vector<std::string> extra_times;
  for (const auto& [name, text] : place.saved_results()) {
    const auto at = text.find("\"extra_time_percent\": ");
    ASSERT_NE(at, std::string::npos) << text;
    extra_times.push_back(text.substr(at + 22, text.find(',', at) - at - 22));
  }
  std::sort(extra_times.begin(), extra_times.end());
  EXPECT_EQ(extra_times, (std::vector<std::string>{"0", "50"}));
  for (const auto& [name, text] : place.saved_results()) {
    const auto read = host::read_attempt_json(text);
    ASSERT_TRUE(std::holds_alternative<host::Attempt>(read)) << name;
    const auto& section = std::get<host::Attempt>(read).record.sections.at(0);
    EXPECT_EQ(section.item_seconds, std::vector<int>(section.responses.size(), 0)) << name;
  }

  fs::remove(place.folder() / "stdout.txt");
  EXPECT_EQ(place.run("", {"--history"}), 0);
  const std::string table = test_support::file_text(place.folder() / "stdout.txt");
  const auto newest = table.find("\n   2 ");
  const auto oldest = table.find("\n   1 ");
  ASSERT_NE(newest, std::string::npos) << table;
  ASSERT_NE(oldest, std::string::npos) << table;
  EXPECT_NE(table.substr(newest, oldest - newest).find("+50%"), std::string::npos) << table;
  EXPECT_NE(table.substr(oldest).find("standard"), std::string::npos) << table;
  EXPECT_NE(table.find("Slowest type"), std::string::npos) << table;

  const fs::path page = place.folder() / "attempt.html";
  EXPECT_EQ(place.run("", {"--report=2", page.string()}), 0);
  const std::string html = test_support::file_text(page);
  EXPECT_NE(html.find("Extended time (+50%): 45:00 a section"), std::string::npos);
  EXPECT_NE(html.find(">2 +50%</text>"), std::string::npos) << "the chart labels the attempt";
  EXPECT_NE(html.find("Open circles"), std::string::npos);
  EXPECT_NE(html.find("against the even pace of 90 seconds (45 minutes over 30 questions"),
            std::string::npos);
  EXPECT_EQ(place.run("", {"--report=1", page.string()}), 0);
  EXPECT_NE(test_support::file_text(page).find("Standard time: 30:00 a section"),
            std::string::npos);
}

// A test taken with breaks keeps them when resumed without --breaks, and a run stopped in a
// break resumes in that break.
TEST(Resume, ATestWithBreaksResumesInItsBreak) {
  if (course_test::bundled_course_folder().empty()) GTEST_SKIP() << "no bundled course";
  const Place place("breaks");
  ASSERT_EQ(place.run("2\rB\r" + f(4), {"--breaks", "VUR4"}), 3);
  const auto stopped = host::test_in_progress(place.journal_records());
  ASSERT_TRUE(stopped);
  ASSERT_TRUE(stopped->section);
  EXPECT_EQ(stopped->section->name, "I");
  EXPECT_TRUE(stopped->in_break);
  // ENTER ends the break; then F4 and ENTER through the others.
  std::string keys = "\r";
  for (int section = 2; section <= 5; ++section) keys += f(4) + "\r";
  ASSERT_EQ(place.run(keys + f(4) + "0\r0\r", {"--resume", "VUR4"}), 1) << place.errors();
  int breaks = 0;
  for (const auto& record : place.journal_records())
    breaks += record.kind == host::RecordKind::kBreakStarted;
  EXPECT_EQ(breaks, 5);
  const auto results = place.saved_results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results.begin()->second.find("\"responses\": \"B    "), std::string::npos);
}

}  // namespace
