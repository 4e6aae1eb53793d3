#pragma once
#include <vector>

#include "content/Diagnostics.h"
#include "content/SourceFile.h"
#include "practicebook/Book.h"

namespace practicebook {

// The charts of a passage block: each `@chart KIND TITLE` field with its data lines and the
// `@legend` and `@axis` fields that follow it. Refuses an unknown kind, a chart without data,
// data lines whose value count is not the number of legend names (one without a legend), a
// legend or axis with no chart above it, and a pie with several series or a value that is
// not positive.
std::vector<Chart> passage_charts(const content::SourceFile& file, const content::Block& passage,
                                  content::Diagnostics& diagnostics);

}  // namespace practicebook
