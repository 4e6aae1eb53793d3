#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/ProgramVersion.h"
#include "pc/Clock.h"

namespace app {

enum class Display { kAuto, kWindow, kTerminal, kText, kNone };
enum class ResumeAnswer { kAsk, kResume, kAfresh };

// What the host gives the emulated PC: the options before the course name.
struct HostOptions {
  Display display = Display::kAuto;
  std::optional<std::filesystem::path> snapshots;
  std::vector<std::pair<char, std::filesystem::path>> drives;
  // A file to append printouts to, or "|COMMAND" to pipe each page to a command; empty for
  // the numbered files of the user's printouts folder.
  std::string printer;
  bool virtual_clock = false;
  // --extra-time: each section of a timed test lasts this much longer, in percent (0: 30:00).
  int extra_time_percent = 0;
  // --breaks: a break after each section of a timed test but the last.
  bool breaks = false;
  // --colors: the name of a colour set of render::colour_sets().
  std::string colours = "standard";
  // --no-pixels (or BUBBLESHEET_NO_PIXELS set): the terminal shows graphics screens as
  // characters without asking whether it shows pixels.
  bool terminal_pixels = true;
  // --scale: the window's first size, a multiple of 640 x 480 (0: the usual size).
  int window_scale = 0;
  pc::LocalTime clock_start{1987, 1, 5, 13, 5, 9, 30};
  // The folders for journals and for results; nothing: the user's XDG folders.
  std::optional<std::filesystem::path> state_dir;
  std::optional<std::filesystem::path> data_dir;
  // Whether the run keeps a journal, and the answer given in advance to the resume question.
  bool journal = true;
  ResumeAnswer resume = ResumeAnswer::kAsk;
  // --history: print the saved attempts instead of running the course.
  bool history = false;
  // --report[=N] FILE: write the page of attempt N (0: the latest) instead of running the course.
  std::optional<std::filesystem::path> report_file;
  int report_attempt = 0;
  // The first word after the options; the rest is ignored.
  std::string course_name;
  // No word after the options: the bundled course runs.
  bool bundled_course = false;
  // The folder the named course is read from, instead of the working folder.
  std::optional<std::filesystem::path> course_dir;
};

// Parses the command line. Gives the options, or an exit code after --help, --version or an
// error (the text to print comes with it: for standard output with code 0, else standard error).
struct ParseExit {
  int code;
  std::string text;
};
// `places` is added to the help: where the bundled course, printouts and output files are.
std::variant<HostOptions, ParseExit> parse_host_options(int argc, const char* const* argv,
                                                        std::string_view places = {});

}  // namespace app
