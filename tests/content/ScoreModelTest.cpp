// The score model on small forms: what the tables do as the raw score rises, at chance level
// and at the top, and how they answer to the items' difficulties and number of choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ScoreModel.h"

namespace {

using content::ScoredItem;
using content::TestTakers;

// A form of `count` items of one kind.
std::vector<ScoredItem> form(int count, int choices, int rating) {
  return std::vector<ScoredItem>(static_cast<std::size_t>(count), ScoredItem{choices, rating});
}

std::vector<ScoredItem> joined(std::vector<ScoredItem> first, const std::vector<ScoredItem>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

struct Form {
  std::string name;
  std::vector<ScoredItem> items;
  int highest_chance_raw;  // the highest raw score at or below chance level, worked by hand
};

std::vector<Form> forms() {
  std::vector<ScoredItem> rising;
  for (int rating = 1; rating <= 5; ++rating) {
    const std::vector<ScoredItem> group = form(4, 5, rating);
    rising.insert(rising.end(), group.begin(), group.end());
  }
  return {
      {"FiveChoiceMiddle", form(20, 5, 3), 4},                      // 20 / 5
      {"FourChoiceMiddle", form(20, 4, 3), 5},                      // 20 / 4
      {"MixedChoices", joined(form(10, 4, 2), form(10, 5, 4)), 4},  // 2.5 + 2
      {"RisingInGroups", rising, 4},                                // 20 / 5
      {"AllEasiest", form(25, 5, 1), 5},                            // 25 / 5
      {"AllHardest", joined(form(15, 4, 5), form(15, 5, 5)), 6},    // 3.75 + 3
  };
}

const TestTakers kTakers[] = {{0.0, 1.0}, {-0.5, 1.2}, {0.8, 0.9}};

TEST(ScoreModel, TablesRiseFromTwoHundredAtChanceToEightHundredAtTheTop) {
  for (const Form& f : forms()) {
    for (const TestTakers& takers : kTakers) {
      SCOPED_TRACE(f.name + " takers " + std::to_string(takers.mean));
      const content::ScoreTables tables = content::score_tables(f.items, takers);
      ASSERT_EQ(tables.scaled.size(), f.items.size() + 1);
      ASSERT_EQ(tables.percentile.size(), f.items.size() + 1);
      for (std::size_t raw = 0; raw < tables.scaled.size(); ++raw) {
        SCOPED_TRACE("raw " + std::to_string(raw));
        const int scaled = tables.scaled[raw];
        if (static_cast<int>(raw) <= f.highest_chance_raw) {
          EXPECT_EQ(scaled, 200);
        }
        EXPECT_EQ(scaled % 10, 0);
        EXPECT_GE(scaled, 200);
        EXPECT_LE(scaled, 800);
        EXPECT_GE(tables.percentile[raw], 1);
        EXPECT_LE(tables.percentile[raw], 99);
        if (raw > 0) {
          EXPECT_GE(scaled, tables.scaled[raw - 1]);
          EXPECT_GE(tables.percentile[raw], tables.percentile[raw - 1]);
        }
      }
      EXPECT_EQ(tables.scaled.back(), 800);
      EXPECT_GT(tables.scaled[f.items.size() / 2 + 2], 200);
      EXPECT_LT(tables.scaled[f.items.size() / 2 + 2], 800);
    }
  }
}

// Each scaled score stands for an ability whose expected number right, over the form's items,
// is the raw score (within the scaled score's rounding to a step of 10).
TEST(ScoreModel, ScaledScoreIsTheAbilityWhoseExpectedScoreIsTheRawScore) {
  for (const Form& f : forms()) {
    const content::ScoreTables tables = content::score_tables(f.items, {0.0, 1.0});
    for (std::size_t raw = 0; raw < tables.scaled.size(); ++raw) {
      const int scaled = tables.scaled[raw];
      if (scaled == 200 || scaled == 800) continue;
      const double low = (scaled - 5 - content::kScaleCentre) / double{content::kScalePerLogit};
      const double high = (scaled + 5 - content::kScaleCentre) / double{content::kScalePerLogit};
      EXPECT_LE(content::expected_raw_score(f.items, low), static_cast<double>(raw))
          << f.name << " raw " << raw;
      EXPECT_GE(content::expected_raw_score(f.items, high), static_cast<double>(raw))
          << f.name << " raw " << raw;
    }
  }
}

// The same raw score on a harder form stands for more ability; on an easier one for less.
TEST(ScoreModel, HarderFormGivesHigherScaledScoresForTheSameRawScore) {
  struct Pair {
    std::vector<ScoredItem> easier, harder;
  };
  const Pair pairs[] = {
      {form(20, 5, 2), form(20, 5, 3)},
      {form(20, 5, 3), form(20, 5, 4)},
      {joined(form(10, 4, 1), form(10, 5, 2)), joined(form(10, 4, 4), form(10, 5, 5))},
  };
  for (const Pair& pair : pairs) {
    const content::ScoreTables easier = content::score_tables(pair.easier, {0.0, 1.0});
    const content::ScoreTables harder = content::score_tables(pair.harder, {0.0, 1.0});
    for (std::size_t raw = 0; raw < easier.scaled.size(); ++raw) {
      EXPECT_GE(harder.scaled[raw], easier.scaled[raw]) << raw;
      EXPECT_GE(harder.percentile[raw], easier.percentile[raw]) << raw;
    }
    // Halfway between chance level and the top, a rating step moves the score a long way.
    const std::size_t middle = pair.easier.size() * 3 / 5;
    EXPECT_GE(harder.scaled[middle], easier.scaled[middle] + 50) << middle;
  }
}

// A blind guess is right on a quarter of the comparisons and a fifth of the other items: five
// right of twenty is chance level on four choices, above it on five.
TEST(ScoreModel, ChanceLevelFollowsTheNumberOfChoices) {
  const content::ScoreTables four = content::score_tables(form(20, 4, 3), {0.0, 1.0});
  const content::ScoreTables five = content::score_tables(form(20, 5, 3), {0.0, 1.0});
  EXPECT_EQ(four.scaled[5], 200);
  EXPECT_GT(five.scaled[5], 200);
  for (std::size_t raw = 6; raw < 20; ++raw) EXPECT_LE(four.scaled[raw], five.scaled[raw]) << raw;
  EXPECT_LT(four.scaled[10], five.scaled[10]);
}

// Percentile ranks are the share of test takers below the ability a scaled score stands for.
TEST(ScoreModel, PercentileRanksFollowTheTestTakersSpread) {
  const struct {
    TestTakers takers;
    int scaled;
    int percentile;  // of the normal distribution, to the nearest whole percent
  } cases[] = {
      {{0.0, 1.0}, 500, 50},
      {{0.0, 1.0}, 600, 84},
      {{0.0, 1.0}, 400, 16},
      {{0.0, 1.0}, 700, 98},
      {{0.0, 1.0}, 800, 99},
      {{0.0, 1.0}, 200, 1},
      {{0.6, 1.35}, 560, 50},
      {{0.6, 2.0}, 760, 84},
      {{-0.3, 0.5}, 420, 16},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(content::percentile_rank(c.scaled, c.takers), c.percentile)
        << c.scaled << " against " << c.takers.mean << ", " << c.takers.spread;
  }
}

}  // namespace
