/*
 * Puts answer sheet events into sentences and remembers enough to repeat the position later.
 * section_started resets the memory, told() updates it with each question, answer and minute
 * count, and where() builds its summary from it without changing it. The helpers hold the wording
 * that told() and where() share.
 */
#include "frontends/text/SheetWords.h"

namespace frontends {
namespace {

std::string minutes_left(int minutes) {
  if (minutes <= 0) return "Time is up.";
  return std::to_string(minutes) + (minutes == 1 ? " minute left." : " minutes left.");
}

std::string question(const pc::SheetEvent& event) {
  const std::string number = "Question " + std::to_string(event.item);
  // A blank letter stands for a question not yet answered.
  if (event.letter == ' ') return number + ", no answer.";
  return number + ", answer " + event.letter + ".";
}

std::string page(const pc::SheetEvent& event) {
  return "Page " + std::to_string(event.page) + ": questions " + std::to_string(event.first_item) +
         " to " + std::to_string(event.last_item) + ".";
}

}  // namespace

std::string SheetWords::section_started(std::string_view name, int limit_seconds) {
  section_ = std::string(name);
  // -1 means no minutes told yet; 0 would not do, since it is a real count that reads "Time is
  // up."
  minutes_ = -1;
  // No page told yet, so a first question on page 1 is announced with its page.
  page_ = 0;
  question_ = {};
  std::string time = std::to_string(limit_seconds / 60) + " minutes";
  // 1830 seconds gives "30 minutes 30 seconds"; 1800 gives only "30 minutes".
  if (limit_seconds % 60 != 0) time += " " + std::to_string(limit_seconds % 60) + " seconds";
  return "Section " + section_ + ", " + time +
         ". Answer with a letter A to E and ENTER; go to a question with its number and ENTER; "
         "a blank line moves under the next letter, where ENTER answers with it; F4 on a line "
         "of its own ends the section.";
}

std::string SheetWords::told(const pc::SheetEvent& event) {
  using Kind = pc::SheetEvent::Kind;
  switch (event.kind) {
    case Kind::kQuestion: {
      question_ = event;
      std::string words = question(event);
      // Compared before page_ is updated below, so moving within a page tells the question alone.
      if (event.page != page_) words = page(event) + " " + words;
      page_ = event.page;
      return words;
    }
    case Kind::kCaret:
      if (event.letter == ' ') return "Under the question number.";
      return std::string("Under ") + event.letter + ".";
    case Kind::kRecorded:
      // Kept so that where() reports the new answer without another question event.
      question_.letter = event.letter;
      return "Question " + std::to_string(event.item) + ": " + event.letter + ".";
    case Kind::kRefused:
      return "Not an answer, a question number or F4.";
    case Kind::kMinutesLeft:
      if (event.minutes == minutes_) return {};
      minutes_ = event.minutes;
      return minutes_left(event.minutes);
  }
  return {};
}

std::string SheetWords::where() const {
  if (section_.empty()) return {};
  std::string words = "Section " + section_ + ".";
  // Item 0 is the reset state: no question has been boxed in this section, so there is no page to
  // tell either.
  if (question_.item > 0) words += " " + page(question_) + " " + question(question_);
  if (minutes_ >= 0) words += " " + minutes_left(minutes_);
  return words;
}

}  // namespace frontends
