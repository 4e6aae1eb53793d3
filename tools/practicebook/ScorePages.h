#pragma once
#include <string>
#include <vector>

#include "content/ItemRating.h"

namespace practicebook {

// The back matter that lets a student score the test on paper, one HTML body a printed page:
// how the scores are worked out (the model and its constants), then for each measure its table
// from raw score to scaled score and percentile rank. Nothing when no measure has its tables.
std::vector<std::string> score_pages(const std::vector<content::MeasureTables>& measures);

}  // namespace practicebook
