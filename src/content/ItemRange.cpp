#include "content/ItemRange.h"

#include "content/WholeNumber.h"

namespace content {

std::optional<ItemRange> item_range(std::string_view text) {
  const std::size_t dash = text.find('-');
  const std::optional<int> first = whole_number(text.substr(0, dash));
  const std::optional<int> last =
      dash == std::string_view::npos ? first : whole_number(text.substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return ItemRange{*first, *last};
}

std::optional<ItemRange> items_of(const Block& block) {
  const Field* items = block.field("items");
  if (items == nullptr) return std::nullopt;
  return item_range(items->argument);
}

}  // namespace content
