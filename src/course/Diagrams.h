#pragma once
#include <span>

#include "course/Context.h"

namespace course {

// The drawing statements the course runs over an explanation frame after showing it, as
// content/diagrams.txt gives them (the build makes the table from that file; the compiler
// checks the diagrams and the previews draw them from it too).
struct FrameDiagram {
  int frame;
  std::span<const Statement> statements;
};

// Every frame with a diagram, in the order of the file.
std::span<const FrameDiagram> frame_diagrams();
// The diagram of a frame; empty when the frame has none.
std::span<const Statement> diagram_of_frame(int frame);

}  // namespace course
