#pragma once
#include <istream>
#include <string_view>

#include "DirectiveRegistry.h"
#include "runtime/core/Records.h"

namespace stmtrun {

// Executes a script: one statement a line ("MNEMONIC text", "TESTIF form text"), directives
// (".name arguments"), blank lines and '#' comments skipped.
class ScriptRunner {
 public:
  ScriptRunner(RunContext& context, const DirectiveRegistry& directives,
               runtime::StatementOptions declarations)
      : context_(context), directives_(directives), declarations_(declarations) {}

  // Runs every line. ExitRequest passes through; a bad line throws ScriptError with its number.
  void run(std::istream& script);
  // Runs one line of the script.
  void run_line(std::string_view line);

 private:
  void run_statement(std::string_view mnemonic, std::string_view text);

  RunContext& context_;
  const DirectiveRegistry& directives_;
  runtime::StatementOptions declarations_;
};

}  // namespace stmtrun
