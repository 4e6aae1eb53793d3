// Fuzzes the statements of the engine: each line of the input is one statement, its first
// byte (from '0' on) choosing the statement and the form of TESTIF, the rest its text, run
// against a fixed set of numeric, array and string variables. The declarations are not
// fuzzed: they only build the set up.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "StatementLines.h"
#include "engine/Runtime.h"

namespace {

std::vector<engine::StatementEntry> fuzzed_statements() {
  std::vector<engine::StatementEntry> entries;
  for (const engine::StatementEntry& entry : engine::engine_statements()) {
    if (!entry.mnemonic.starts_with("DCL")) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<engine::StatementEntry> statements = fuzzed_statements();
  // A few dozen statements a run find as much as thousands, and much faster.
  if (size > 4096) return 0;
  pc::ScriptedMachine pc;
  engine::Runtime rt(pc.machine);
  rt.execute("DCLNUM", "-32000,32000,ITEM,X,ARR[3],N");
  rt.execute("DCLNUM", "-2147483648,2147483647,WIDE");
  rt.execute("DCLSTR", "0,EMPTY");
  rt.execute("DCLSTR", "4,S,NULL,PAIR[2]");
  rt.execute("DCLSTR", "80,TEMPAR");
  rt.execute("DCLSTR", "200,RESPAR");

  fuzz::for_each_statement_line(data, size, [&](unsigned choice, std::string_view text) {
    const engine::StatementEntry& entry = statements[choice % statements.size()];
    engine::StatementOptions options;
    options.form = static_cast<std::int16_t>(choice / statements.size() % 3);
    rt.execute(entry.mnemonic, text, options);
  });
  return 0;
}
