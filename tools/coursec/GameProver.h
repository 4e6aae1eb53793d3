#pragma once
#include "content/Diagnostics.h"
#include "content/SourceFile.h"

namespace coursec {

// Proves the keys of every game in a section source. For each set with a `@game`, every
// arrangement of its entities is enumerated; each item must then have exactly one right
// choice under its own condition, and it must be the keyed one. Every rule must do work:
// without it some item's answer changes. Each fault is an error that names the item or rule.
void prove_games(const content::SourceFile& file, content::Diagnostics& diagnostics);

}  // namespace coursec
