#include "app/HostOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "BuildFacts.h"
#include "host/results/IsoTime.h"
#include "pc/DosFiles.h"
#include "render/ColourSets.h"
#include "runtime/core/CommandLine.h"

namespace app {
namespace {

// What --version says after the version: the licences the program and its course are shared under.
constexpr const char* kLicences =
    "The program, its tools and tests: MIT licence.\n"
    "The bundled course and practice book: Creative Commons Attribution 4.0 (CC BY 4.0).\n"
    "The 8x8 character set: Creative Commons Attribution-ShareAlike 4.0 (CC BY-SA 4.0).\n"
    "See the file LICENSE (installed as share/doc/bubblesheet/copyright).\n";

// The virtual clock starts at a time of the DOS calendar, which the PC's clock keeps to 2099.
std::optional<pc::LocalTime> parse_start_time(const std::string& text) {
  const auto time = host::parse_iso_time(text);
  if (!time || time->year > 2099) return std::nullopt;
  return time;
}

// The help's usage line names the course, which the options' parser does not see.
class UsageFormatter final : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override {
    return std::string(
               "Usage: bubblesheet [OPTIONS] [COURSE]\n"
               "Without COURSE, runs the bundled course ") +
           build_facts::kCourseName +
           ". With it, runs the course of that name\n"
           "(COURSE.CFG, COURSE.FRM, COURSE.IND and its pictures) from the working folder, or\n"
           "from the folder --course-dir names.\n";
  }
};

// A course named with a folder (./VUR4, /srv/courses/VUR4) is read from that folder, as with
// --course-dir; a DOS device name is no course.
std::variant<HostOptions, ParseExit> with_course_path(HostOptions options) {
  const std::filesystem::path named(options.course_name);
  if (options.course_name.find('/') != std::string::npos) {
    if (options.course_dir) {
      return ParseExit{2,
                       "bubblesheet: name the course either with a folder or with --course-dir, "
                       "not both: " +
                           options.course_name + "\n"};
    }
    if (named.filename().empty()) {
      return ParseExit{2,
                       "bubblesheet: " + options.course_name + " names a folder, not a course\n"};
    }
    options.course_dir = named.parent_path().empty() ? "/" : named.parent_path();
    options.course_name = named.filename().string();
  }
  if (pc::DosFiles::is_device(options.course_name)) {
    return ParseExit{
        2,
        "bubblesheet: " + options.course_name + " is the name of a DOS device, not of a course\n"};
  }
  return options;
}

}  // namespace

std::variant<HostOptions, ParseExit> parse_host_options(int argc, const char* const* argv,
                                                        std::string_view places) {
  HostOptions options;
  CLI::App cli{"bubblesheet: a practice test on a simulated answer sheet.", "bubblesheet"};
  cli.formatter(std::make_shared<UsageFormatter>());
  cli.footer(std::string(places) +
             "Without a window or a terminal (--display=none), keys come from standard input as\n"
             "the PC's key codes: ENTER is a carriage return (\\r), a function key a zero byte\n"
             "followed by its scan code (F4: \\0 then '>', F10: \\0 then 'D').");
  // Options come before the course name; every word from the course name on is the course's.
  cli.prefix_command();
  std::string display = "auto";
  std::vector<std::string> drives;
  std::string clock = "real";
  std::string snapshots;
  std::string course_dir;
  cli.add_option("--display",
                 display,
                 "auto (the default), window, terminal, text (plain lines for a screen reader or\n"
                 "a braille display) or none")
      ->check(CLI::IsMember({"auto", "window", "terminal", "text", "none"}))
      ->option_text("MODE");
  const CLI::Option* snapshots_option =
      cli.add_option("--snapshots",
                     snapshots,
                     "write the screen as DIR/NNNN.png (and .txt in text modes) at every key wait")
          ->option_text("DIR");
  const CLI::Option* course_dir_option =
      cli.add_option("--course-dir", course_dir, "read the course named COURSE from DIR")
          ->option_text("DIR");
  // One folder for each --drive: the word after it is the course name.
  cli.add_option("--drive", drives, "map a DOS drive letter to a folder (repeatable)")
      ->option_text("X=DIR")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  const CLI::Option* printer_option =
      cli.add_option("--printer",
                     options.printer,
                     "append printouts to FILE, or pipe each page to COMMAND (by default each\n"
                     "printout is a new numbered file in the printouts folder)")
          ->option_text("FILE|'|COMMAND'");
  cli.add_option("--clock",
                 clock,
                 "real (the default), or a virtual clock that jumps over every wait, starting at\n"
                 "the given time")
      ->option_text("real|virtual[:YYYY-MM-DDTHH:MM:SS]");
  std::string extra_time;
  cli.add_option("--extra-time",
                 extra_time,
                 "extended time: each section of a timed test lasts 25, 50 or 100 percent longer\n"
                 "(37:30, 45:00 or 60:00)")
      ->check(CLI::IsMember({"25", "50", "100"}))
      ->option_text("25|50|100");
  std::vector<std::string> colour_names;
  std::string colour_help = "the colours of the terminal and the window:";
  for (const render::ColourSet& set : render::colour_sets()) {
    colour_names.emplace_back(set.name);
    colour_help += "\n  " + std::string(set.name) + ": " + std::string(set.description);
  }
  bool no_pixels = false;
  cli.add_flag("--no-pixels",
               no_pixels,
               "in the terminal, show graphics screens as characters even where the terminal\n"
               "shows pixels (kitty graphics or sixel); so does BUBBLESHEET_NO_PIXELS=1");
  cli.add_option("--colors", options.colours, colour_help)
      ->check(CLI::IsMember(colour_names))
      ->option_text("NAME");
  cli.add_option("--scale",
                 options.window_scale,
                 "open the window at N times 640 x 480, each screen dot a block of whole pixels")
      ->check(CLI::Range(1, 6))
      ->option_text("N");
  cli.add_flag("--breaks",
               options.breaks,
               "a break after each section of a timed test, not counted in any section's time;\n"
               "ENTER ends it");
  std::string state_dir;
  std::string data_dir;
  bool no_journal = false;
  bool resume = false;
  bool no_resume = false;
  std::string report;
  bool report_given_number = false;
  cli.add_option("--state-dir",
                 state_dir,
                 "keep the journals of runs in DIR (default $XDG_STATE_HOME/bubblesheet)")
      ->option_text("DIR");
  cli.add_option(
         "--data-dir", data_dir, "keep results in DIR/results (default $XDG_DATA_HOME/bubblesheet)")
      ->option_text("DIR");
  cli.add_flag("--no-journal", no_journal, "run without a journal: an interrupted test is lost");
  auto* resume_flag = cli.add_flag("--resume", resume, "resume an interrupted test without asking");
  cli.add_flag(
         "--no-resume", no_resume, "start afresh without asking, setting an interrupted test aside")
      ->excludes(resume_flag);
  cli.add_flag("--history", options.history, "print the saved attempts, newest first, and end");
  auto* report_option =
      cli.add_option("--report",
                     report,
                     "write a page of attempt N (the latest by default) to FILE.html, and end")
          ->expected(0, 1)
          ->option_text("[=N] FILE.html");
  cli.set_version_flag("--version", program_version());
  // A "--" among the options ends them, as is conventional: the words after it are the
  // course's even when they start with "-".
  int options_end = argc;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") {
      options_end = i;
      break;
    }
    if (!word.starts_with("-")) break;
    // CLI11 would read "-history" as the short flags -h -i -s ...: every option but -h has
    // two dashes.
    if (!word.starts_with("--") && word.size() > 2) {
      return ParseExit{2,
                       "bubblesheet: unknown option " + std::string(word) +
                           " (options start with two dashes; see --help)\n"};
    }
    // "--report=N" names an attempt, never the file.
    if (word.starts_with("--report=")) report_given_number = true;
    // CLI11 would take the next word as the value of "--name=".
    if (word.starts_with("--") && word.ends_with("=")) {
      return ParseExit{
          2, "bubblesheet: " + std::string(word.substr(0, word.size() - 1)) + " wants a value\n"};
    }
    // An option's value may be the next word: always for an option that needs one, and for
    // one whose value is optional unless the next word is another option.
    const CLI::Option* option = word.find('=') == std::string_view::npos
                                    ? cli.get_option_no_throw(std::string(word))
                                    : nullptr;
    if (option != nullptr && option->get_expected_max() > 0 && i + 1 < argc &&
        (option->get_expected_min() > 0 || argv[i + 1][0] != '-')) {
      ++i;
    }
  }
  const bool ended_by_dashes = options_end < argc;
  try {
    // CLI11 takes the words last first.
    std::vector<std::string> option_words(argv + 1, argv + options_end);
    std::reverse(option_words.begin(), option_words.end());
    cli.parse(option_words);
  } catch (const CLI::CallForHelp&) {
    return ParseExit{0, cli.help()};
  } catch (const CLI::CallForVersion&) {
    return ParseExit{0, program_version() + "\n" + kLicences};
  } catch (const CLI::ParseError& error) {
    return ParseExit{2, std::string("bubblesheet: ") + error.what() + "\n"};
  }
  // An option given with nothing after its = is a mistake about that option, not a request for
  // its default.
  for (const CLI::Option* option : {snapshots_option, course_dir_option, printer_option}) {
    if (option->count() > 0 && option->as<std::string>().empty()) {
      return ParseExit{2, "bubblesheet: " + option->get_name() + " wants a value\n"};
    }
  }
  if (options.printer == "|") return ParseExit{2, "bubblesheet: --printer='|' wants a command\n"};
  options.display = display == "window"     ? Display::kWindow
                    : display == "terminal" ? Display::kTerminal
                    : display == "text"     ? Display::kText
                    : display == "none"     ? Display::kNone
                                            : Display::kAuto;
  if (!snapshots.empty()) options.snapshots = snapshots;
  if (!extra_time.empty()) options.extra_time_percent = std::stoi(extra_time);
  if (!state_dir.empty()) options.state_dir = state_dir;
  if (!data_dir.empty()) options.data_dir = data_dir;
  options.journal = !no_journal;
  options.terminal_pixels = !no_pixels;
  options.resume = resume      ? ResumeAnswer::kResume
                   : no_resume ? ResumeAnswer::kAfresh
                               : ResumeAnswer::kAsk;
  for (const std::string& drive : drives) {
    if (drive.size() < 3 || drive[1] != '=' ||
        !std::isalpha(static_cast<unsigned char>(drive[0]))) {
      return ParseExit{2, "bubblesheet: --drive wants X=DIR, not " + drive + "\n"};
    }
    options.drives.emplace_back(drive[0], drive.substr(2));
  }
  if (clock != "real") {
    if (clock.rfind("virtual", 0) != 0)
      return ParseExit{2, "bubblesheet: --clock is real or virtual\n"};
    options.virtual_clock = true;
    if (clock.size() > 7) {
      const auto start = clock[7] == ':' ? parse_start_time(clock.substr(8)) : std::nullopt;
      if (!start) {
        return ParseExit{2,
                         "bubblesheet: --clock=virtual:YYYY-MM-DDTHH:MM:SS, not " + clock + "\n"};
      }
      options.clock_start = *start;
    }
  }
  // The course name is taken from the remaining words as the run time takes it from its own
  // command line.
  std::vector<std::string> rest = cli.remaining();
  if (ended_by_dashes) rest.assign(argv + options_end + 1, argv + argc);
  if (report_option->count() > 0) {
    // "--report=N FILE", "--report FILE" (the file taken as the option's value) or "--report"
    // with the file as the next word.
    std::string value = report;
    const bool numbered =
        !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
    if (report_given_number && !numbered) {
      return ParseExit{2, "bubblesheet: --report=N wants an attempt number, not " + value + "\n"};
    }
    if (numbered) {
      options.report_attempt = std::stoi(value.substr(0, 6));
      if (options.report_attempt < 1)
        return ParseExit{2, "bubblesheet: --report=N counts attempts from 1\n"};
      value.clear();
    }
    if (value.empty() && !rest.empty()) {
      value = rest.front();
      rest.erase(rest.begin());
    }
    if (value.empty()) return ParseExit{2, "bubblesheet: --report wants a FILE.html to write\n"};
    if (!rest.empty()) {
      return ParseExit{2,
                       "bubblesheet: --report writes one page, to " + value + "; " + rest.front() +
                           " is one word too many\n"};
    }
    options.report_file = value;
  }
  // A word in the place of the course name that looks like an option is a mistyped option.
  if (!ended_by_dashes && !rest.empty() && rest.front().size() > 1 && rest.front().front() == '-') {
    return ParseExit{2,
                     "bubblesheet: unknown option " + rest.front() +
                         " (options come before the course name; see --help)\n"};
  }
  if (rest.empty()) {
    if (!course_dir.empty()) {
      return ParseExit{2, "bubblesheet: --course-dir " + course_dir + " wants a course name\n"};
    }
    options.bundled_course = true;
    return options;
  }
  if (!course_dir.empty()) options.course_dir = course_dir;
  std::vector<const char*> words{"bubblesheet"};
  for (const std::string& word : rest) words.push_back(word.c_str());
  options.course_name =
      runtime::course_name_from_args(static_cast<int>(words.size()), words.data());
  return with_course_path(std::move(options));
}

}  // namespace app
