// The host's side of a timed test: its results saved before the journal says the test is
// done, a failed save told and offered again, and a stopped journal never left offering a
// saved test.
#include <gtest/gtest.h>

#include "host/journal/Journal.h"
#include "host/results/HostProgress.h"

namespace {

using host::RecordKind;

// Saves nothing for its first `failures` attempts.
class FlakyStore final : public host::ResultsStore {
 public:
  explicit FlakyStore(int failures) : failures_(failures) {}
  std::variant<std::filesystem::path, std::string> save(const host::Attempt&) const override {
    ++tries_;
    if (tries_ <= failures_) return std::string("no space left on the disk");
    return std::filesystem::path("/results/VUR4.json");
  }
  std::vector<host::Attempt> load(std::vector<std::string>&) const override { return {}; }
  int tries() const { return tries_; }

 private:
  int failures_;
  mutable int tries_ = 0;
};

// A journal output that has stopped (its disk is full): it keeps nothing more.
class StoppedOutput final : public host::JournalOutput {
 public:
  void append(std::string_view) override {}
  void flush() override {}
  void cut(std::uint64_t) override {}
  const std::optional<std::string>& failure() const override { return failure_; }
  void discard() override { discarded = true; }
  bool discarded = false;

 private:
  std::optional<std::string> failure_ = std::string("cannot write the journal: disk full");
};

std::vector<RecordKind> kinds_of(const std::string& bytes) {
  std::vector<RecordKind> kinds;
  for (std::size_t at = 0; at + host::kRecordBytes <= bytes.size(); at += host::kRecordBytes)
    kinds.push_back(static_cast<RecordKind>(bytes[at]));
  return kinds;
}

TEST(HostProgress, ATestIsDoneInTheJournalOnlyOnceItsResultsAreSaved) {
  struct Case {
    const char* what;
    int failures;
    int retries_wanted;  // how many times the user asks to try again
    bool saved;
    int tries;
  };
  const Case cases[] = {
      {"saved at once", 0, 0, true, 1},
      {"failed, not tried again", 1, 0, false, 1},
      {"failed, then saved on the second try", 1, 5, true, 2},
      {"failed twice, tried again once", 2, 1, false, 2},
  };
  for (const Case& c : cases) {
    pc::VirtualClock clock;
    pc::ScriptedKeys keys(&clock);
    host::MemoryJournalOutput output;
    host::Journal journal(keys, clock, output);
    const FlakyStore store(c.failures);
    std::vector<std::string> failures_told;
    int asked = 0;
    host::HostProgress progress(
        journal.clock(),
        &journal,
        store,
        [&](const std::string& line, bool failed) {
          if (failed) failures_told.push_back(line);
        },
        [&](const std::string& why) {
          EXPECT_EQ(why, "no space left on the disk") << c.what;
          return ++asked <= c.retries_wanted;
        });
    progress.test_started();
    progress.test_finished({});
    progress.review_ended();
    EXPECT_EQ(store.tries(), c.tries) << c.what;
    EXPECT_EQ(failures_told.size(),
              static_cast<std::size_t>(c.failures < c.tries ? c.failures : c.tries))
        << c.what;
    const auto kinds = kinds_of(output.bytes());
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), RecordKind::kResultsSaved), c.saved ? 1 : 0)
        << c.what;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), RecordKind::kTestFinished), 1) << c.what;
    // What the next start makes of the journal: an unsaved test is offered again.
    std::vector<host::JournalRecord> decoded;
    for (std::size_t i = 0; i < kinds.size(); ++i) decoded.push_back({kinds[i], 0});
    EXPECT_EQ(host::test_in_progress(decoded).has_value(), !c.saved) << c.what;
  }
}

TEST(HostProgress, AStoppedJournalIsDroppedOnceTheResultsAreSaved) {
  for (const int failures : {0, 1}) {
    pc::VirtualClock clock;
    pc::ScriptedKeys keys(&clock);
    StoppedOutput output;
    host::Journal journal(keys, clock, output);
    const FlakyStore store(failures);
    host::HostProgress progress(
        journal.clock(), &journal, store, [](const std::string&, bool) {}, nullptr);
    progress.test_started();
    progress.test_finished({});
    EXPECT_EQ(output.discarded, failures == 0) << failures;
  }
}

}  // namespace
