#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/journal/JournalFormat.h"
#include "host/journal/JournalOutput.h"
#include "pc/Clock.h"
#include "pc/Keyboard.h"

namespace host {

// The record and replay of the machine's inputs. It stands between the machine and the host's
// key source and clock: every input the machine takes is appended to the output before the
// machine gets it. Given the records of an earlier run, it first hands those out instead
// ("replaying"), without waiting and without sleeping, then goes live.
//
// When records reach the disk: an input acts on the world only through what the machine
// shows, sounds, prints, writes or marks; until then it has changed nothing but the machine's
// own memory, which a crash loses with it. So the inputs are held back and flushed together,
// with one fdatasync, by flush(), which the host calls before anything leaves the machine
// (each frame shown, each tone, console text, a page printed, a file written, results saved);
// marks are flushed at once. A frame that nobody sees is not presented and costs no flush, so
// a paste read with nothing shown in between is journaled in large writes. A crash or power
// cut then loses only inputs whose effects nobody saw, and a resumed run replays every input
// whose effect was seen. The file output also writes out what it holds whenever that reaches
// kMostHeldRecords, so that a torn write is short.
class Journal {
 public:
  Journal(pc::KeySource& keys, pc::Clock& clock, JournalOutput& output,
          std::vector<JournalRecord> replay = {});
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  pc::KeySource& keys() { return keys_; }
  pc::Clock& clock() { return clock_; }
  // The replay's records are dropped when it ends.
  bool replaying() const { return !replay_.empty(); }
  // Whether the next record of the replay is of this kind (the run did it before).
  bool replays_next(RecordKind kind) const {
    return next_ < replay_.size() && replay_[next_].kind == kind;
  }
  // The value of the next record of the replay, when it is of this kind.
  std::optional<std::int64_t> replayed_value(RecordKind kind) const {
    if (!replays_next(kind)) return std::nullopt;
    return replay_[next_].value;
  }
  // Called once, when the replay has ended and the machine asks for its first live input;
  // `for_key` is true when that input is a key.
  void on_live(std::function<void(bool for_key)> callback) { on_live_ = std::move(callback); }
  // A mark of the course: appended and flushed when live; while replaying it must be the next
  // record.
  void mark(RecordKind kind, std::int64_t value = 0);
  // Puts every record appended so far on disk: called before anything leaves the machine.
  void flush();
  // Called once, when the output stops taking records (a full disk, a removed folder), with
  // why: the run goes on without a journal.
  void on_stopped(std::function<void(const std::string& why)> callback) {
    on_stopped_ = std::move(callback);
  }
  // Whether the output has stopped taking records.
  bool stopped() const { return output_.failure().has_value(); }
  // Drops what the output holds of this run: see JournalOutput::discard.
  void discard() { output_.discard(); }
  // Why the replay stopped before the end of its records (the run went another way than the
  // journal says; the rest of the journal was dropped), or nothing.
  const std::optional<std::string>& diverged() const { return diverged_; }

 private:
  class Keys final : public pc::KeySource {
   public:
    explicit Keys(Journal& journal) : journal_(journal) {}
    std::optional<std::uint8_t> read() override;
    bool waiting() override;
    bool wait_for_key(std::int64_t hundredths) override;

   private:
    Journal& journal_;
  };
  class JournalClock final : public pc::Clock {
   public:
    explicit JournalClock(Journal& journal) : journal_(journal) {}
    pc::LocalTime now() override;
    void sleep_hundredths(std::int64_t hundredths) override;

   private:
    Journal& journal_;
  };

  // The next replayed record when it is of one of the kinds; else the replay ends.
  std::optional<JournalRecord> replayed(std::initializer_list<RecordKind> kinds, bool for_key);
  void go_live(bool for_key);
  // Drops the rest of the replay, here and in the output; the next input goes live.
  void end_replay_here();
  void append(const JournalRecord& record);

  pc::KeySource& inner_keys_;
  pc::Clock& inner_clock_;
  JournalOutput& output_;
  std::vector<JournalRecord> replay_;
  std::size_t next_ = 0;
  std::uint64_t place_ = 0;
  std::optional<std::string> diverged_;
  std::function<void(bool)> on_live_;
  std::function<void(const std::string&)> on_stopped_;
  bool told_stopped_ = false;
  // The clock: the last reading handed out, the sleeps since it, and the shift that makes
  // live readings go on from the last replayed one (time while the program did not run is
  // not counted).
  std::optional<std::int64_t> last_reading_;
  std::int64_t slept_since_reading_ = 0;
  std::int64_t clock_shift_ = 0;
  Keys keys_{*this};
  JournalClock clock_{*this};
};

// A timed test that had begun, and whose reports the user had not left with its results
// saved, when a journal ends.
struct TestInProgress {
  std::optional<std::int64_t> started;  // the clock reading when it began
  std::optional<SectionMark> section;   // the section reached, if one had begun
  std::int64_t left_hundredths = 0;     // time left in that section
  bool finished = false;                // all its sections done: the user was in its reports
  bool saved = false;                   // its results are safely stored
  bool in_break = false;                // in the break after `section`
};
std::optional<TestInProgress> test_in_progress(const std::vector<JournalRecord>& records);

// The records to replay for a resume. When the run ended on its own (F10, the keys running
// out, a closed window), the keystroke that ended it is dropped with what followed it, so that
// the resumed run waits where the user left it; so is a last wait that saw a key come. A test
// finished without its results saved is replayed up to its end, where they are saved again.
std::vector<JournalRecord> records_to_resume(std::vector<JournalRecord> records);

}  // namespace host
