// Fuzzes the statements of the engine: each line of the input is one statement, its first
// byte (from '0' on) choosing the statement and the form of TESTIF, the rest its text, run
// against a set of numeric, array and string variables. Fuzzed declarations add to that set
// within the course's limits.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "StatementLines.h"
#include "runtime/core/EngineStatements.h"

namespace {

// The declarations last, so that the digits 0 to 9 of a seed line name the other statements
// and ':' and ';' the declarations.
std::vector<runtime::StatementEntry> fuzzed_statements() {
  std::vector<runtime::StatementEntry> entries;
  std::vector<runtime::StatementEntry> declarations;
  for (const runtime::StatementEntry& entry : runtime::engine_statements()) {
    (entry.mnemonic.starts_with("DCL") ? declarations : entries).push_back(entry);
  }
  entries.insert(entries.end(), declarations.begin(), declarations.end());
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<runtime::StatementEntry> statements = fuzzed_statements();
  // A few dozen statements a run find as much as thousands, and much faster.
  if (size > 4096) return 0;
  pc::ScriptedMachine pc;
  runtime::Runtime rt(pc.machine);
  rt.execute("DCLNUM", "-32000,32000,ITEM,X,ARR[3],N");
  rt.execute("DCLNUM", "-2147483648,2147483647,WIDE");
  rt.execute("DCLSTR", "0,EMPTY");
  rt.execute("DCLSTR", "4,S,NULL,PAIR[2]");
  rt.execute("DCLSTR", "80,TEMPAR");
  rt.execute("DCLSTR", "200,RESPAR");

  fuzz::for_each_statement_line(data, size, [&](unsigned choice, std::string_view text) {
    const runtime::StatementEntry& entry = statements[choice % statements.size()];
    runtime::StatementOptions options;
    options.form = static_cast<std::int16_t>(choice / statements.size() % 3);
    rt.execute(entry.mnemonic, text, options);
    // The diagnostics are not looked at; dropping them keeps a run's memory small.
    pc.console.take();
  });
  return 0;
}
