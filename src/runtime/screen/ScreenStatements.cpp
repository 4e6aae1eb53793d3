// The statement table of the screen subsystem.
#include <array>

#include "runtime/core/StatementTable.h"

namespace runtime {

// Pairs each statement name with the Runtime method that carries it out. The input wrapper takes
// methods such as inprsp and getkey that return a status, and run takes those that return nothing.
std::span<const StatementEntry> screen_statements() {
  static constexpr std::array<StatementEntry, 12> table = {{
      {"DSPLAY", run<&Runtime::dsplay>},
      {"INPRSP", input<&Runtime::inprsp>},
      {"GETKEY", input<&Runtime::getkey>},
      {"WAITKY", input<&Runtime::waitky>},
      {"SETMOD", run<&Runtime::setmod>},
      {"CLRSCR", run<&Runtime::clrscr>},
      {"TXTBOX", run<&Runtime::txtbox>},
      {"PALETT", run<&Runtime::palett>},
      {"DELAYS", run<&Runtime::delays>},
      {"PRTSCR", run<&Runtime::prtscr>},
      {"GETTIM", run<&Runtime::gettim>},
      {"DIFTIM", run<&Runtime::diftim>},
  }};
  // The table is static, so the returned span stays valid after the call.
  return table;
}

}  // namespace runtime
