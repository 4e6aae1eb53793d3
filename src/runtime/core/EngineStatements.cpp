// The statement table of the statement engine.
#include <array>

#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> engine_statements() {
  static constexpr std::array<StatementEntry, 12> table = {{
      {"DCLNUM", [](Runtime& rt, const StatementOptions& o) { return (rt.dclnum(o.maxsyms), 0); }},
      {"DCLSTR",
       [](Runtime& rt, const StatementOptions& o) { return (rt.dclstr(o.maxsyms, o.strsize), 0); }},
      {"COMPUT", run<&Runtime::comput>},
      {"SETNUM", run<&Runtime::setnum>},
      {"INCNUM", run<&Runtime::incnum>},
      {"DECNUM", run<&Runtime::decnum>},
      {"NUMSTR", run<&Runtime::numstr>},
      {"STRNUM", run<&Runtime::strnum>},
      {"TESTIF",
       [](Runtime& rt, const StatementOptions& o) -> std::int32_t {
         return rt.test_condition(o.form);
       }},
      {"SETSTR", run<&Runtime::setstr>},
      {"SUBSTR", run<&Runtime::substr>},
      {"PUTSTR", run<&Runtime::putstr>},
  }};
  return table;
}

}  // namespace runtime
