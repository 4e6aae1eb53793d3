// The statement table of the frames subsystem.
#include <array>

#include "engine/StatementTable.h"

namespace engine {

std::span<const StatementEntry> frame_statements() {
  static constexpr std::array<StatementEntry, 1> table = {{
      {"GETFRM", run<&Runtime::getfrm>},
  }};
  return table;
}

}  // namespace engine
