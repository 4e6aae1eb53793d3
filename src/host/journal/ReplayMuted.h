#pragma once
#include <string_view>

#include "host/journal/Journal.h"
#include "pc/Console.h"
#include "pc/DosFiles.h"
#include "pc/FrontEnd.h"
#include "pc/Printer.h"

namespace host {

// The console, silent while the journal replays: a resumed run writes nothing a second time.
// What it writes follows from the inputs journaled so far: they are flushed first.
class ReplayMutedConsole final : public pc::Console {
 public:
  ReplayMutedConsole(pc::Console& inner, Journal& journal) : inner_(inner), journal_(journal) {}
  void write(std::string_view bytes) override {
    if (journal_.replaying()) return;
    journal_.flush();
    inner_.write(bytes);
  }

 private:
  pc::Console& inner_;
  Journal& journal_;
};

// The front end, with the journal flushed before each frame is shown and each tone sounded:
// nobody sees or hears the effect of an input that is not on disk. A frame that nobody sees
// (headless without snapshots; a terminal with keys typed ahead) is not presented, so it costs
// no flush: a paste is journaled in large writes.
class JournaledFrontEnd final : public pc::FrontEnd {
 public:
  JournaledFrontEnd(pc::FrontEnd& inner, Journal& journal) : inner_(inner), journal_(journal) {}
  bool shows(bool waiting_for_key) override { return inner_.shows(waiting_for_key); }
  void present(const pc::Video& video, bool waiting_for_key) override {
    journal_.flush();
    inner_.present(video, waiting_for_key);
  }
  void sound(const pc::Tone& tone) override {
    journal_.flush();
    inner_.sound(tone);
  }

 private:
  pc::FrontEnd& inner_;
  Journal& journal_;
};

// The printer, with each page marked in the journal once it is printed. A replay prints only
// the pages the journal has no mark for: those the run was stopped before it printed.
class JournaledPrinter final : public pc::Printer {
 public:
  JournaledPrinter(pc::Printer& inner, Journal& journal) : inner_(inner), journal_(journal) {}
  void write(std::string_view text) override {
    if (!journal_.replays_next(RecordKind::kPrinted)) {
      journal_.flush();
      inner_.write(text);
    }
    journal_.mark(RecordKind::kPrinted);
  }

 private:
  pc::Printer& inner_;
  Journal& journal_;
};

// The machine's outputs as a journaled run sees them: the three wrappers above, with the
// machine's files printing through the journaled printer and flushing the journal before any
// file is written.
class JournaledOutputs {
 public:
  JournaledOutputs(pc::Printer& printer, pc::Console& console, pc::FrontEnd& front_end,
                   pc::DosFiles& files, Journal& journal)
      : printer_(printer, journal), console_(console, journal), front_end_(front_end, journal) {
    files.set_printer(&printer_);
    files.set_before_write([&journal] { journal.flush(); });
  }
  JournaledOutputs(const JournaledOutputs&) = delete;
  JournaledOutputs& operator=(const JournaledOutputs&) = delete;

  pc::Printer& printer() { return printer_; }
  pc::Console& console() { return console_; }
  pc::FrontEnd& front_end() { return front_end_; }

 private:
  JournaledPrinter printer_;
  ReplayMutedConsole console_;
  JournaledFrontEnd front_end_;
};

}  // namespace host
