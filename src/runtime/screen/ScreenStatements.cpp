// The statement table of the screen subsystem.
#include "runtime/screen/ScreenStatements.h"

#include <array>

namespace runtime {

std::span<const StatementEntry> screen_statements() {
  // Static storage keeps the array alive for the returned span. Functions that return a status go
  // through input and void ones through run. A new entry needs the array size raised as well.
  static constexpr std::array<StatementEntry, 12> table = {{
      {"DSPLAY", run<dsplay>},
      {"INPRSP", input<inprsp>},
      {"GETKEY", input<getkey>},
      {"WAITKY", input<waitky>},
      {"SETMOD", run<setmod>},
      {"CLRSCR", run<clrscr>},
      {"TXTBOX", run<txtbox>},
      {"PALETT", run<palett>},
      {"DELAYS", run<delays>},
      {"PRTSCR", run<prtscr>},
      {"GETTIM", run<gettim>},
      {"DIFTIM", run<diftim>},
  }};
  return table;
}

}  // namespace runtime
