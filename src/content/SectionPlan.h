#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/TestForm.h"

namespace content {

// The six sections of the test form, for what each item of each needs.
using SectionPlan = form::Section;

inline const std::array<SectionPlan, form::kSectionCount>& section_plans() {
  return form::kSections;
}

// The source name of the item type the course's analysis counts at this position (qc,
// discrete, data, completion, analogy, reading, antonym, logical, analytical).
std::string_view item_type(const SectionPlan& section, int item);

// One frame an item must have: the source field that holds it (`explain`, `page2`, `why-A` to
// `why-E`, or `why` with its page index) and its frame number.
struct ItemFrame {
  std::string field;
  int page = 0;
  int number = 0;
};

// The frames of an item, in the order the course numbers them. `key` decides which choice
// frames an analytical dialogue item has (the wrong choices only, in letter order).
std::vector<ItemFrame> item_frames(const SectionPlan& section, int item, char key);

}  // namespace content
