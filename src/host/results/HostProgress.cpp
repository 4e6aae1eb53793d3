#include "host/results/HostProgress.h"

namespace host {

void HostProgress::test_started() {
  started_ = clock_.now();
  if (journal_ != nullptr) journal_->mark(RecordKind::kTestStarted);
}

void HostProgress::section_started(int place, std::string_view name, int limit_seconds) {
  if (journal_ == nullptr) return;
  journal_->mark(RecordKind::kSectionStarted,
                 pack_section_mark({place, limit_seconds, std::string(name)}));
}

void HostProgress::test_finished(const form::TestRecord& record) {
  const pc::LocalTime ended = clock_.now();
  // A test the replay of a resume finishes again was saved by the run that finished it; the
  // results go first, so a crash in between leaves them saved and the test unfinished.
  const bool saved_before =
      journal_ != nullptr && journal_->replays_next(RecordKind::kTestFinished);
  if (!saved_before) {
    if (journal_ != nullptr) journal_->flush();
    const auto saved = store_.save({record, started_, ended, {}});
    if (const auto* file = std::get_if<std::filesystem::path>(&saved)) {
      tell_("bubblesheet: your results are saved in " + file->string());
    } else {
      tell_("bubblesheet: your results could not be saved: " + std::get<std::string>(saved));
    }
  }
  if (journal_ != nullptr) journal_->mark(RecordKind::kTestFinished);
}

void HostProgress::review_ended() {
  if (journal_ != nullptr) journal_->mark(RecordKind::kReviewEnded);
}

}  // namespace host
