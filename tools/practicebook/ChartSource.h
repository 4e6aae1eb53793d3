#pragma once
#include <vector>

#include "coursec/Diagnostics.h"
#include "coursec/SourceFile.h"
#include "practicebook/Book.h"

namespace practicebook {

// The charts of a passage block: each `@chart KIND TITLE` field with its data lines and the
// `@legend` and `@axis` fields that follow it. Refuses an unknown kind, a chart without data,
// data lines whose value count is not the number of legend names (one without a legend), a
// legend or axis with no chart above it, and a pie with several series or a value that is
// not positive.
std::vector<Chart> passage_charts(const coursec::SourceFile& file, const coursec::Block& passage,
                                  coursec::Diagnostics& diagnostics);

}  // namespace practicebook
