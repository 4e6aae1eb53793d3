#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/journal/Journal.h"
#include "pc/FrontEnd.h"
#include "pc/Keyboard.h"

namespace app {

// A line of a screen the host shows before the course starts.
struct ScreenLine {
  int row;
  int column;
  std::uint8_t attribute;
  std::string text;
};

// The answer to a question the host asks before the course starts: one of the letters
// offered (in upper case), F10 (leave the program), or the keys ended.
struct ScreenAnswer {
  enum class Kind { kLetter, kQuit, kKeysEnded };
  Kind kind;
  char letter = 0;
};

// Shows `lines` on a text screen of its own, in the colours of the course's menus, and waits
// for one of the letters of `choices` (either case); any other key beeps.
ScreenAnswer ask_on_screen(pc::FrontEnd* front_end, pc::KeySource& keys,
                           const std::vector<ScreenLine>& lines, std::string_view choices);

// The question before the title screen when the last run left a timed test unfinished:
// when it began, the section it had reached and the time left there; R resumes, N starts
// afresh.
std::vector<ScreenLine> resume_screen(const host::TestInProgress& test);
// The question when another program holds the course's journal: C goes on without a journal,
// E ends.
std::vector<ScreenLine> in_use_screen();
// The question before the course starts when this run cannot keep its journal or save its
// results (each reason given, or nothing), with what follows: C goes on, E ends.
std::vector<ScreenLine> cannot_keep_screen(const std::optional<std::string>& journal_problem,
                                           const std::optional<std::string>& results_problem);
// The question when a finished test's results could not be saved, `why`: T tries again, C goes
// on without them (kept in the journal for the next start when `in_journal`).
std::vector<ScreenLine> save_failed_screen(const std::string& why, bool in_journal);
// A failure told at the moment it happens (a printout that failed, the journal stopped);
// ENTER goes on.
std::vector<ScreenLine> notice_screen(const std::string& line);
// The last screen of a window, which has no standard error to read: where the results and the
// printouts went, and what failed; ENTER closes it.
std::vector<ScreenLine> told_screen(const std::vector<std::string>& lines);

}  // namespace app
