#pragma once
#include <span>

#include "course/Context.h"

namespace course {

// The drawing statements the course runs over an explanation frame after showing it. The
// course sources hold the same diagrams (content/diagrams.txt) for the compiler's checks and
// the previews; a test keeps the two equal.
struct FrameDiagram {
  int frame;
  std::span<const Statement> statements;
};

std::span<const FrameDiagram> frame_diagrams();
// The diagram of a frame; empty when the frame has none.
std::span<const Statement> diagram_of_frame(int frame);

}  // namespace course
