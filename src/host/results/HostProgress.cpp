#include "host/results/HostProgress.h"

namespace host {

void HostProgress::test_started() {
  started_ = clock_.now();
  test_terms_ = terms_;
  if (journal_ == nullptr) return;
  // A resumed test keeps the terms it began with, whatever this run was started with.
  if (const auto replayed = journal_->replayed_value(RecordKind::kTestStarted)) {
    const TestTerms terms = unpack_test_terms(*replayed);
    if (form::is_extra_time(terms.extra_time_percent)) test_terms_ = terms;
  }
  journal_->mark(RecordKind::kTestStarted, pack_test_terms(test_terms_));
}

void HostProgress::break_started(int after_section) {
  if (journal_ != nullptr) journal_->mark(RecordKind::kBreakStarted, after_section);
}

void HostProgress::section_started(int place, std::string_view name, int limit_seconds) {
  if (journal_ == nullptr) return;
  journal_->mark(RecordKind::kSectionStarted,
                 pack_section_mark({place, limit_seconds, std::string(name)}));
}

bool HostProgress::save(const Attempt& attempt) {
  for (;;) {
    std::variant<std::filesystem::path, std::string> saved;
    try {
      saved = store_.save(attempt);
    } catch (const std::exception& error) {
      saved = std::string(error.what());
    }
    if (const auto* file = std::get_if<std::filesystem::path>(&saved)) {
      tell_("bubblesheet: your results are saved in " + file->string(), false);
      return true;
    }
    const std::string& why = std::get<std::string>(saved);
    tell_("bubblesheet: your results could not be saved: " + why, true);
    if (!ask_retry_ || !ask_retry_(why)) return false;
  }
}

void HostProgress::test_finished(const form::TestRecord& record) {
  const pc::LocalTime ended = clock_.now();
  // A test the replay of a resume finishes again was saved by the run that finished it (one
  // finished unsaved is replayed only up to here). The results go first, so a crash in
  // between leaves them saved and the test unfinished.
  const bool saved_before =
      journal_ != nullptr && journal_->replays_next(RecordKind::kResultsSaved);
  if (!saved_before && journal_ != nullptr) journal_->flush();
  if (saved_before || save({record, started_, ended, {}})) {
    if (journal_ != nullptr) journal_->mark(RecordKind::kResultsSaved);
    // A journal that stopped before it could say so would offer the saved test as unfinished.
    if (journal_ != nullptr && journal_->stopped()) journal_->discard();
  }
  if (journal_ != nullptr) journal_->mark(RecordKind::kTestFinished);
}

void HostProgress::review_ended() {
  if (journal_ != nullptr) journal_->mark(RecordKind::kReviewEnded);
}

}  // namespace host
