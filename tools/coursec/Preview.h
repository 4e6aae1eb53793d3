#pragma once
#include <filesystem>
#include <string>

#include "coursec/Course.h"
#include "render/Render.h"

namespace coursec {

// The screen the course shows frame `number` on, as the run time draws it from the course
// files NAME.CFG, NAME.FRM and NAME.IND in `folder`: the frame's video mode, its box cleared
// in the background colour, the frame at its row and column in its colours and highlight, and
// the diagrams drawn over it.
// Throws std::runtime_error for a frame the course never shows.
render::Image render_preview(const Course& course, int number, const std::filesystem::path& folder,
                             const std::string& name);

}  // namespace coursec
