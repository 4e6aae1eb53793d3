// Looking up the diagram of a frame in the course's table of diagrams, which the build makes
// from content/diagrams.txt.
#include "course/Diagrams.h"

#include <algorithm>

namespace course {

std::span<const Statement> diagram_of_frame(int frame) {
  const std::span<const FrameDiagram> diagrams = frame_diagrams();
  const auto found = std::find_if(diagrams.begin(), diagrams.end(), [frame](const FrameDiagram& d) {
    return d.frame == frame;
  });
  return found == diagrams.end() ? std::span<const Statement>{} : found->statements;
}

}  // namespace course
