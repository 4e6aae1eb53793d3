#include "content/SectionPlan.h"

#include <algorithm>

namespace content {
namespace {

bool in(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Section I leaves a frame after the first frame of each two-page item, so its first frames
// skip one number at each item that follows one.
int section_one_first(int item) {
  // Item 5 starts at 5 and its page2 takes 6, so item 6 starts at 7; item 30 passes all eight
  // thresholds and starts at 38.
  int first = item;
  for (const int threshold : {6, 9, 12, 16, 20, 24, 28, 29}) {
    if (item >= threshold) ++first;
  }
  return first;
}

// Section III: four choice frames after the first frame of items 7 to 10, 16, 24 and 25.
int section_three_first(int item) {
  // The constants chain: item 7 starts at 276 and its choices take 277 to 280, so item 8 starts at
  // 281; item 10 starts at 291, which leaves 296 for item 11.
  if (item <= 7) return 269 + item;
  if (item <= 10) return 281 + 5 * (item - 8);
  if (item <= 16) return 285 + item;
  if (item <= 24) return 289 + item;
  return 318;
}

// Section VII: four choice frames after items 5, 6, 7, 10, 15, 23 and 24 (and 25), one after
// item 14, two after items 20 and 21.
int section_seven_first(int item) {
  int first = 609 + item;
  const std::array<std::pair<int, int>, 10> room{
      {{5, 4}, {6, 4}, {7, 4}, {10, 4}, {14, 1}, {15, 4}, {20, 2}, {21, 2}, {23, 4}, {24, 4}}};
  for (const auto& [after, frames] : room) {
    // Strictly greater, since an item's extra frames follow its own first frame: item 5 starts at
    // 614, item 6 at 615 + 4 = 619.
    if (item > after) first += frames;
  }
  return first;
}

int first_frame(const SectionPlan& section, int item) {
  const std::string_view name = section.name;
  if (name == "I") return section_one_first(item);
  if (name == "V") return 339 + item;
  if (name == "II") return 40 + 6 * (item - 1);
  if (name == "VI") return 381 + 6 * (item - 1);
  if (name == "III") return section_three_first(item);
  return section_seven_first(item);
}

// With key C and first 281, A, B, D and E get 282 to 285 without a gap. A key outside A to E
// yields five frames, one more than the numbering leaves room for.
void add_wrong_choices(std::vector<ItemFrame>& frames, int first, char key) {
  int next = first + 1;
  for (char letter = 'A'; letter <= 'E'; ++letter) {
    if (letter != key) frames.push_back({std::string("why-") + letter, 0, next++});
  }
}

}  // namespace

std::string_view item_type(const SectionPlan& section, int item) {
  return form::type_of(form::number_of(section), item).source_name;
}

std::vector<ItemFrame> item_frames(const SectionPlan& section, int item, char key) {
  const int first = first_frame(section, item);
  std::vector<ItemFrame> frames{{"explain", 0, first}};
  const std::string_view name = section.name;
  if (name == "I" && in(item, {5, 8, 11, 15, 19, 23, 27, 28})) {
    frames.push_back({"page2", 0, first + 1});
  } else if (section.area == 'V') {
    // The area V covers sections II and VI; the section named V has area Q and gets the
    // explanation alone.
    for (char letter = 'A'; letter <= 'E'; ++letter) {
      frames.push_back({std::string("why-") + letter, 0, first + 1 + (letter - 'A')});
    }
  } else if (name == "III" && in(item, {7, 8, 9, 10, 16, 24, 25})) {
    add_wrong_choices(frames, first, key);
  } else if (name == "VII" && in(item, {5, 6, 7, 10, 15, 23, 24, 25})) {
    add_wrong_choices(frames, first, key);
  } else if (name == "VII" && in(item, {14, 20, 21})) {
    const int pages = item == 14 ? 1 : 2;
    for (int page = 0; page < pages; ++page) frames.push_back({"why", page, first + 1 + page});
  }
  return frames;
}

}  // namespace content
