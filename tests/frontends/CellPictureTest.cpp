#include <gtest/gtest.h>

#include "frontends/terminal/CellPicture.h"
#include "pc/Video.h"

namespace {

TEST(CellPicture, GlyphCellsReadAsTheirCharacters) {
  pc::Video video;
  video.set_mode(6);
  video.set_cursor(5, 7);
  video.write_cell('A', 14, 1);
  EXPECT_EQ(frontends::picture_of_cell(video, 5, 7).character, U'A');
  EXPECT_FALSE(frontends::picture_of_cell(video, 5, 7).reverse);
  video.set_cursor(5, 8);
  video.write_cell(0xDB, 1, 1);    // full block
  video.write_cell('B', 0x81, 1);  // combined by exclusive or: an inverted B
  const auto inverted = frontends::picture_of_cell(video, 5, 8);
  EXPECT_EQ(inverted.character, U'B');
  EXPECT_TRUE(inverted.reverse);
  EXPECT_EQ(frontends::picture_of_cell(video, 0, 0).character, U' ');
}

TEST(CellPicture, OtherDotsBecomeBraille) {
  pc::Video video;
  video.set_mode(4);
  video.write_dot(0, 0, 2);  // top-left block: braille dot 1
  video.write_dot(7, 7, 2);  // bottom-right block: braille dot 8
  const auto picture = frontends::picture_of_cell(video, 0, 0);
  EXPECT_EQ(picture.character, static_cast<char32_t>(0x2800 + 0x01 + 0x80));
  EXPECT_EQ(picture.colour, 2);
}

}  // namespace
