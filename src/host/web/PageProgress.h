#pragma once
#include <string>

#include "pc/CourseProgress.h"

namespace host::web {

// The course's progress passed on to the host's own (`inner`, which keeps the journal marks
// and the results), and the sheet's section and item told to the page, whose book follows.
class PageProgress final : public pc::CourseProgress {
 public:
  explicit PageProgress(pc::CourseProgress& inner) : inner_(inner) {}
  void test_started() override { inner_.test_started(); }
  int extra_time_percent() override { return inner_.extra_time_percent(); }
  bool breaks() override { return inner_.breaks(); }
  void break_started(int after_section) override { inner_.break_started(after_section); }
  void section_started(int place, std::string_view name, int limit_seconds) override;
  void test_finished(const form::TestRecord& record) override { inner_.test_finished(record); }
  void review_ended() override { inner_.review_ended(); }
  void item_reached(int item) override;

 private:
  pc::CourseProgress& inner_;
  std::string section_;
  int item_ = 0;
};

}  // namespace host::web
