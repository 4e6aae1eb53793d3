#include "content/ItemRating.h"

#include "content/WholeNumber.h"

namespace content {

std::vector<ScoredItem> scored_items(const SourceFile& file, const SectionPlan& section,
                                     Diagnostics& diagnostics) {
  std::vector<ScoredItem> items;
  for (const Block& block : file.blocks) {
    if (block.kind != "item") continue;
    const std::string name = "section " + std::string(section.name) + " item " + block.name;
    const Field* field = block.field("difficulty");
    if (field == nullptr) {
      diagnostics.error(file.place(block.line),
                        name + " needs `@difficulty N`, its rating 1 (easiest) to 5 (hardest)");
      continue;
    }
    const std::optional<int> rating = whole_number(field->argument);
    if (!rating || *rating < kLowestRating || *rating > kHighestRating || !field->lines.empty()) {
      diagnostics.error(
          file.place(field->line),
          name + ": `@difficulty " + field->argument + "` is not a whole number 1 to 5");
      continue;
    }
    const int number = whole_number(block.name).value_or(0);
    items.push_back({item_type(section, number) == "qc" ? 4 : 5, *rating});
  }
  return items;
}

std::vector<MeasureTables> measure_tables(
    const std::map<std::string, std::vector<ScoredItem>>& sections) {
  std::vector<MeasureTables> tables;
  for (const Measure& measure : measures()) {
    std::vector<ScoredItem> items;
    bool complete = true;
    for (const SectionPlan& plan : section_plans()) {
      if (plan.area != measure.area) continue;
      const auto given = sections.find(std::string(plan.name));
      if (given == sections.end()) {
        complete = false;
      } else {
        items.insert(items.end(), given->second.begin(), given->second.end());
      }
    }
    if (complete) {
      tables.push_back({measure, score_tables(items, measure.takers), chance_level(items)});
    }
  }
  return tables;
}

}  // namespace content
