// The statement table of the graphics subsystem.
#include "runtime/graphics/GraphicsStatements.h"

#include <array>

namespace runtime {

std::span<const StatementEntry> graphics_statements() {
  static constexpr std::array<StatementEntry, 9> table = {{
      {"DRLINE", run<drline>},
      {"BOXCEL", run<boxcel>},
      {"BARLIN", run<barlin>},
      {"RADICL", run<radicl>},
      {"CIRCLE", run<circle>},
      {"FILLRG", run<fillrg>},
      {"EMPTRG", run<emptrg>},
      {"GRTEXT", run<grtext>},
      {"GETPIC", run<getpic>},
  }};
  return table;
}

}  // namespace runtime
