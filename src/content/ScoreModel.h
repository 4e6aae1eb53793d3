#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace content {

// The model that turns the items' difficulty ratings into the score report's tables.
//
// Items: a Rasch model with a guessing floor. A test taker of ability `theta` (logits) answers
// an item of difficulty `b` with the chance  c + (1 - c) / (1 + exp(b - theta)),  where c is
// one over the item's number of choices (a blind guess). The readers' rating r (1 to 5) gives
// b = kLogitsPerRating * (r - kMiddleRating).
//
// Raw score to ability: the ability whose expected number right over the measure's items
// equals the raw score. At or below the chance level (the sum of the guessing floors) no
// ability is that low; above it the ability is found by bisection, and a perfect score has
// none high enough.
//
// Ability to scaled score: kScaleCentre + kScalePerLogit * theta, rounded to the nearest
// kScaleStep and held to kLowestScaled..kHighestScaled; chance level and below gives the
// lowest score, a perfect score the highest.
//
// Percentile rank: the share of the measure's test takers whose ability lies below the one the
// scaled score stands for, the test takers' abilities being normally distributed with the
// measure's stated mean and spread; in whole percent, held to 1..99.

inline constexpr int kLowestRating = 1;
inline constexpr int kHighestRating = 5;
inline constexpr int kMiddleRating = 3;
inline constexpr double kLogitsPerRating = 1.0;

inline constexpr int kScaleCentre = 500;
inline constexpr int kScalePerLogit = 100;
inline constexpr int kScaleStep = 10;
inline constexpr int kLowestScaled = 200;
inline constexpr int kHighestScaled = 800;
inline constexpr int kLowestPercentile = 1;
inline constexpr int kHighestPercentile = 99;

// One item as the model sees it.
struct ScoredItem {
  int choices = 5;  // 4 for a quantitative comparison, 5 otherwise
  int rating = kMiddleRating;
};

// The abilities of a measure's test takers, in logits.
struct TestTakers {
  double mean = 0;
  double spread = 1;
};

// A measure of the score report and the test takers it is ranked against.
struct Measure {
  char area = 'V';  // the sections' area letter (content/SectionPlan.h)
  std::string_view name;
  TestTakers takers;
};

// Verbal, quantitative, analytical: the order of the score report.
const std::array<Measure, 3>& measures();

// Entry k of each table is the value for raw score k, from 0 to the number of items.
struct ScoreTables {
  std::vector<int> scaled;
  std::vector<int> percentile;
};

double item_difficulty(int rating);
// The number right that blind guessing gives on average: the sum of the guessing floors.
double chance_level(std::span<const ScoredItem> items);
double expected_raw_score(std::span<const ScoredItem> items, double ability);
int scaled_score(double ability);
int percentile_rank(int scaled, const TestTakers& takers);
ScoreTables score_tables(std::span<const ScoredItem> items, const TestTakers& takers);

}  // namespace content
