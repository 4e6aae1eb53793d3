#pragma once
#include <cstdint>
#include <vector>

namespace course {

// The time each question of a section was the boxed one on the answer sheet, summed over its
// visits, from the readings of the section's clock.
class QuestionTimes {
 public:
  explicit QuestionTimes(int items);
  // A reading of the section's clock, `elapsed_hundredths` since the section began: the time
  // since the reading before goes to the question that was boxed then, and `boxed_item` is the
  // boxed one from now on. A clock set back adds nothing.
  void reading(std::int32_t elapsed_hundredths, int boxed_item);
  // Whole seconds for items 1 to the section's last, rounded to the nearest.
  std::vector<int> seconds() const;

 private:
  std::vector<std::int64_t> hundredths_;
  std::int32_t last_elapsed_ = 0;
  int boxed_ = 1;
};

}  // namespace course
