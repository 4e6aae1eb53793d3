#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "pc/Clock.h"

namespace app {

enum class Display { kAuto, kWindow, kTerminal, kNone };

// What the host gives the emulated PC: the options before the course name.
struct HostOptions {
  Display display = Display::kAuto;
  std::optional<std::filesystem::path> snapshots;
  std::vector<std::pair<char, std::filesystem::path>> drives;
  // A file to append printouts to, or "|COMMAND" to pipe each page to a command.
  std::string printer = "PRINTOUT.TXT";
  bool virtual_clock = false;
  pc::LocalTime clock_start{1987, 1, 5, 13, 5, 9, 30};
  // The first word after the options (empty when there is none); the rest is ignored.
  std::string course_name;
};

// Parses the command line. Gives the options, or an exit code after --help, --version or an
// error (the text to print comes with it: for standard output with code 0, else standard error).
struct ParseExit {
  int code;
  std::string text;
};
std::variant<HostOptions, ParseExit> parse_host_options(int argc, const char* const* argv);

}  // namespace app
