/*
 * Feeds the program keys, waits and clock readings from an earlier run's records, then from the
 * live sources, journaling what is live. Each input asks replayed() first; a mismatch or the end
 * of the records makes go_live() switch over. next_ and place_ advance together in replay, and
 * afterwards place_ alone numbers the appended records. The two functions at the end work on plain
 * record lists, one to describe an unfinished test, one to cut records before a resume.
 */
#include "host/journal/Journal.h"

#include <algorithm>

namespace host {

Journal::Journal(pc::KeySource& keys, pc::Clock& clock, JournalOutput& output,
                 std::vector<JournalRecord> replay)
    : inner_keys_(keys), inner_clock_(clock), output_(output), replay_(std::move(replay)) {}

void Journal::append(const JournalRecord& record) {
  output_.append(encode_record(record, place_++));
}

void Journal::flush() {
  output_.flush();
  if (output_.failure() && !told_stopped_) {
    told_stopped_ = true;
    if (on_stopped_) on_stopped_(*output_.failure());
  }
}

void Journal::go_live(bool for_key) {
  if (!replaying()) return;
  // Records still unread did not match the run, so they are cut from the output before live ones
  // take their place.
  if (next_ < replay_.size()) {
    diverged_ = "the run went another way than its journal at record " + std::to_string(next_ + 1);
    output_.cut(place_);
  }
  replay_.clear();
  // Keeps the program's time continuous between runs: with a last reading of 1000, 50 slept since
  // and the inner clock at 9000, the shift is -7950 and live readings go on from 1050.
  if (last_reading_) {
    clock_shift_ = *last_reading_ + slept_since_reading_ - pc::to_hundredths(inner_clock_.now());
  }
  if (on_live_) on_live_(for_key);
}

// With the unread records dropped, next_ equals the size, so the go_live() that follows reports no
// divergence.
void Journal::end_replay_here() {
  replay_.resize(next_);
  output_.cut(place_);
}

// A record of another kind stays unconsumed, which go_live() takes as divergence. On nullopt the
// caller must get the live value and append it.
std::optional<JournalRecord> Journal::replayed(std::initializer_list<RecordKind> kinds,
                                               bool for_key) {
  if (next_ < replay_.size()) {
    const JournalRecord& record = replay_[next_];
    if (std::find(kinds.begin(), kinds.end(), record.kind) != kinds.end()) {
      ++next_;
      ++place_;
      return record;
    }
  }
  go_live(for_key);
  return std::nullopt;
}

void Journal::mark(RecordKind kind, std::int64_t value) {
  if (const auto record = replayed({kind}, false)) {
    if (record->value == value) return;
    // Same kind, another value: the run has gone its own way from here.
    --next_;
    --place_;
    // The record must count as unread here: a mismatch at index 4 is reported as record 5 and cut,
    // even when it was the last one.
    go_live(false);
  }
  append({kind, value});
  flush();
}

std::optional<std::uint8_t> Journal::Keys::read() {
  // The keys of the earlier run ran out here, and what followed was its way out: the resumed
  // run takes live keys from this point instead.
  if (journal_.replays_next(RecordKind::kKeysEnded)) journal_.end_replay_here();
  if (const auto record = journal_.replayed({RecordKind::kKey}, true))
    return static_cast<std::uint8_t>(record->value);
  const std::optional<std::uint8_t> code = journal_.inner_keys_.read();
  journal_.append(code ? JournalRecord{RecordKind::kKey, *code}
                       : JournalRecord{RecordKind::kKeysEnded, 0});
  return code;
}

bool Journal::Keys::waiting() {
  if (const auto record = journal_.replayed({RecordKind::kWaiting}, false))
    return record->value != 0;
  const bool waiting = journal_.inner_keys_.waiting();
  journal_.append({RecordKind::kWaiting, waiting ? 1 : 0});
  return waiting;
}

bool Journal::Keys::wait_for_key(std::int64_t hundredths) {
  if (const auto record = journal_.replayed({RecordKind::kKeyWait}, true))
    return record->value != 0;
  const bool came = journal_.inner_keys_.wait_for_key(hundredths);
  journal_.append({RecordKind::kKeyWait, came ? 1 : 0});
  return came;
}

pc::LocalTime Journal::JournalClock::now() {
  std::int64_t reading = 0;
  if (const auto record = journal_.replayed({RecordKind::kClock}, false)) {
    reading = record->value;
  } else {
    // The shift, perhaps set by replayed() just above, goes into the recorded value, so replayed
    // and live readings share one time scale.
    reading = pc::to_hundredths(journal_.inner_clock_.now()) + journal_.clock_shift_;
    journal_.append({RecordKind::kClock, reading});
  }
  journal_.last_reading_ = reading;
  journal_.slept_since_reading_ = 0;
  return pc::from_hundredths(reading);
}

void Journal::JournalClock::sleep_hundredths(std::int64_t hundredths) {
  if (hundredths <= 0) return;
  // Counted in replay too, where nothing really sleeps, because go_live() needs it for the shift.
  journal_.slept_since_reading_ += hundredths;
  if (!journal_.replaying()) journal_.inner_clock_.sleep_hundredths(hundredths);
}

std::optional<TestInProgress> test_in_progress(const std::vector<JournalRecord>& records) {
  std::optional<TestInProgress> test;
  std::optional<std::int64_t> reading;
  std::int64_t section_start = 0;
  for (const JournalRecord& record : records) {
    switch (record.kind) {
      case RecordKind::kClock:
        reading = record.value;
        break;
      case RecordKind::kTestStarted:
        test = TestInProgress{reading, std::nullopt, 0};
        break;
      case RecordKind::kSectionStarted:
        if (test) {
          test->section = unpack_section_mark(record.value);
          test->in_break = false;
          section_start = reading.value_or(0);
        }
        break;
      case RecordKind::kBreakStarted:
        if (test) test->in_break = true;
        break;
      case RecordKind::kTestFinished:
        if (test) test->finished = true;
        break;
      case RecordKind::kResultsSaved:
        if (test) test->saved = true;
        break;
      case RecordKind::kReviewEnded:
        // Results not saved keep the test for the next start, which saves them.
        if (test && test->saved) test.reset();
        break;
      default:
        break;
    }
  }
  // With a 600 second limit, a section begun at 1000 and a last reading of 13000, 12000 of 60000
  // hundredths are used and 48000 left. The clamp keeps a clock that was set back from giving more
  // than the limit.
  if (test && test->section && !test->finished) {
    const std::int64_t limit = std::int64_t{test->section->limit_seconds} * 100;
    const std::int64_t used = reading.value_or(section_start) - section_start;
    test->left_hundredths = std::clamp<std::int64_t>(limit - used, 0, limit);
  }
  return test;
}

std::vector<JournalRecord> records_to_resume(std::vector<JournalRecord> records) {
  const auto is = [](RecordKind kind) {
    return [kind](const JournalRecord& record) { return record.kind == kind; };
  };
  const auto last_test =
      std::find_if(records.rbegin(), records.rend(), is(RecordKind::kTestStarted));
  // base() of the reverse iterator is the record just after the test's start.
  const auto test_begins = last_test == records.rend() ? records.begin() : last_test.base();
  const auto finished = std::find_if(test_begins, records.end(), is(RecordKind::kTestFinished));
  if (finished != records.end() &&
      std::none_of(test_begins, finished, is(RecordKind::kResultsSaved))) {
    records.erase(finished, records.end());
    return records;
  }
  if (!records.empty() && records.back().kind == RecordKind::kProgramEnded) {
    // Keystrokes from the start: an extended key is a 0 and the code after it.
    std::optional<std::size_t> last_keystroke;
    bool extended = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].kind == RecordKind::kKeysEnded) {
        last_keystroke = i;
      } else if (records[i].kind == RecordKind::kKey) {
        // Only a keystroke's first code counts: for codes 13, 0, 68 this stays at the 0, so the
        // cut never splits an extended key.
        if (!extended) last_keystroke = i;
        extended = !extended && records[i].value == 0;
      }
    }
    // The last keystroke and all after it go, so the replay stops short of the recorded ending;
    // without any keystroke only the end record goes.
    records.resize(last_keystroke.value_or(records.size() - 1));
  }
  // A wait that found a key whose code is not in the journal waits again, live: so a timed
  // wait keeps its deadline.
  while (!records.empty() &&
         (records.back().kind == RecordKind::kKeyWait ||
          records.back().kind == RecordKind::kWaiting) &&
         records.back().value != 0) {
    // Several such waits in a row all go; one that found no key stays and ends the loop.
    records.pop_back();
  }
  return records;
}

}  // namespace host
