// The statement table of the statement engine.
#include "runtime/core/EngineStatements.h"

#include <array>

namespace runtime {

std::span<const StatementEntry> engine_statements() {
  static constexpr std::array<StatementEntry, 12> table = {{
      {"DCLNUM",
       [](Runtime& rt, const StatementOptions& o) { return (runtime::dclnum(rt, o.maxsyms), 0); }},
      {"DCLSTR",
       [](Runtime& rt, const StatementOptions& o) {
         return (runtime::dclstr(rt, o.maxsyms, o.strsize), 0);
       }},
      {"COMPUT", run<comput>},
      {"SETNUM", run<setnum>},
      {"INCNUM", run<incnum>},
      {"DECNUM", run<decnum>},
      {"NUMSTR", run<numstr>},
      {"STRNUM", run<strnum>},
      {"TESTIF",
       [](Runtime& rt, const StatementOptions& o) -> std::int32_t {
         return runtime::test_condition(rt, o.form);
       }},
      {"SETSTR", run<setstr>},
      {"SUBSTR", run<substr>},
      {"PUTSTR", run<putstr>},
  }};
  return table;
}

}  // namespace runtime
