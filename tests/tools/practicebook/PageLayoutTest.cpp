// The layout of a section over the pages its title cites.
#include <gtest/gtest.h>

#include <algorithm>

#include "practicebook/PageLayout.h"

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace practicebook {
namespace {

Item item(int number, std::size_t stem_lines) {
  return Item{number,
              "discrete",
              std::string(stem_lines * 45, 'w'),
              "",
              "",
              {"1", "2", "3", "4", "5"},
              'A',
              {}};
}

TEST(PageLayout, FillsEveryPageInOrderAndKeepsAPassageWithItsFirstQuestion) {
  Section section{"II", "SECTION II -- VERBAL (PG. 29-31)", "", {}};
  for (int n = 1; n <= 4; ++n) section.entries.push_back(item(n, 2));
  section.entries.push_back(Passage{"5-6", std::string(40 * 46, 'p'), {}});
  for (int n = 5; n <= 8; ++n) section.entries.push_back(item(n, 2));
  const auto pages = section_pages(section, 3);
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::size_t> order;
  for (const auto& page : pages) {
    EXPECT_FALSE(page.empty());
    order.insert(order.end(), page.begin(), page.end());
    // No page ends on the passage (entry 4).
    EXPECT_NE(page.back(), 4u);
  }
  std::vector<std::size_t> all(section.entries.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  EXPECT_EQ(order, all);
}

TEST(PageLayout, SpreadsEqualItemsEvenly) {
  Section section{"VII", "SECTION VII (PG. 1-3)", "", {}};
  for (int n = 1; n <= 9; ++n) section.entries.push_back(item(n, 3));
  const auto pages = section_pages(section, 3);
  ASSERT_EQ(pages.size(), 3u);
  // The first page also holds the title: it takes no more than the others.
  EXPECT_LE(pages[0].size(), pages[1].size());
  EXPECT_LE(std::max(pages[1].size(), pages[2].size()) - std::min(pages[1].size(), pages[2].size()),
            1u);
  EXPECT_TRUE(section_pages(section, 0).empty());
}

}  // namespace
}  // namespace practicebook
