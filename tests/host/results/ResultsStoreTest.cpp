// Results files: every number read is range-checked, names of any bytes are written, and only
// damaged files are put aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/results/History.h"
#include "host/results/ResultsFolder.h"
#include "host/results/ResultsStore.h"
#include "support/FileText.h"
#include "support/OtherUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

host::Attempt an_attempt(std::string course = "VUR4") {
  host::Attempt attempt;
  attempt.record.course = std::move(course);
  attempt.record.form = "TQ51 - 1";
  attempt.record.sections.push_back({"I", "Section I", "AB ", "ACD", 1, 1, 1, {12, 95, 0}});
  attempt.record.measures.push_back({"Verbal", 1, "420", "31"});
  attempt.record.types.push_back({"Verbal", "Antonyms", 3, 1, 1, 1, 33, "below"});
  attempt.started = {1987, 1, 5, 13, 5, 10, 0};
  attempt.ended = {1987, 1, 5, 13, 35, 10, 0};
  return attempt;
}

// A number too large for its field, negative, or not whole is refused with one line that
// names it; none is converted (a float of 1e40 has no integer value).
TEST(ResultsStore, EveryNumberReadIsRangeChecked) {
  struct Case {
    const char* field;  // a JSON pointer
    json value;
  };
  const Case cases[] = {
      {"/format", 1e40},
      {"/format", 1.5},
      {"/sections/0/right", 1e40},
      {"/sections/0/wrong", -1},
      {"/sections/0/omitted", 4294967296LL},
      {"/measures/0/raw_score", 2.5},
      {"/measures/0/scaled_score", 1e40},
      {"/measures/0/percentile_rank", -5},
      {"/analysis/0/items", 2147483648LL},
      {"/analysis/0/right", 18446744073709551615ULL},
      {"/analysis/0/percent", 101},
      {"/extra_time_percent", 1e40},
      {"/extra_time_percent", 30},
      {"/extra_time_percent", -25},
      {"/extra_time_percent", "50"},
      {"/sections/0/item_seconds/0", -1},
      {"/sections/0/item_seconds/1", 1e40},
      {"/sections/0/item_seconds/2", 3601},
      {"/sections/0/item_seconds", json::array({1, 2})},
  };
  const json good = json::parse(host::attempt_json(an_attempt()));
  ASSERT_TRUE(std::holds_alternative<host::Attempt>(host::read_attempt_json(good.dump())));
  for (const Case& c : cases) {
    json bad = good;
    bad[json::json_pointer(c.field)] = c.value;
    const auto read = host::read_attempt_json(bad.dump());
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.field << " = " << c.value;
    const std::string& why = std::get<std::string>(read);
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    // The field's name: its pointer's last part that is not a place in a list.
    json::json_pointer pointer(c.field);
    while (pointer.back().find_first_not_of("0123456789") == std::string::npos) pointer.pop_back();
    const std::string name = pointer.back();
    if (name != "format") {
      EXPECT_NE(why.find(name), std::string::npos) << why;
    }
  }
}

// A course name that is not UTF-8 is written as text JSON carries, and saved and read back.
TEST(ResultsStore, NamesOfAnyBytesAreSaved) {
  test_support::TempFolder temp;
  const host::ResultsFolder store(temp.path() / "results");
  for (const char* name : {"VUR4", "K\xF6RS", "\xFF\xFE", "A\xC3"}) {
    const auto saved = store.save(an_attempt(name));
    ASSERT_TRUE(std::holds_alternative<fs::path>(saved)) << std::get<std::string>(saved);
    const auto read = host::read_attempt_json(test_support::file_text(std::get<fs::path>(saved)));
    ASSERT_TRUE(std::holds_alternative<host::Attempt>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<host::Attempt>(read).record.sections.size(), 1u);
  }
}

// What cannot be read stays where it is, and is reported; only a damaged file is put aside.
TEST(ResultsStore, OnlyDamagedFilesAreMovedAside) {
  test_support::TempFolder temp;
  const fs::path folder = temp.path() / "results";
  const host::ResultsFolder store(folder);
  const auto saved = store.save(an_attempt());
  ASSERT_TRUE(std::holds_alternative<fs::path>(saved));
  const fs::path locked = std::get<fs::path>(saved);
  std::ofstream(folder / "damaged.json") << "{\"format\": 1, \"course\"";
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  // Root reads any file: the load runs as another user there.
  const bool as_other = ::geteuid() == 0;
  if (as_other) {
    for (const fs::path& path : {temp.path(), folder, folder / "damaged.json", locked})
      ASSERT_TRUE(test_support::give_to_other_user(path));
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (as_other &&
        (::setgid(test_support::kOtherUser) != 0 || ::setuid(test_support::kOtherUser) != 0))
      ::_exit(10);
    std::vector<std::string> problems;
    const auto attempts = store.load(problems);
    bool told = problems.size() == 2;
    for (const auto& problem : problems) told = told && problem.find('\n') == std::string::npos;
    ::_exit(attempts.empty() && told ? 0 : 11);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(fs::exists(locked)) << "an unreadable file stays";
  EXPECT_FALSE(fs::exists(folder / "damaged.json"));
  EXPECT_TRUE(fs::exists(folder / "damaged.json.broken"));
}

// The extended time and the seconds of each item are written and read back; a file from
// before either was kept reads as the standard time with no seconds.
TEST(ResultsStore, TheExtendedTimeAndTheItemSecondsAreWrittenAndReadBack) {
  for (const int percent : {0, 25, 50, 100}) {
    host::Attempt attempt = an_attempt();
    attempt.record.extra_time_percent = percent;
    const auto read = host::read_attempt_json(host::attempt_json(attempt));
    ASSERT_TRUE(std::holds_alternative<host::Attempt>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<host::Attempt>(read).record.extra_time_percent, percent);
  }
  host::Attempt attempt = an_attempt();
  attempt.record.extra_time_percent = 50;
  json older = json::parse(host::attempt_json(attempt));
  const auto with_all = host::read_attempt_json(older.dump());
  ASSERT_TRUE(std::holds_alternative<host::Attempt>(with_all));
  EXPECT_EQ(std::get<host::Attempt>(with_all).record.sections[0].item_seconds,
            attempt.record.sections[0].item_seconds);
  older.erase("extra_time_percent");
  older["sections"][0].erase("item_seconds");
  const auto read = host::read_attempt_json(older.dump());
  ASSERT_TRUE(std::holds_alternative<host::Attempt>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<host::Attempt>(read).record.extra_time_percent, 0);
  EXPECT_TRUE(std::get<host::Attempt>(read).record.sections[0].item_seconds.empty());
}

// Holds `count` copies of one attempt.
class ManyAttempts final : public host::ResultsStore {
 public:
  explicit ManyAttempts(std::size_t count) : count_(count) {}
  std::variant<fs::path, std::string> save(const host::Attempt&) const override {
    return fs::path();
  }
  std::vector<host::Attempt> load(std::vector<std::string>&) const override {
    return std::vector<host::Attempt>(count_, an_attempt());
  }

 private:
  std::size_t count_;
};

// The history's columns stay in line however many attempts there are.
TEST(History, ColumnsStayInLineForAnyNumberOfAttempts) {
  for (const std::size_t count : {1u, 9999u, 10000u, 123456u}) {
    std::ostringstream out;
    std::ostringstream errors;
    ASSERT_EQ(host::print_history(ManyAttempts(count), out, errors), 0);
    std::istringstream lines(out.str());
    std::string header;
    std::getline(lines, header);
    const std::size_t date_at = header.find("Date");
    ASSERT_NE(date_at, std::string::npos);
    const std::size_t verbal_at = header.find("Verbal");
    std::string line;
    std::getline(lines, line);  // what the scores are
    std::size_t rows = 0;
    while (std::getline(lines, line)) {
      ++rows;
      ASSERT_EQ(line.substr(date_at, 4), "1987") << count << ": " << line;
      ASSERT_EQ(line[date_at - 1], ' ') << line;
      ASSERT_EQ(line.substr(verbal_at, 3), "420") << count << ": " << line;
    }
    EXPECT_EQ(rows, count);
  }
}

}  // namespace
