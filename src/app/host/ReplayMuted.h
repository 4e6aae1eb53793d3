#pragma once
#include <string_view>

#include "pc/Console.h"
#include "pc/Journal.h"
#include "pc/Printer.h"

namespace app {

// The console, silent while the journal replays: a resumed run writes nothing a second time.
class ReplayMutedConsole final : public pc::Console {
 public:
  ReplayMutedConsole(pc::Console& inner, const pc::Journal& journal)
      : inner_(inner), journal_(journal) {}
  void write(std::string_view bytes) override {
    if (!journal_.replaying()) inner_.write(bytes);
  }

 private:
  pc::Console& inner_;
  const pc::Journal& journal_;
};

// The printer, with each page marked in the journal once it is printed. A replay prints only
// the pages the journal has no mark for: those the run was stopped before it printed.
class JournaledPrinter final : public pc::Printer {
 public:
  JournaledPrinter(pc::Printer& inner, pc::Journal& journal) : inner_(inner), journal_(journal) {}
  void write(std::string_view text) override {
    if (!journal_.replays_next(pc::RecordKind::kPrinted)) inner_.write(text);
    journal_.mark(pc::RecordKind::kPrinted);
  }

 private:
  pc::Printer& inner_;
  pc::Journal& journal_;
};

}  // namespace app
