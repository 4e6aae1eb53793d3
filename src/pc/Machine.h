#pragma once
#include <cstdint>
#include <optional>

#include "pc/Clock.h"
#include "pc/Console.h"
#include "pc/CourseProgress.h"
#include "pc/DosFiles.h"
#include "pc/FrontEnd.h"
#include "pc/Keyboard.h"
#include "pc/Printer.h"
#include "pc/Speaker.h"
#include "pc/Video.h"

namespace pc {

// What a key read with a deadline gave.
struct TimedKey {
  enum class Kind {
    kCode,            // `code` was read
    kEnded,           // the keys have ended for good
    kDeadlinePassed,  // the clock reached the deadline before a code could be read
  };
  Kind kind = Kind::kCode;
  std::uint8_t code = 0;
};

// The parts a machine is built from; the machine does not own them.
struct MachineParts {
  KeySource& keys;
  Clock& clock;
  Console& console;
  Printer& printer;
  DosFiles& files;
  FrontEnd* front_end = nullptr;
  CourseProgress* progress = nullptr;
};

// The emulated PC as the run time sees it: video, keyboard, clock, speaker, printer, DOS files
// and the console. Each method says whether it blocks.
class Machine {
 public:
  explicit Machine(MachineParts parts);

  Video& video() { return video_; }
  const Video& video() const { return video_; }
  Speaker& speaker() { return speaker_; }
  Clock& clock() { return parts_.clock; }
  Console& console() { return *console_; }
  // Replaces the console (for example by the teletype onto this machine's own screen).
  void set_console(Console& console) { console_ = &console; }
  Printer& printer() { return parts_.printer; }
  DosFiles& files() { return parts_.files; }
  // Where the course reports a timed test's progress and results (does not block).
  CourseProgress& progress() {
    return parts_.progress != nullptr ? *parts_.progress : no_progress_;
  }

  // Blocks: shows the screen, then waits for the next key code; nothing once the keys ended.
  std::optional<std::uint8_t> read_key();
  // Blocks like read_key(), but only until the clock reads `deadline` or later (hundredths as
  // to_hundredths counts them). The decision is taken here from clock readings, between waits
  // of the key source (KeySource::wait_for_key) for the time that is left, so a virtual clock
  // with scripted keys, and a replayed journal of both, end the wait exactly where it ended.
  // A deadline that has passed already gives kDeadlinePassed before any key is looked at.
  TimedKey read_key_until(std::int64_t deadline);
  // Does not block.
  bool key_waiting() { return parts_.keys.waiting(); }
  // Blocks about `hundredths` hundredths of a second, the screen shown first.
  void sleep_hundredths(std::int64_t hundredths);
  // Blocks for the tone's length: records it, lets the front end play it, then waits.
  void tone(const Tone& tone);
  // Blocks for `loops` iterations of an empty busy loop on the speaker model.
  void busy_loop(std::int64_t loops);
  // Shows the screen now, when the front end shows this frame (does not block).
  void present(bool waiting_for_key = false);

  void set_front_end(FrontEnd* front_end) { parts_.front_end = front_end; }
  void set_progress(CourseProgress* progress) { parts_.progress = progress; }

 private:
  MachineParts parts_;
  Console* console_;
  NoProgress no_progress_;
  // Blocks for a busy loop's length. The clock counts hundredths, so what is left below one
  // is carried to the next loop: many short loops take as long together as they did.
  void busy_wait(std::int64_t microseconds);

  Video video_;
  Speaker speaker_;
  std::int64_t busy_microseconds_carried_ = 0;
};

// A complete machine for tests and tools: scripted keys on a virtual clock, output kept in
// memory, DOS files in the given folder, no front end.
struct ScriptedMachine {
  explicit ScriptedMachine(std::filesystem::path folder = std::filesystem::current_path())
      : files(std::move(folder)), machine({keys, clock, console, printer, files, nullptr}) {
    files.set_printer(&printer);
  }
  ScriptedMachine(const ScriptedMachine&) = delete;
  ScriptedMachine& operator=(const ScriptedMachine&) = delete;

  VirtualClock clock;
  ScriptedKeys keys{&clock};
  MemoryConsole console;
  MemoryPrinter printer;
  DosFiles files;
  Machine machine;
};

}  // namespace pc
