/*
 * Answers lookups from the constant tables kSections, kMeasures and kQuestionTypes and keeps no
 * state of its own. Lookups by section number go through section(), so a number outside 1 to 6
 * throws before a table is indexed. type_of asks holds about each type, and holds takes its ranges
 * from items_of.
 */
#include "form/TestForm.h"

#include <algorithm>
#include <stdexcept>

namespace form {

const Section& section(int number) {
  if (number < 1 || number > kSectionCount) throw std::out_of_range("no section of the form");
  return kSections[static_cast<std::size_t>(number - 1)];
}

// The position comes from the address, so `which` must be an element of kSections itself; with a
// copy the subtraction would be undefined.
int number_of(const Section& which) { return static_cast<int>(&which - kSections.data()) + 1; }

std::size_t measure_index(char area) {
  for (std::size_t m = 0; m < kMeasures.size(); ++m) {
    if (kMeasures[m].area == area) return m;
  }
  throw std::out_of_range("no measure of the form");
}

const MeasureFacts& measure(char area) { return kMeasures[measure_index(area)]; }

int place_in_measure(int number) {
  const char which = section(number).area;
  // Counts the sections of the same area before this one: for section 5 (VI, verbal) only section
  // 2 matches, giving 1.
  return static_cast<int>(std::count_if(kSections.begin(),
                                        kSections.begin() + (number - 1),
                                        [which](const Section& s) { return s.area == which; }));
}

std::span<const ItemRange> items_of(const QuestionType& type, int section_number) {
  if (section(section_number).area != type.area) return {};
  return type.items[static_cast<std::size_t>(place_in_measure(section_number))];
}

bool holds(const QuestionType& type, int section_number, int item) {
  const std::span<const ItemRange> ranges = items_of(type, section_number);
  return std::any_of(ranges.begin(), ranges.end(), [item](const ItemRange& range) {
    return item >= range.first && item <= range.last;
  });
}

const QuestionType& type_of(int section_number, int item) {
  const char which = section(section_number).area;
  // Set by the end of the loop, since each area in kSections has at least one type.
  const QuestionType* last = nullptr;
  for (const QuestionType& type : kQuestionTypes) {
    if (type.area != which) continue;
    if (holds(type, section_number, item)) return type;
    last = &type;
  }
  // Items that no range names are the measure's last type, as the analysis counts them.
  return *last;
}

int item_count(const QuestionType& type) {
  int count = 0;
  // Both sections count: Discrete Quantitative has 5 + 5 items in each, so 20.
  for (const std::span<const ItemRange> ranges : type.items) {
    for (const ItemRange& range : ranges) count += range.last - range.first + 1;
  }
  return count;
}

int item_count(char area) {
  int count = 0;
  for (const Section& s : kSections) {
    if (s.area == area) count += s.items;
  }
  return count;
}

}  // namespace form
