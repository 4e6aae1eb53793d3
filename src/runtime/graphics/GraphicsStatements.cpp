// The statement table of the graphics subsystem.
#include <array>

#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> graphics_statements() {
  static constexpr std::array<StatementEntry, 9> table = {{
      {"DRLINE", run<&Runtime::drline>},
      {"BOXCEL", run<&Runtime::boxcel>},
      {"BARLIN", run<&Runtime::barlin>},
      {"RADICL", run<&Runtime::radicl>},
      {"CIRCLE", run<&Runtime::circle>},
      {"FILLRG", run<&Runtime::fillrg>},
      {"EMPTRG", run<&Runtime::emptrg>},
      {"GRTEXT", run<&Runtime::grtext>},
      {"GETPIC", run<&Runtime::getpic>},
  }};
  return table;
}

}  // namespace runtime
