#pragma once
#include <vector>

#include "content/Diagnostics.h"
#include "content/ItemRating.h"
#include "coursec/FrameText.h"

namespace coursec {

// The score report's table frames of one measure, written from its tables as `raw@value@` a
// line: the scaled scores (705 verbal, 706 quantitative, 707 analytical) and the percentile
// ranks (708, 709, 710). `place` is where the frames come from, for the listing. Refuses
// tables whose length is not the measure's raw scores 0 to its item count (77 verbal, 61
// quantitative, 51 analytical entries), which happens only with a section of the wrong size.
std::vector<CompiledFrame> score_table_frames(const content::MeasureTables& measure,
                                              const content::Place& place,
                                              content::Diagnostics& diagnostics);

}  // namespace coursec
