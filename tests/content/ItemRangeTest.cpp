#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>

#include "content/ItemRange.h"

namespace {

TEST(ItemRange, ReadsOneItemOrFirstToLast) {
  const struct {
    std::string_view text;
    std::optional<std::pair<int, int>> range;
  } cases[] = {
      {"17-22", std::pair{17, 22}},
      {"9", std::pair{9, 9}},
      {"5-5", std::pair{5, 5}},
      {"22-17", std::nullopt},
      {"17-", std::nullopt},
      {"-22", std::nullopt},
      {"17 - 22", std::nullopt},
      {"a-b", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<content::ItemRange> range = content::item_range(c.text);
    ASSERT_EQ(range.has_value(), c.range.has_value()) << c.text;
    if (range) {
      EXPECT_EQ(std::pair(range->first, range->last), *c.range) << c.text;
    }
  }
}

TEST(ItemRange, HoldsItsEndsAndWhatLiesBetween) {
  const content::ItemRange range{17, 22};
  EXPECT_TRUE(range.holds(17));
  EXPECT_TRUE(range.holds(22));
  EXPECT_FALSE(range.holds(16));
  EXPECT_FALSE(range.holds(23));
}

}  // namespace
