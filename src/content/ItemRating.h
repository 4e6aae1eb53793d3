#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "content/ScoreModel.h"
#include "content/SectionPlan.h"
#include "content/SourceFile.h"

namespace content {

// The items of a section source as the score model sees them, in source order: each item's
// `@difficulty N` rating (a whole number 1 to 5) and its number of choices (4 for a
// quantitative comparison, 5 otherwise). Refuses an item without a rating, or with one that
// is not a whole number 1 to 5, naming the section and item.
std::vector<ScoredItem> scored_items(const SourceFile& file, const SectionPlan& section,
                                     Diagnostics& diagnostics);

// The tables of one measure of the score report.
struct MeasureTables {
  Measure measure;
  ScoreTables tables;
  double chance = 0;  // the chance level of the measure's items
};

// The tables of every measure whose sections are all given, in the score report's order;
// `sections` holds each given section's scored items by its name (I, II, ...).
std::vector<MeasureTables> measure_tables(
    const std::map<std::string, std::vector<ScoredItem>>& sections);

}  // namespace content
