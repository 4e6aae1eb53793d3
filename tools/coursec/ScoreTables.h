#pragma once
#include "content/Diagnostics.h"
#include "content/SourceFile.h"
#include "coursec/FrameText.h"

namespace coursec {

// Compiles a `=== table N` block (frames 705 to 710, the conversion tables of the score
// report) to the frame-table text `raw@value@` a line. Refuses a table without exactly one
// entry per raw score in order (77 verbal, 61 quantitative, 51 analytical), a value that is
// not a number of at most 4 characters, and a value that falls as the raw score rises.
CompiledFrame compile_score_table(const content::SourceFile& file, const content::Block& block,
                                  content::Diagnostics& diagnostics);

}  // namespace coursec
