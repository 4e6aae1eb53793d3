#include "app/StartScreens.h"

#include <cstdio>

#include "pc/Clock.h"
#include "pc/ScanCodes.h"
#include "pc/Speaker.h"
#include "pc/Video.h"

namespace app {
namespace {

// The course's colours: titles bright red, text brown, choices yellow, prompts grey.
constexpr std::uint8_t kTitle = 12;
constexpr std::uint8_t kText = 6;
constexpr std::uint8_t kChoice = 14;
constexpr std::uint8_t kPrompt = 7;
constexpr pc::Tone kErrorBeep{50, 1000};

std::string when(const pc::LocalTime& t) {
  char text[96];
  std::snprintf(text,
                sizeof text,
                "%s %d, %d at %02d:%02d",
                std::string(pc::month_name(t.month)).c_str(),
                t.day,
                t.year,
                t.hour,
                t.minute);
  return text;
}

std::string minutes_and_seconds(std::int64_t hundredths) {
  const std::int64_t seconds = hundredths / 100;
  char text[64];
  std::snprintf(text,
                sizeof text,
                "%lld minute%s %lld second%s",
                static_cast<long long>(seconds / 60),
                seconds / 60 == 1 ? "" : "s",
                static_cast<long long>(seconds % 60),
                seconds % 60 == 1 ? "" : "s");
  return text;
}

// `text` in lines of at most kTextWidth characters from `row` on, broken at spaces; gives the
// row after the last.
constexpr std::size_t kTextWidth = 70;
int add_wrapped(std::vector<ScreenLine>& lines, int row, int column, std::uint8_t attribute,
                std::string_view text) {
  while (!text.empty()) {
    std::size_t cut = text.size();
    if (cut > kTextWidth) {
      cut = text.rfind(' ', kTextWidth);
      if (cut == std::string_view::npos || cut == 0) cut = kTextWidth;
    }
    lines.push_back({row++, column, attribute, std::string(text.substr(0, cut))});
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return row;
}

// A line told with the program's name in front, without it.
std::string_view without_name(std::string_view line) {
  constexpr std::string_view kName = "bubblesheet: ";
  if (line.starts_with(kName)) line.remove_prefix(kName.size());
  return line;
}

// A choice: its key, and what it does beside it.
void add_choice(std::vector<ScreenLine>& lines, int row, std::string_view key,
                std::string_view text) {
  lines.push_back({row, 5, kChoice, std::string(key)});
  lines.push_back({row, 9, kText, std::string(text)});
}

}  // namespace

ScreenAnswer ask_on_screen(pc::FrontEnd* front_end, pc::KeySource& keys,
                           const std::vector<ScreenLine>& lines, std::string_view choices) {
  pc::Video video;
  video.set_mode(3);
  video.set_cursor_shape(0x20, 0);
  for (const ScreenLine& line : lines) {
    for (std::size_t i = 0; i < line.text.size() && line.column + static_cast<int>(i) < 80; ++i) {
      video.set_cursor(static_cast<std::uint8_t>(line.row),
                       static_cast<std::uint8_t>(line.column + static_cast<int>(i)));
      video.write_cell(static_cast<std::uint8_t>(line.text[i]), line.attribute, 1);
    }
  }
  for (;;) {
    if (front_end != nullptr) front_end->present(video, true);
    const auto code = keys.read();
    if (!code) return {ScreenAnswer::Kind::kKeysEnded};
    if (*code == 0) {
      const auto scan = keys.read();
      if (!scan) return {ScreenAnswer::Kind::kKeysEnded};
      if (*scan == pc::scan_code::kF10) return {ScreenAnswer::Kind::kQuit};
    } else {
      const auto letter =
          static_cast<char>(*code >= 'a' && *code <= 'z' ? *code - ('a' - 'A') : *code);
      if (letter != '\0' && choices.find(letter) != std::string_view::npos)
        return {ScreenAnswer::Kind::kLetter, letter};
    }
    if (front_end != nullptr) front_end->sound(kErrorBeep);
  }
}

std::vector<ScreenLine> resume_screen(const host::TestInProgress& test) {
  std::vector<ScreenLine> lines{
      {1, 27, kTitle, "An unfinished timed test"},
      {4, 5, kText, "The last time this course ran, it stopped during a timed test."},
      {5, 5, kText, "It can go on from where it stopped, as if it had never stopped."},
  };
  lines.push_back({7, 5, kText, "Started:"});
  lines.push_back(
      {7, 20, kPrompt, test.started ? when(pc::from_hundredths(*test.started)) : "(not known)"});
  lines.push_back({9, 5, kText, "Reached:"});
  if (test.finished && !test.saved) {
    lines.push_back({9, 20, kPrompt, "its end; its results could not be saved then"});
    lines.push_back({11, 20, kPrompt, "(resuming saves them)"});
  } else if (test.finished) {
    lines.push_back({9, 20, kPrompt, "its scores and explanations (its results are saved)"});
  } else if (test.section && test.in_break) {
    lines.push_back({9, 20, kPrompt, "the break after Section " + test.section->name});
  } else if (test.section) {
    lines.push_back({9, 20, kPrompt, "Section " + test.section->name});
    lines.push_back({11, 5, kText, "Time left:"});
    lines.push_back(
        {11, 20, kPrompt, minutes_and_seconds(test.left_hundredths) + " in that section"});
  } else {
    lines.push_back({9, 20, kPrompt, "the start of section I"});
  }
  add_choice(lines, 15, "R", "Resume the test where it stopped, with its clock as it was.");
  add_choice(lines,
             17,
             "N",
             test.saved      ? "Start afresh; the test's saved results stay saved."
             : test.finished ? "Start afresh; the test's results are given up."
                             : "Start afresh; the unfinished test is given up.");
  lines.push_back({21, 5, kPrompt, "Press R or N."});
  return lines;
}

std::vector<ScreenLine> in_use_screen() {
  return {
      {1, 29, kTitle, "This course is in use"},
      {4, 5, kText, "Another bubblesheet is running this course, perhaps with a test in"},
      {5, 5, kText, "progress. Only one of them can keep the course's journal."},
      {9, 5, kChoice, "C"},
      {9, 9, kText, "Continue without a journal: this run cannot be resumed if it stops."},
      {11, 5, kChoice, "E"},
      {11, 9, kText, "End here."},
      {21, 5, kPrompt, "Press C or E."},
  };
}

std::vector<ScreenLine> cannot_keep_screen(const std::optional<std::string>& journal_problem,
                                           const std::optional<std::string>& results_problem) {
  std::vector<ScreenLine> lines{{1, 24, kTitle, "Your work cannot be kept safely"}};
  int row = 4;
  if (journal_problem) {
    lines.push_back({row++, 5, kText, "The journal of this run cannot be kept:"});
    row = add_wrapped(lines, row, 7, kPrompt, without_name(*journal_problem));
    lines.push_back({row++, 5, kText, "An interrupted test cannot be resumed."});
    ++row;
  }
  if (results_problem) {
    lines.push_back({row++, 5, kText, "The results of a test cannot be saved:"});
    row = add_wrapped(lines, row, 7, kPrompt, without_name(*results_problem));
    lines.push_back({row++, 5, kText, "Results will not be kept."});
  }
  add_choice(lines, 17, "C", "Continue all the same.");
  add_choice(lines, 19, "E", "End here, to make room or choose other folders first.");
  lines.push_back({21, 5, kPrompt, "Press C or E."});
  return lines;
}

std::vector<ScreenLine> save_failed_screen(const std::string& why, bool in_journal) {
  std::vector<ScreenLine> lines{{1, 24, kTitle, "Your results could not be saved"}};
  const int row = add_wrapped(lines, 4, 5, kPrompt, without_name(why));
  add_wrapped(lines,
              row + 1,
              5,
              kText,
              in_journal ? "They are kept in the journal: the next start offers to save them again."
                         : "They are lost when the program ends unless they are saved now.");
  add_choice(lines, 15, "T", "Try again (make room or mend the folder first).");
  add_choice(lines, 17, "C", "Continue without saving them now.");
  lines.push_back({21, 5, kPrompt, "Press T or C."});
  return lines;
}

std::vector<ScreenLine> notice_screen(const std::string& line) {
  std::vector<ScreenLine> lines{{1, 27, kTitle, "Something did not work"}};
  add_wrapped(lines, 5, 5, kText, without_name(line));
  lines.push_back({21, 5, kPrompt, "Press ENTER to go on."});
  return lines;
}

std::vector<ScreenLine> told_screen(const std::vector<std::string>& told) {
  std::vector<ScreenLine> lines{{1, 30, kTitle, "Where your work went"}};
  int row = 4;
  for (const std::string& line : told) {
    if (row >= 20) break;
    row = add_wrapped(lines, row, 5, kText, without_name(line));
  }
  lines.push_back({22, 5, kPrompt, "Press ENTER to close the window."});
  return lines;
}

}  // namespace app
