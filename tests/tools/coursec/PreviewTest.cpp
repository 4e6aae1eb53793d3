// Previews: a frame rendered on the screen the course shows it on, from the written course.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "CoursecFixture.h"
#include "coursec/Preview.h"

namespace {

using coursec_test::CoursecFixture;
using coursec_test::plan_of;
using coursec_test::valid_section;

// The colours used anywhere inside a rectangle of pixels (right and bottom exclusive).
std::set<std::tuple<int, int, int>> colours_in(const render::Image& image, int left, int top,
                                               int right, int bottom) {
  std::set<std::tuple<int, int, int>> colours;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const render::Rgb& rgb = image.at(x, y);
      colours.insert({rgb.red, rgb.green, rgb.blue});
    }
  }
  return colours;
}

std::tuple<int, int, int> colour(int index) {
  const render::Rgb rgb = render::cga_colour(index);
  return {rgb.red, rgb.green, rgb.blue};
}

class CoursecPreviewTest : public CoursecFixture {
 protected:
  render::Image preview(int number) {
    const coursec::Course course = compile();
    EXPECT_FALSE(diagnostics_.failed()) << errors();
    coursec::write_course_files(course, root() / "course", "VUR4");
    return coursec::render_preview(course, number, root() / "course", "VUR4");
  }
};

TEST_F(CoursecPreviewTest, MenuStandsAtItsPlaceInItsColoursAndHighlight) {
  const render::Image image = preview(703);
  // Frame 703 is shown from row 4, column 5 in colour 6 with highlights in 14 (8 x 8 cells).
  const auto black = std::set{colour(0)};
  EXPECT_EQ(colours_in(image, 0, 0, 640, 32), black);
  EXPECT_EQ(colours_in(image, 0, 0, 40, 200), black);
  EXPECT_EQ(colours_in(image, 0, 184, 640, 200), black);  // rows 23 and 24 stay free
  EXPECT_EQ(colours_in(image, 40, 32, 48, 40), (std::set{colour(0), colour(6)}));
  EXPECT_EQ(colours_in(image, 0, 0, 640, 200), (std::set{colour(0), colour(6), colour(14)}));
}

TEST_F(CoursecPreviewTest, ExplanationFrameIsShownInItsClearedBox) {
  write("sections/VII.txt", valid_section(plan_of("VII")));
  const render::Image image = preview(610);
  // The blue box of rows 1 to 21, columns 2 to 77; the frame from row 2, column 3 in colour 7.
  EXPECT_EQ(colours_in(image, 16, 8, 24, 16), std::set{colour(1)});
  EXPECT_EQ(colours_in(image, 616, 168, 624, 176), std::set{colour(1)});
  EXPECT_EQ(colours_in(image, 624, 8, 640, 176), std::set{colour(0)});
  EXPECT_EQ(colours_in(image, 24, 16, 32, 24), (std::set{colour(1), colour(7)}));
}

TEST_F(CoursecPreviewTest, DiagramsAreDrawnOverTheFrame) {
  write("diagrams.txt", "17 CIRCLE 27,140,8,3\n");
  write("frames/extra.txt", "=== frame 17\nx\n");
  const render::Image image = preview(17);
  // Mode 4 dots are two pixels wide: the circle's rightmost dot (27, 148) and its centre.
  EXPECT_NE(colours_in(image, 296, 27, 298, 28), std::set{colour(0)});
  EXPECT_EQ(colours_in(image, 276, 24, 284, 30), std::set{colour(0)});
}

TEST_F(CoursecPreviewTest, FramesTheCourseNeverShowsHaveNoPreview) {
  EXPECT_THROW(preview(705), std::runtime_error);
}

}  // namespace
