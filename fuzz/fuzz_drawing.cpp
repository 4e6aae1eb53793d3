// Fuzzes the drawing statements: each line of the input is one statement, its first byte (from
// '0' on) choosing SETMOD or one of the statements that draw and fill, the rest its text. The
// run starts in mode 6.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "StatementLines.h"
#include "runtime/core/Runtime.h"

namespace {

constexpr std::array<std::string_view, 9> kStatements = {
    "SETMOD", "DRLINE", "BOXCEL", "BARLIN", "RADICL", "CIRCLE", "FILLRG", "EMPTRG", "GRTEXT"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Each statement draws at most a few hundred thousand dots; a few dozen a run are plenty.
  if (size > 2048) return 0;
  pc::ScriptedMachine pc;
  runtime::Runtime rt(pc.machine);
  rt.execute("SETMOD", "6");
  fuzz::for_each_statement_line(data, size, [&](unsigned choice, std::string_view text) {
    rt.execute(kStatements[choice % kStatements.size()], text);
  });
  return 0;
}
