#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CourseLocation.h"
#include "app/HostOptions.h"
#include "frontends/text/LineKeys.h"
#include "frontends/text/TextFrontEnd.h"
#include "host/folders/UserFolders.h"
#include "host/journal/Journal.h"
#include "host/journal/JournalStore.h"
#include "host/journal/ReplayMuted.h"
#include "host/results/ResultsStore.h"
#include "pc/Machine.h"

namespace app {

// The host side of the program: the machine's parts chosen by the options, and the front end.
// The front end lives until end() or destruction, so the terminal is restored before anything
// is written to standard error. A window asked for with --display=window that cannot be
// opened throws runtime::ExitRequest (kExitNoWindow); under `auto` the terminal, or nothing,
// takes its place after a line on standard error.
class Host {
 public:
  // The machine reads the course's files from `course.folder` and writes to the user's folders.
  Host(const HostOptions& options, const CourseLocation& course, const host::UserFolders& folders);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  pc::Machine& machine() { return *machine_; }
  // The exit code when the program is to end before the course starts (the user chose to at
  // a question the host asked).
  std::optional<int> ended_early() const { return ended_early_; }
  // Notes the end of the run in the journal, with its exit code.
  void program_ended(int code);
  // Closes the front end (restoring the terminal), then writes the lines held back meanwhile.
  void end();

 private:
  // Sets up the journal of the run between the host's keys and clock and the machine: asks
  // whether to resume an unfinished test, and whether to go on when another program holds
  // the journal.
  void start_journal(const HostOptions& options, const CourseLocation& course,
                     const host::UserFolders& folders, pc::KeySource*& keys, pc::Clock*& clock);
  // Writes a line for the user on standard error; while the terminal front end draws on the
  // terminal, the line waits for end() instead of breaking into the screen. A `failed` line is
  // also written on the emulated screen there.
  void tell(const std::string& line, bool failed = false);
  // When this run cannot keep its journal or save its results, says so on the screen with
  // what follows and asks whether to go on; false when the user ends here (ended_early).
  bool go_on_unkept(const std::optional<std::string>& results_problem);

  Display display_;
  std::optional<int> ended_early_;
  std::unique_ptr<pc::Clock> clock_;
  std::unique_ptr<pc::Printer> printer_;
  std::unique_ptr<pc::DosFiles> files_;
  std::unique_ptr<pc::FrontEnd> front_end_;
  std::unique_ptr<pc::KeySource> stream_keys_;
  // --display=text reads standard input a line at a time.
  std::unique_ptr<frontends::LineKeys> line_keys_;
  std::unique_ptr<pc::Console> console_;
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<pc::Console> teletype_;
  std::vector<std::string> held_lines_;
  // The lines told while a window shows the program, for its last screen.
  std::vector<std::string> told_;
  // The keys of the front end (or standard input), not journaled: for the host's questions.
  pc::KeySource* host_keys_ = nullptr;
  // Why the journal could not be kept, when it could not.
  std::optional<std::string> journal_problem_;
  // The journal, and the outputs that print and write nothing twice when it replays.
  std::unique_ptr<host::JournalStore> journal_place_;
  std::unique_ptr<host::JournalOutput> journal_output_;
  std::unique_ptr<host::Journal> journal_;
  std::optional<host::JournaledOutputs> journaled_;
  // The front end the machine shows itself on: through the journal when there is one.
  pc::FrontEnd* machine_front_end() {
    return journaled_ ? &journaled_->front_end() : front_end_.get();
  }
  std::unique_ptr<host::ResultsStore> results_;
  std::unique_ptr<pc::CourseProgress> progress_;
  // --display=text: its front end (kept in front_end_), which also hears the course's
  // progress.
  frontends::TextFrontEnd* text_ = nullptr;
  std::unique_ptr<pc::CourseProgress> told_progress_;
};

// The front end `auto` stands for: a window when there is a display and the window module
// was built, else the terminal when standard input and output are one, else none.
Display resolve_display(Display requested);

}  // namespace app
