#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "course/Context.h"
#include "course/QuestionTimes.h"
#include "runtime/screen/InputDeadline.h"

namespace course {

// The answer sheet's live clock. While it lives, the sheet's typed lines are read with a
// deadline at the next change of the minutes left, so the timer step runs on the minute while
// the student is thinking or typing: the time shown changes, the five-minute warning sounds,
// and when the time is up the line being typed ends as F4 would end it ("pencils down").
// The warning also shows the minutes for a few seconds when the time display is off.
class SheetClock final : public runtime::InputDeadline {
 public:
  SheetClock(Context& course, int section_seconds);
  ~SheetClock() override;
  SheetClock(const SheetClock&) = delete;
  SheetClock& operator=(const SheetClock&) = delete;

  // The timer step, then the deadline of the next change of the minutes left.
  void step();
  std::optional<std::int64_t> deadline() override { return deadline_; }
  // The timer step; with no time left, the status of F4, which ends the section.
  std::int16_t passed() override;
  // At the end of the section: reads the clock once more, so that the last question boxed
  // counts up to the end; then the time of each question.
  std::vector<int> finish();

 private:
  Context& course_;
  int section_seconds_;
  QuestionTimes times_;
  std::int64_t deadline_ = 0;
  // While the five-minute warning shows the minutes with the time display off: until when.
  std::optional<std::int64_t> warning_shown_until_;
};

}  // namespace course
