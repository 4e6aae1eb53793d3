// The statement table of the frames subsystem.
#include <array>

#include "engine/Runtime.h"

namespace engine {

std::span<const StatementEntry> frame_statements() {
  static constexpr std::array<StatementEntry, 1> table = {{
      {"GETFRM", [](Runtime& rt, const StatementOptions&) { return (rt.getfrm(), 0); }},
  }};
  return table;
}

}  // namespace engine
