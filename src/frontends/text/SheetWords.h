#pragma once
#include <string>
#include <string_view>

#include "pc/CourseProgress.h"

namespace frontends {

// The answer sheet told in words, one sentence for each thing it did.
class SheetWords {
 public:
  // A section's sheet begins: its name, its time and how to answer on it.
  std::string section_started(std::string_view name, int limit_seconds);
  // What the event did, or nothing when it changed nothing worth telling (the minutes left
  // are told only when they change, the page only when another is shown).
  std::string told(const pc::SheetEvent& event);
  // Where the sheet stands: the section, the page, the boxed question and the minutes left,
  // for a listener who missed how it got there (a resumed test).
  std::string where() const;

 private:
  std::string section_;
  pc::SheetEvent question_;
  int minutes_ = -1;
  int page_ = 0;
};

}  // namespace frontends
