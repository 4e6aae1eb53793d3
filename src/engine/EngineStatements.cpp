// The statement table of the statement engine.
#include <array>

#include "engine/Runtime.h"

namespace engine {

std::span<const StatementEntry> engine_statements() {
  static constexpr std::array<StatementEntry, 2> table = {{
      {"DCLNUM", [](Runtime& rt, const StatementOptions& o) { return (rt.dclnum(o.maxsyms), 0); }},
      {"DCLSTR",
       [](Runtime& rt, const StatementOptions& o) { return (rt.dclstr(o.maxsyms, o.strsize), 0); }},
  }};
  return table;
}

}  // namespace engine
