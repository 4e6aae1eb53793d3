/*
 * Shares a section's clock time among its questions, charging each interval to the question boxed
 * while it ran.
 */
#include "course/QuestionTimes.h"

#include <algorithm>

namespace course {

QuestionTimes::QuestionTimes(int items)
    : hundredths_(static_cast<std::size_t>(std::max(items, 0))) {}

void QuestionTimes::reading(std::int32_t elapsed_hundredths, int boxed_item) {
  // last_elapsed_ keeps the highest reading, so after a setback counting resumes only beyond it.
  if (elapsed_hundredths > last_elapsed_) {
    if (boxed_ >= 1 && static_cast<std::size_t>(boxed_) <= hundredths_.size()) {
      hundredths_[static_cast<std::size_t>(boxed_ - 1)] += elapsed_hundredths - last_elapsed_;
    }
    last_elapsed_ = elapsed_hundredths;
  }
  boxed_ = boxed_item;
}

std::vector<int> QuestionTimes::seconds() const {
  std::vector<int> out;
  out.reserve(hundredths_.size());
  // 149 hundredths give 1 second, 150 give 2.
  for (const std::int64_t h : hundredths_) out.push_back(static_cast<int>((h + 50) / 100));
  return out;
}

}  // namespace course
