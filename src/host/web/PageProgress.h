#pragma once
#include <string>

#include "pc/CourseProgress.h"

namespace host::web {

// Tells the page the section and item the answer sheet or the practice form is on, so that
// the book beside the sheet follows it. It keeps nothing else; the host's own progress goes
// beside it.
class PageProgress final : public pc::CourseProgress {
 public:
  void test_started() override {}
  void section_started(int, std::string_view, int) override {}
  void test_finished(const form::TestRecord&) override {}
  void review_ended() override {}
  void item_reached(std::string_view section, int item) override;

 private:
  std::string section_;
  int item_ = 0;
};

}  // namespace host::web
