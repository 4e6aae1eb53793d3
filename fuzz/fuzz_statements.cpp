// Fuzzes the statements of the engine: each line of the input is one statement, its first
// byte (from '0' on) choosing the statement and the form of TESTIF, the rest its text, run
// against a fixed set of numeric, array and string variables. The declarations are not
// fuzzed: they only build the set up.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    if (line.empty()) continue;
    // Counted from '0', so that a readable seed line starts with the statement's digit.
    const auto choice = static_cast<unsigned char>(line.front() - '0');
    const engine::StatementEntry& entry = statements[choice % statements.size()];
    engine::StatementOptions options;
    options.form = static_cast<std::int16_t>(choice / statements.size() % 3);
    rt.execute(entry.mnemonic, line.substr(1), options);
  }
  return 0;
}
