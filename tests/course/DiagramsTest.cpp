// The diagrams the course draws are the ones the course sources give for the compiler's checks
// and the previews (content/diagrams.txt), statement for statement.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "course/Diagrams.h"
#include "coursec/Diagrams.h"

namespace {

using Drawn = std::vector<std::pair<std::string, std::string>>;

TEST(Diagrams, TheCourseDrawsWhatTheSourcesGive) {
  content::Diagnostics diagnostics;
  const coursec::Diagrams sources = coursec::Diagrams::read(
      std::string(BUBBLESHEET_SOURCE_DIR) + "/content/diagrams.txt", "diagrams.txt", diagnostics);
  ASSERT_FALSE(diagnostics.failed());
  std::set<int> course_frames;
  for (const course::FrameDiagram& diagram : course::frame_diagrams()) {
    course_frames.insert(diagram.frame);
    Drawn by_course;
    for (const course::Statement& statement : diagram.statements) {
      by_course.emplace_back(statement.mnemonic, statement.text);
    }
    Drawn by_sources;
    for (const coursec::Diagram* statement : sources.of(diagram.frame)) {
      by_sources.emplace_back(statement->mnemonic, statement->fields);
    }
    EXPECT_EQ(by_course, by_sources) << "frame " << diagram.frame;
  }
  // No frame has a diagram in the sources that the course does not draw.
  for (int frame = 0; frame <= 715; ++frame) {
    if (!course_frames.contains(frame)) {
      EXPECT_TRUE(sources.of(frame).empty()) << frame;
    }
  }
  EXPECT_TRUE(course::diagram_of_frame(16).empty());
  EXPECT_FALSE(course::diagram_of_frame(17).empty());
  EXPECT_EQ(course::diagram_of_frame(17).size(), sources.of(17).size());
}

}  // namespace
