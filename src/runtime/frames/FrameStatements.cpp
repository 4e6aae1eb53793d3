// The statement table of the frames subsystem.
#include <array>

#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> frame_statements() {
  static constexpr std::array<StatementEntry, 1> table = {{
      {"GETFRM", run<&Runtime::getfrm>},
  }};
  return table;
}

}  // namespace runtime
