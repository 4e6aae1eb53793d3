#pragma once
#include <vector>

#include "content/Diagnostics.h"
#include "content/SectionPlan.h"
#include "content/SourceFile.h"
#include "coursec/FrameText.h"

namespace coursec {

// Checks a section source against its plan and collects the frames it gives the course: the
// answer key and every explanation frame at its derived number. Refuses a section without
// its item count, an item whose type does not match its position, a key that is not one
// letter A to E (A to D for quantitative comparison), a missing or empty explanation frame,
// and a frame field that the course would never show.
void collect_section_frames(const content::SourceFile& file, const content::SectionPlan& section,
                            std::vector<FrameSource>& frames, content::Diagnostics& diagnostics);

}  // namespace coursec
