#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/TestRecord.h"
#include "host/journal/Journal.h"
#include "host/results/ResultsStore.h"
#include "pc/Clock.h"
#include "pc/CourseProgress.h"

namespace host {

// The host's side of a timed test: marks its progress in the journal (so that the next start
// knows a test was left unfinished) and saves its results when it ends. The test stays
// unfinished in the journal until its results are stored, so a failed save is offered again
// at the next start.
class HostProgress final : public pc::CourseProgress {
 public:
  // Gives the user a line; `failed` when it tells of results that could not be saved.
  using Tell = std::function<void(const std::string& line, bool failed)>;
  // Asks the user, at once, whether to try saving again after `why`; true to try again.
  using AskRetry = std::function<bool(const std::string& why)>;
  // `journal` may be null (no journal). A test that begins is taken with `terms` (its
  // extended time, its breaks), unless the journal replays one that began with others.
  HostProgress(pc::Clock& clock, Journal* journal, const ResultsStore& store, Tell tell,
               AskRetry ask_retry, TestTerms terms = {})
      : clock_(clock),
        journal_(journal),
        store_(store),
        tell_(std::move(tell)),
        ask_retry_(std::move(ask_retry)),
        terms_(terms) {}

  void test_started() override;
  int extra_time_percent() override { return test_terms_.extra_time_percent; }
  bool breaks() override { return test_terms_.breaks; }
  void break_started(int after_section) override;
  void section_started(int place, std::string_view name, int limit_seconds) override;
  void test_finished(const form::TestRecord& record) override;
  void review_ended() override;

 private:
  pc::Clock& clock_;
  Journal* journal_;
  const ResultsStore& store_;
  // Saves the attempt; true when it is safely stored.
  bool save(const Attempt& attempt);

  Tell tell_;
  AskRetry ask_retry_;
  pc::LocalTime started_;
  TestTerms terms_;
  TestTerms test_terms_;
};

}  // namespace host
