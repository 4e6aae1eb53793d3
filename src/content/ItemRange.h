#pragma once
#include <optional>
#include <string_view>

#include "content/SourceFile.h"

namespace content {

// The items a passage or a set of questions serves, from its `@items FIRST-LAST` (or `@items N`
// for one item).
struct ItemRange {
  int first = 0;
  int last = 0;
  bool holds(int number) const { return first <= number && number <= last; }
};

// Nothing unless the text is `N` or `FIRST-LAST` with whole numbers and FIRST <= LAST.
std::optional<ItemRange> item_range(std::string_view text);

// The range of a block's `@items`; nothing when it has none or it does not read as a range.
std::optional<ItemRange> items_of(const Block& block);

}  // namespace content
