#include "ScriptRunner.h"

#include <string>

#include "runtime/core/Runtime.h"

namespace stmtrun {
namespace {

// The statements that read keys; their status is printed when they end.
bool is_input_statement(std::string_view mnemonic) {
  return mnemonic == "INPRSP" || mnemonic == "GETKEY" || mnemonic == "WAITKY";
}

// Splits "WORD rest" at its first blank; the rest keeps everything after that one blank.
std::pair<std::string_view, std::string_view> first_word(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

}  // namespace

void ScriptRunner::run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run_line(line);
    } catch (const ScriptError& error) {
      throw ScriptError("line " + std::to_string(number) + ": " + error.what());
    }
  }
}

void ScriptRunner::run_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return;
  const auto [word, rest] = first_word(line);
  if (word.empty()) throw ScriptError("a line must begin with a mnemonic or a directive");
  if (word.front() == '.') {
    const Directive* directive = directives_.find(word);
    if (directive == nullptr) throw ScriptError("unknown directive " + std::string(word));
    directive->run(context_, rest);
    return;
  }
  run_statement(word, rest);
}

void ScriptRunner::run_statement(std::string_view mnemonic, std::string_view text) {
  runtime::StatementOptions options = declarations_;
  if (mnemonic == "TESTIF") {
    const auto [form, condition] = first_word(text);
    options.form = static_cast<std::int16_t>(parse_integer(form));
    text = condition;
  }
  const std::optional<std::int32_t> result = context_.rt.execute(mnemonic, text, options);
  if (!result) throw ScriptError("unknown statement " + std::string(mnemonic));
  if (mnemonic == "TESTIF") {
    context_.out.write("TESTIF=" + std::to_string(*result) + "\n");
  } else if (is_input_statement(mnemonic)) {
    context_.out.write("status=" + std::to_string(*result) + "\n");
  }
}

}  // namespace stmtrun
