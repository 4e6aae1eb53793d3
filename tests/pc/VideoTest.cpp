// The emulated CGA: the colours the screen shows for graphics dots, which every front end reads.
#include <gtest/gtest.h>

#include "pc/Video.h"

namespace {

TEST(VideoTest, ModeFourShowsTheBrightPalettesAndModeSixWhite) {
  pc::Video video;
  video.set_mode(4);
  // Setting the mode chooses palette 1; both palettes keep the intensity bit.
  const int palette_1[4] = {0, 11, 13, 15};
  const int palette_0[4] = {0, 10, 12, 14};
  for (std::uint8_t dot = 0; dot < 4; ++dot) {
    EXPECT_EQ(video.cga_colour_of_dot(dot), palette_1[dot]) << int{dot};
  }
  video.select_palette(0);
  for (std::uint8_t dot = 0; dot < 4; ++dot) {
    EXPECT_EQ(video.cga_colour_of_dot(dot), palette_0[dot]) << int{dot};
  }
  video.set_mode(6);
  EXPECT_EQ(video.cga_colour_of_dot(0), 0);
  EXPECT_EQ(video.cga_colour_of_dot(1), 15);
}

}  // namespace
