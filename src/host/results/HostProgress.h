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
// knows a test was left unfinished) and saves its results when it ends.
class HostProgress final : public pc::CourseProgress {
 public:
  // `journal` may be null (no journal); `tell` gives the user a line.
  HostProgress(pc::Clock& clock, Journal* journal, const ResultsStore& store,
               std::function<void(const std::string&)> tell)
      : clock_(clock), journal_(journal), store_(store), tell_(std::move(tell)) {}

  void test_started() override;
  void section_started(int place, std::string_view name, int limit_seconds) override;
  void test_finished(const form::TestRecord& record) override;
  void review_ended() override;

 private:
  pc::Clock& clock_;
  Journal* journal_;
  const ResultsStore& store_;
  std::function<void(const std::string&)> tell_;
  pc::LocalTime started_;
};

}  // namespace host
