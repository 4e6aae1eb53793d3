#include <gtest/gtest.h>

#include <vector>

#include "render/ScaledPicture.h"

namespace {

// The 4:3 view is the largest that fits, centred, whatever the window's shape.
TEST(ScaledPicture, ViewIsTheLargestCentredFourByThree) {
  struct Case {
    int width, height;
    render::View view;
  };
  for (const Case& c : std::vector<Case>{
           {960, 720, {0, 0, 960, 720}},
           {1100, 600, {150, 0, 800, 600}},
           {640, 800, {0, 160, 640, 480}},
           {641, 480, {0, 0, 640, 480}},
           {1, 1, {0, 0, 1, 1}},
       }) {
    const render::View view = render::view_in(c.width, c.height);
    EXPECT_EQ(view.x, c.view.x) << c.width << "x" << c.height;
    EXPECT_EQ(view.y, c.view.y) << c.width << "x" << c.height;
    EXPECT_EQ(view.width, c.view.width) << c.width << "x" << c.height;
    EXPECT_EQ(view.height, c.view.height) << c.width << "x" << c.height;
  }
}

// Each picture pixel becomes a whole block: 2 x 2 scaled to 3 x 3 makes the first column and
// row two pixels wide and the second one; the pitch's spare words stay untouched.
TEST(ScaledPicture, NearestPixelsInWholeBlocks) {
  render::Image picture(2, 2);
  picture.at(0, 0) = {0x11, 0x22, 0x33};
  picture.at(1, 0) = {0x44, 0x55, 0x66};
  picture.at(0, 1) = {0x77, 0x88, 0x99};
  picture.at(1, 1) = {0xAA, 0xBB, 0xCC};
  constexpr std::size_t kPitch = 4;
  std::vector<std::uint32_t> pixels(kPitch * 3, 0xDEADBEEF);
  render::scale_nearest(picture, 3, 3, pixels, kPitch);
  const std::vector<std::uint32_t> expected = {
      0x112233,
      0x112233,
      0x445566,
      0xDEADBEEF,
      0x112233,
      0x112233,
      0x445566,
      0xDEADBEEF,
      0x778899,
      0x778899,
      0xAABBCC,
      0xDEADBEEF,
  };
  EXPECT_EQ(pixels, expected);
  // Rows that do not fit are left out rather than written past the end.
  std::vector<std::uint32_t> short_rows(kPitch + 3, 0);
  render::scale_nearest(picture, 3, 3, short_rows, kPitch);
  EXPECT_EQ(short_rows[kPitch], 0x112233u);
}

}  // namespace
