// The statement table of the frames subsystem.
#include "runtime/frames/FrameStatements.h"

#include <array>

namespace runtime {

std::span<const StatementEntry> frame_statements() {
  static constexpr std::array<StatementEntry, 1> table = {{
      {"GETFRM", run<getfrm>},
  }};
  return table;
}

}  // namespace runtime
