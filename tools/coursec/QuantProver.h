#pragma once
#include "content/Diagnostics.h"
#include "content/SectionPlan.h"
#include "content/SourceFile.h"

namespace coursec {

// Proves the keys of a quantitative section from its items' `@formal` statements. A comparison
// is worked out over every allowed value of its quantities (all of them where they are finitely
// many whole numbers, otherwise a dense sample of each real's interval: its ends, points just
// inside them, zero, both signs, fractions and large numbers) and must give its key: A or B
// when that column is greater for every value, C when they are always equal, D otherwise. A
// problem's value must be the same for every allowed value and equal exactly one of its five
// formal choices, the keyed one (`nearest`: the keyed choice is the nearest by a clear margin).
// A data item reads its passage's chart rows by name. An item that states no `@formal` must
// give `@unproved REASON`; those are listed as notes.
void prove_quantitative_keys(const content::SourceFile& file, const content::SectionPlan& section,
                             content::Diagnostics& diagnostics);

}  // namespace coursec
