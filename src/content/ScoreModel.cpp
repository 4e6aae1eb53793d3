#include "content/ScoreModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "form/TestForm.h"

namespace content {
namespace {

// Abilities beyond these give the lowest or highest scaled score whatever the items.
constexpr double kLowestAbility = -20.0;
constexpr double kHighestAbility = 20.0;
constexpr int kBisections = 60;

double guessing_floor(const ScoredItem& item) { return 1.0 / item.choices; }

// The ability whose expected raw score is `raw`, infinite beyond the model's reach.
double ability_for_raw(std::span<const ScoredItem> items, int raw) {
  if (raw <= chance_level(items)) return -std::numeric_limits<double>::infinity();
  if (static_cast<std::size_t>(raw) >= items.size()) {
    return std::numeric_limits<double>::infinity();
  }
  double low = kLowestAbility;
  double high = kHighestAbility;
  for (int step = 0; step < kBisections; ++step) {
    const double middle = (low + high) / 2;
    (expected_raw_score(items, middle) < raw ? low : high) = middle;
  }
  return (low + high) / 2;
}

}  // namespace

const std::array<Measure, 3>& measures() {
  static const std::array<Measure, 3> kMeasures{{
      {'V', form::measure('V').name, {-0.30, 1.15}},
      {'Q', form::measure('Q').name, {0.60, 1.35}},
      {'A', form::measure('A').name, {0.30, 1.25}},
  }};
  return kMeasures;
}

double item_difficulty(int rating) { return kLogitsPerRating * (rating - kMiddleRating); }

double chance_level(std::span<const ScoredItem> items) {
  double level = 0;
  for (const ScoredItem& item : items) level += guessing_floor(item);
  return level;
}

double expected_raw_score(std::span<const ScoredItem> items, double ability) {
  double expected = 0;
  for (const ScoredItem& item : items) {
    const double floor = guessing_floor(item);
    expected += floor + (1 - floor) / (1 + std::exp(item_difficulty(item.rating) - ability));
  }
  return expected;
}

int scaled_score(double ability) {
  const double clamped = std::clamp(ability, kLowestAbility, kHighestAbility);
  const double steps = std::round((kScaleCentre + kScalePerLogit * clamped) / kScaleStep);
  return std::clamp(static_cast<int>(steps) * kScaleStep, kLowestScaled, kHighestScaled);
}

int percentile_rank(int scaled, const TestTakers& takers) {
  const double ability = static_cast<double>(scaled - kScaleCentre) / kScalePerLogit;
  const double below = 0.5 * std::erfc(-(ability - takers.mean) / (takers.spread * std::sqrt(2.0)));
  return std::clamp(
      static_cast<int>(std::lround(100 * below)), kLowestPercentile, kHighestPercentile);
}

ScoreTables score_tables(std::span<const ScoredItem> items, const TestTakers& takers) {
  ScoreTables tables;
  for (std::size_t raw = 0; raw <= items.size(); ++raw) {
    const int scaled = scaled_score(ability_for_raw(items, static_cast<int>(raw)));
    tables.scaled.push_back(scaled);
    tables.percentile.push_back(percentile_rank(scaled, takers));
  }
  return tables;
}

}  // namespace content
