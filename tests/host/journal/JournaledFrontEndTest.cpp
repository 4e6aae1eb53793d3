// The journal's records reach the disk before anything their inputs caused is seen or heard,
// and only then: a frame that nobody sees costs no flush.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frontends/headless/HeadlessFrontEnd.h"
#include "host/journal/Journal.h"
#include "host/journal/ReplayMuted.h"
#include "pc/Machine.h"
#include "support/TempFolder.h"

namespace {

// Counts what reaches the front end, and what reaches it while inputs are not yet on disk.
class Watched final : public pc::FrontEnd {
 public:
  Watched(pc::FrontEnd& inner, const host::MemoryJournalOutput& output)
      : inner_(inner), output_(output) {}
  bool shows(bool waiting_for_key) override { return inner_.shows(waiting_for_key); }
  void present(const pc::Video& video, bool waiting_for_key) override {
    ++frames;
    unsaved += output_.holds_records();
    inner_.present(video, waiting_for_key);
  }
  void sound(const pc::Tone& tone) override {
    ++tones;
    unsaved += output_.holds_records();
    inner_.sound(tone);
  }
  int frames = 0;
  int tones = 0;
  int unsaved = 0;

 private:
  pc::FrontEnd& inner_;
  const host::MemoryJournalOutput& output_;
};

// Shows a frame unless keys are already typed, as the terminal and the window do.
class TypedAhead final : public pc::FrontEnd {
 public:
  explicit TypedAhead(pc::KeySource& keys) : keys_(keys) {}
  bool shows(bool waiting_for_key) override { return !waiting_for_key || !keys_.waiting(); }
  void present(const pc::Video&, bool) override {}
  void sound(const pc::Tone&) override {}

 private:
  pc::KeySource& keys_;
};

TEST(JournaledFrontEnd, InputsAreOnDiskBeforeTheirEffectsShowAndNotFlushedForUnseenFrames) {
  const test_support::TempFolder temp;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<pc::FrontEnd>(pc::KeySource& keys)> make;
    int frames_shown;
  };
  // Two keys typed at once, a pause, two more at once. Only snapshots are written of the five
  // key waits; typed ahead, the frames of the pause and of each key wait with no key there.
  const Case cases[] = {
      {"nothing shown",
       [](pc::KeySource&) { return std::make_unique<frontends::HeadlessFrontEnd>(); },
       0},
      {"snapshots",
       [&](pc::KeySource&) {
         return std::make_unique<frontends::HeadlessFrontEnd>(temp.path() / "shots");
       },
       5},
      {"keys typed ahead",
       [](pc::KeySource& keys) { return std::make_unique<TypedAhead>(keys); },
       3},
  };
  for (const Case& c : cases) {
    pc::VirtualClock clock;
    pc::ScriptedKeys keys(&clock, true);
    keys.type("AB").advance(50).type("CD");
    host::MemoryJournalOutput output;
    host::Journal journal(keys, clock, output);
    const std::unique_ptr<pc::FrontEnd> front_end = c.make(keys);
    Watched watched(*front_end, output);
    host::JournaledFrontEnd journaled(watched, journal);
    pc::MemoryConsole console;
    pc::MemoryPrinter printer;
    pc::DosFiles files(temp.path());
    pc::Machine machine({journal.keys(), journal.clock(), console, printer, files, &journaled});
    while (const auto code = machine.read_key()) {
      machine.video().write_cell(*code, 7, 1);
      if (*code == 'B') {
        machine.tone({50, 10});
        machine.sleep_hundredths(10);
      }
    }
    EXPECT_EQ(watched.frames, c.frames_shown) << c.what;
    EXPECT_EQ(watched.tones, 1) << c.what;
    EXPECT_EQ(watched.unsaved, 0) << c.what << ": an effect was seen before its input was on disk";
    EXPECT_LE(output.flushes(), watched.frames + watched.tones)
        << c.what << ": a flush for something nobody saw or heard";
  }
}

}  // namespace
