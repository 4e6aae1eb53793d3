// stmtrun: executes a script of statements on the run time and prints what it is asked to show.
#include <CLI/CLI.hpp>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "DirectiveRegistry.h"
#include "ScriptRunner.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Startup.h"

namespace {

// Colour, output to PRN, continue key Enter, alternate key Esc, highlight '^', plain key
// mode, F1 and F2 as the settings hot keys, single-line box characters, typed-ahead keys
// discarded, frames ended by '~'.
constexpr std::string_view kBuiltInSettings = "C      LPT050013027^  059   060218196191179192217N~";
// The record is padded with blanks that are easy to lose in editing. A change of length stops the
// build; two changes that cancel out do not.
static_assert(kBuiltInSettings.size() == 51);

// These codes cover failures of the tool itself. A script that ends through an ExitRequest returns
// its own code instead.
constexpr int kExitUsage = 64;
constexpr int kExitBadScript = 65;
constexpr int kExitNoFile = 66;

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  // Stream buffer iterators take raw bytes; formatted input would skip the blanks that belong to a
  // settings record.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists whatever the registry holds at the time of the call, so the directives must be added
// before the footer is built.
std::string help_footer(const stmtrun::DirectiveRegistry& directives) {
  std::string text =
      "\nScript lines: MNEMONIC TEXT, TESTIF FORM TEXT, or a directive; blank lines and lines\n"
      "starting with # are skipped. Keys come from standard input.\n\nDirectives:\n";
  for (const stmtrun::Directive& directive : directives.all()) {
    text += "  " + directive.name + " " + directive.usage + "\n";
  }
  text += "\nBuilt-in settings record (51 bytes, between the bars):\n  |";
  text += kBuiltInSettings;
  text += "|\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  stmtrun::DirectiveRegistry directives;
  stmtrun::add_all_directives(directives);

  CLI::App app{"Executes a script of run-time statements, one a line."};
  std::string cfg_path;
  std::string script_path;
  runtime::StatementOptions declarations;
  app.add_option("--cfg", cfg_path, "settings record file (the built-in record otherwise)");
  app.add_option("--maxsyms", declarations.maxsyms, "MAXSYMS passed to declarations")
      ->capture_default_str();
  app.add_option("--strsize", declarations.strsize, "STRSIZE passed to DCLSTR")
      ->capture_default_str();
  app.add_option("SCRIPT", script_path, "the script")->required();
  app.footer(help_footer(directives));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = app.exit(error);
    // exit() prints the help or the error and gives 0 for --help; every other parser code becomes
    // the one usage status.
    return code == 0 ? 0 : kExitUsage;
  }

  std::vector<std::uint8_t> record(kBuiltInSettings.begin(), kBuiltInSettings.end());
  // Binary mode keeps carriage returns, which the runner strips. The result of opening is tested
  // only after the settings file is read, so when both files are missing the settings file is the
  // one reported.
  std::ifstream script(script_path, std::ios::binary);
  try {
    if (!cfg_path.empty()) record = read_file(cfg_path);
    if (!script) throw std::runtime_error("cannot open " + script_path);
  } catch (const std::runtime_error& error) {
    std::cerr << "stmtrun: " << error.what() << "\n";
    return kExitNoFile;
  }

  // The devices are declared before the machine, and the machine before the run time. Destruction
  // goes in reverse, so each outlives what was built on it; keep this order.
  pc::VirtualClock clock;
  pc::StreamKeys keys(0);
  pc::StdoutConsole console;
  pc::MemoryPrinter printer;
  // Files of the emulated system are rooted in the current folder, whereas script_folder below
  // follows the script's own path.
  pc::DosFiles files(std::filesystem::current_path());
  files.set_printer(&printer);
  pc::Machine machine({keys, clock, console, printer, files, nullptr});
  runtime::Runtime rt(machine);
  rt.state().settings = runtime::decode_settings(record, "STMTRUN");
  runtime::bind_course_hot_keys(rt);

  std::filesystem::path script_folder = std::filesystem::path(script_path).parent_path();
  // A script given as a bare name has an empty parent path; "." names the same folder explicitly.
  if (script_folder.empty()) script_folder = ".";
  stmtrun::RunContext context{rt, machine, clock, printer, console, script_folder};
  stmtrun::ScriptRunner runner(context, directives, declarations);
  try {
    runner.run(script);
  } catch (const runtime::ExitRequest& request) {
    if (!request.message.empty()) std::cerr << request.message << "\n";
    return request.code;
  } catch (const stmtrun::ScriptError& error) {
    std::cerr << "stmtrun: " << script_path << ": " << error.what() << "\n";
    return kExitBadScript;
  }
  return 0;
}
