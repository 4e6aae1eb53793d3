/*
 * Checks content::whole_number against a table of texts: a text that is one integer and nothing
 * else gives its value, and anything extra or missing gives nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "content/WholeNumber.h"

namespace {

TEST(WholeNumber, OnlyATextThatIsAllOneIntegerIsANumber) {
  // The last two rows sit on either side of the largest 32-bit int: one past it gives nullopt, not
  // a wrapped value.
  const struct {
    std::string_view text;
    std::optional<int> number;
  } cases[] = {
      {"0", 0},
      {"701", 701},
      {"-12", -12},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(content::whole_number(c.text), c.number) << c.text;
}

}  // namespace
