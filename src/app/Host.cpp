#include "app/Host.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/ExitCodes.h"
#include "app/StartScreens.h"
#include "app/WindowLoader.h"
#include "frontends/headless/HeadlessFrontEnd.h"
#include "frontends/headless/WithSnapshots.h"
#include "host/folders/UserFolders.h"
#include "host/journal/CrashingOutput.h"
#include "host/journal/JournalPlace.h"
#include "host/printers/FilePrinter.h"
#include "host/printers/PipePrinter.h"
#include "host/printers/PrintoutFolder.h"
#include "host/results/HostProgress.h"
#include "host/results/ResultsFolder.h"
#include "render/ColourSets.h"
#ifdef BUBBLESHEET_HAVE_TERMINAL
#include "frontends/terminal/TerminalFrontEnd.h"
#endif

namespace app {
namespace {

#ifdef BUBBLESHEET_HAVE_WINDOW
bool have_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}
#endif

// What `auto` shows when there is no window.
Display without_window() {
#ifdef BUBBLESHEET_HAVE_TERMINAL
  if (isatty(0) && isatty(1)) return Display::kTerminal;
#endif
  return Display::kNone;
}

// The crash tests' place to crash: BUBBLESHEET_CRASH_AT_JOURNAL_FLUSH=N ends the program at the
// journal's N-th flush of records (see host::CrashingOutput). Nothing when it is not a number.
std::optional<std::uint64_t> journal_crash_point() {
  const char* text = std::getenv("BUBBLESHEET_CRASH_AT_JOURNAL_FLUSH");
  if (text == nullptr || *text == '\0') return std::nullopt;
  std::uint64_t at = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, at);
  if (error != std::errc() || stop != end || at == 0) return std::nullopt;
  return at;
}

// The colour set the options name; the standard one for a name that is none.
const render::ColourSet& colour_set_of(const HostOptions& options) {
  const render::ColourSet* set = render::find_colour_set(options.colours);
  return set != nullptr ? *set : render::colour_sets().front();
}

}  // namespace

Display resolve_display(Display requested) {
  if (requested != Display::kAuto) return requested;
#ifdef BUBBLESHEET_HAVE_WINDOW
  if (have_display()) return Display::kWindow;
#endif
  return without_window();
}

Host::Host(const HostOptions& options, const CourseLocation& course,
           const host::UserFolders& folders)
    : display_(resolve_display(options.display)) {
  if (options.virtual_clock) {
    clock_ = std::make_unique<pc::VirtualClock>(options.clock_start);
  } else {
    clock_ = std::make_unique<pc::RealClock>();
  }
  const auto tell_printout = [this](const std::string& line, bool failed) { tell(line, failed); };
  if (options.printer.empty()) {
    printer_ = std::make_unique<host::PrintoutFolder>(folders.printouts(), tell_printout);
  } else if (options.printer.front() == '|') {
    printer_ = std::make_unique<host::PipePrinter>(options.printer.substr(1), tell_printout);
  } else {
    printer_ = std::make_unique<host::FilePrinter>(options.printer, tell_printout);
  }
  files_ = std::make_unique<pc::DosFiles>(course.folder);
  if (course.output_folder != course.folder) {
    // The output file is opened at start-up; a folder that cannot be made leaves it unopened,
    // which the course takes in its stride.
    (void)host::make_private_folder(course.output_folder);
    files_->set_output_folder(course.output_folder);
  }
  for (const auto& [letter, folder] : options.drives) files_->map_drive(letter, folder);
  files_->set_printer(printer_.get());

  pc::KeySource* keys = nullptr;
  bool draws_on_stdout = false;
  if (display_ == Display::kWindow) {
    frontends::WindowOpening opening =
        open_window({colour_set_of(options).colours, options.window_scale});
    if (opening.window != nullptr) {
      keys = opening.window.get();
      front_end_ = std::move(opening.window);
    } else if (options.display == Display::kWindow) {
      throw runtime::ExitRequest{kExitNoWindow, "bubblesheet: " + opening.reason};
    } else {
      display_ = without_window();
      std::cerr << "bubblesheet: " << opening.reason << "; "
                << (display_ == Display::kTerminal ? "using the terminal" : "showing nothing")
                << '\n';
    }
  }
#ifdef BUBBLESHEET_HAVE_TERMINAL
  if (display_ == Display::kTerminal) {
    const render::ColourSet& colours = colour_set_of(options);
    const char* no_pixels = std::getenv("BUBBLESHEET_NO_PIXELS");
    auto terminal = std::make_unique<frontends::TerminalFrontEnd>(
        &colours == &render::colour_sets().front() ? nullptr : &colours.colours,
        options.terminal_pixels && (no_pixels == nullptr || *no_pixels == '\0'));
    if (terminal->ok()) {
      keys = terminal.get();
      draws_on_stdout = isatty(1) != 0;
      if (terminal->colours_kept()) {
        held_lines_.push_back(
            "bubblesheet: this terminal shows fewer than 256 colours; it keeps its own colours, "
            "not those of --colors");
      }
      front_end_ = std::move(terminal);
    } else if (options.display == Display::kTerminal) {
      throw runtime::ExitRequest{kExitNoTerminal,
                                 "bubblesheet: no terminal: " + terminal->failure()};
    } else {
      std::cerr << "bubblesheet: no terminal: " << terminal->failure()
                << (isatty(0) != 0 ? "\n" : "; showing nothing\n");
    }
  }
#endif
  if (display_ == Display::kText) {
    auto text = std::make_unique<frontends::TextFrontEnd>(std::cout);
    text_ = text.get();
    front_end_ = std::move(text);
    stream_keys_ = std::make_unique<pc::StreamKeys>(0);
    line_keys_ = std::make_unique<frontends::LineKeys>(*stream_keys_);
    keys = line_keys_.get();
  }
  // Keys typed at a terminal that nothing shows would be read blind, as a byte stream.
  if (front_end_ == nullptr && options.display == Display::kAuto && isatty(0) != 0) {
    throw runtime::ExitRequest{
        kExitNoTerminal,
        "bubblesheet: nothing here can show the program: set TERM to this terminal's type, or "
        "give the keys through a pipe (--display=none)"};
  }
  // Snapshots are written whatever shows the program; with nothing to show it, they are all.
  if (front_end_ == nullptr || options.snapshots) {
    frontends::HeadlessFrontEnd snapshots(options.snapshots,
                                          [this](const std::string& line) { tell(line, true); });
    if (snapshots.failure()) {
      throw runtime::ExitRequest{kExitBadOption, "bubblesheet: " + *snapshots.failure()};
    }
    if (front_end_ == nullptr) {
      display_ = Display::kNone;
      front_end_ = std::make_unique<frontends::HeadlessFrontEnd>(std::move(snapshots));
    } else {
      front_end_ =
          std::make_unique<frontends::WithSnapshots>(std::move(front_end_), std::move(snapshots));
    }
  }
  if (keys == nullptr) {
    stream_keys_ = std::make_unique<pc::StreamKeys>(0);
    keys = stream_keys_.get();
  }
  console_ = std::make_unique<pc::StdoutConsole>();
  host_keys_ = keys;
  pc::Clock* clock = clock_.get();
  pc::Printer* printer = printer_.get();
  pc::Console* console = console_.get();
  results_ = std::make_unique<host::ResultsFolder>(folders.results());
  const std::optional<std::string> results_problem = results_->cannot_save();
  if (results_problem) tell("bubblesheet: results will not be kept: " + *results_problem);
  if (options.journal) {
    start_journal(options, course, folders, keys, clock);
    if (ended_early_) return;
  }
  if (!go_on_unkept(results_problem)) return;
  if (journal_) {
    journal_->on_stopped([this](const std::string& why) {
      tell("bubblesheet: the journal stopped: " + why + "; an interrupted test cannot be resumed",
           true);
    });
  }
  if (journal_) {
    journaled_.emplace(*printer_, *console_, *front_end_, *files_, *journal_);
    printer = &journaled_->printer();
    console = &journaled_->console();
  }
  host::HostProgress::AskRetry ask_retry;
  if (display_ != Display::kNone) {
    ask_retry = [this](const std::string& why) {
      const bool in_journal = journal_ && !journal_output_->failure();
      const ScreenAnswer answer =
          ask_on_screen(front_end_.get(), *host_keys_, save_failed_screen(why, in_journal), "TC");
      return answer.kind == ScreenAnswer::Kind::kLetter && answer.letter == 'T';
    };
  }
  progress_ = std::make_unique<host::HostProgress>(
      *clock,
      journal_.get(),
      *results_,
      // A failed save is shown on the screen by the question whether to try again.
      [this](const std::string& line, bool) { tell(line); },
      std::move(ask_retry),
      host::TestTerms{options.extra_time_percent, options.breaks});
  pc::CourseProgress* progress = progress_.get();
  if (text_ != nullptr) {
    told_progress_ = std::make_unique<pc::BothProgress>(*progress_, *text_);
    progress = told_progress_.get();
  }
  machine_ = std::make_unique<pc::Machine>(
      pc::MachineParts{*keys, *clock, *console, *printer, *files_, machine_front_end(), progress});
  if (journal_ && journal_->replaying()) {
    // Nothing is shown or sounded until the replay has caught up; then the screen as it is.
    machine_->set_front_end(nullptr);
    if (text_ != nullptr) text_->set_quiet(true);
    journal_->on_live([this](bool for_key) {
      if (text_ != nullptr) text_->set_quiet(false);
      machine_->set_front_end(machine_front_end());
      machine_->present(for_key);
      if (journal_->diverged())
        tell("bubblesheet: the resumed run stopped replaying early: " + *journal_->diverged());
    });
  }
  // Diagnostics go onto the emulated screen when standard output is the terminal drawn on.
  if (draws_on_stdout) {
    teletype_ = std::make_unique<pc::TeletypeConsole>(machine_->video());
    machine_->set_console(*teletype_);
  }
}

void Host::start_journal(const HostOptions& options, const CourseLocation& location,
                         const host::UserFolders& folders, pc::KeySource*& keys,
                         pc::Clock*& clock) {
  const auto course = host::identify_course(*files_, location.name);
  if (!course) return;
  journal_place_ =
      std::make_unique<host::JournalPlace>(folders.state(), *course, program_version());
  std::string reason;
  switch (journal_place_->lock(reason)) {
    case host::JournalStore::Lock::kTaken:
      break;
    case host::JournalStore::Lock::kHeldElsewhere: {
      const ScreenAnswer answer = ask_on_screen(front_end_.get(), *keys, in_use_screen(), "CE");
      if (line_keys_) line_keys_->forget_rest_of_line();
      if (answer.kind == ScreenAnswer::Kind::kLetter && answer.letter == 'C') {
        tell("bubblesheet: this run kept no journal: the course was in use elsewhere");
        journal_place_.reset();
        return;
      }
      ended_early_ = answer.kind == ScreenAnswer::Kind::kKeysEnded ? runtime::kExitKeysEnded : 0;
      return;
    }
    case host::JournalStore::Lock::kFailed:
      tell("bubblesheet: this run kept no journal: " + reason);
      journal_problem_ = reason;
      journal_place_.reset();
      return;
  }
  std::vector<std::string> notices;
  host::EarlierRun earlier = journal_place_->examine(notices);
  for (const std::string& notice : notices) tell("bubblesheet: " + notice);
  bool resume = false;
  if (earlier.test) {
    switch (options.resume) {
      case ResumeAnswer::kResume:
        resume = true;
        break;
      case ResumeAnswer::kAfresh:
        break;
      case ResumeAnswer::kAsk: {
        const ScreenAnswer answer =
            ask_on_screen(front_end_.get(), *keys, resume_screen(*earlier.test), "RN");
        if (line_keys_) line_keys_->forget_rest_of_line();
        if (answer.kind != ScreenAnswer::Kind::kLetter) {
          // Leaving at the question keeps the unfinished test for the next start.
          ended_early_ = answer.kind == ScreenAnswer::Kind::kQuit ? 0 : runtime::kExitKeysEnded;
          return;
        }
        resume = answer.letter == 'R';
        break;
      }
    }
  }
  journal_output_ = journal_place_->start(resume ? &earlier : nullptr, reason);
  if (!journal_output_) {
    tell("bubblesheet: this run kept no journal: " + reason);
    journal_problem_ = reason;
    return;
  }
  if (const auto at = journal_crash_point()) {
    journal_output_ = std::make_unique<host::CrashingOutput>(std::move(journal_output_), *at);
  }
  journal_ = std::make_unique<host::Journal>(
      *keys,
      *clock,
      *journal_output_,
      resume ? std::move(earlier.records) : std::vector<host::JournalRecord>{});
  keys = &journal_->keys();
  clock = &journal_->clock();
}

void Host::program_ended(int code) {
  if (journal_ && !journal_->replaying()) journal_->mark(host::RecordKind::kProgramEnded, code);
}

bool Host::go_on_unkept(const std::optional<std::string>& results_problem) {
  if ((!journal_problem_ && !results_problem) || display_ == Display::kNone) return true;
  const ScreenAnswer answer = ask_on_screen(
      front_end_.get(), *host_keys_, cannot_keep_screen(journal_problem_, results_problem), "CE");
  told_.clear();  // the user has just read it
  if (answer.kind == ScreenAnswer::Kind::kLetter && answer.letter == 'C') return true;
  ended_early_ = answer.kind == ScreenAnswer::Kind::kKeysEnded ? runtime::kExitKeysEnded : 0;
  return false;
}

void Host::end() {
  if (machine_) machine_->set_front_end(nullptr);
  // A window has no standard error to read: its last screen says what was told.
  if (display_ == Display::kWindow && front_end_ && host_keys_ != nullptr && !told_.empty())
    (void)ask_on_screen(front_end_.get(), *host_keys_, told_screen(told_), "\r");
  told_.clear();
  front_end_.reset();
  if (journal_) journal_->flush();
  for (const std::string& line : held_lines_) std::cerr << line << '\n';
  held_lines_.clear();
}

void Host::tell(const std::string& line, bool failed) {
  // A failure is told on the screen at once, where it cannot be missed: a notice taken with
  // ENTER, as the PC stopped to say its printer was not ready.
  if (failed && display_ != Display::kNone && front_end_ != nullptr && host_keys_ != nullptr)
    (void)ask_on_screen(front_end_.get(), *host_keys_, notice_screen(line), "\r");
  if (!failed && display_ == Display::kWindow && front_end_ != nullptr) told_.push_back(line);
  if (front_end_ != nullptr && display_ == Display::kTerminal && isatty(2)) {
    held_lines_.push_back(line);
  } else {
    std::cerr << line << '\n';
  }
}

Host::~Host() { end(); }

}  // namespace app
