// The teletype service, by which standard output reaches the emulated screen: line ends,
// wrapping at the last column, and scrolling at the last row.
#include <gtest/gtest.h>

#include <string>

#include "pc/Console.h"
#include "pc/Video.h"
#include "pc/VideoText.h"

namespace {

std::string row(const pc::Video& video, int r) {
  std::string text = pc::row_text(video, r);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(Teletype, LineFeedsScrollTheScreenAtTheLastRow) {
  pc::Video video;
  video.set_mode(3);
  pc::TeletypeConsole console(video);
  for (int line = 0; line < 27; ++line) console.write("line " + std::to_string(line) + "\n");
  // 27 lines and the line feed of the last: the first three have scrolled away.
  EXPECT_EQ(row(video, 0), "line 3");
  EXPECT_EQ(row(video, 23), "line 26");
  EXPECT_EQ(row(video, 24), "");
  EXPECT_EQ(video.cursor_row(), 24);
  EXPECT_EQ(video.cursor_column(), 0);
  // The new bottom row is blank in the normal attribute.
  EXPECT_EQ(video.attribute_at(24, 0), 7);
}

TEST(Teletype, ALineLongerThanTheRowWrapsAndTheLastRowScrolls) {
  pc::Video video;
  video.set_mode(1);  // 40 columns
  video.set_cursor(24, 0);
  pc::TeletypeConsole console(video);
  console.write(std::string(40, 'a') + "bc");
  EXPECT_EQ(row(video, 23), std::string(40, 'a'));
  EXPECT_EQ(row(video, 24), "bc");
  EXPECT_EQ(video.cursor_column(), 2);
  console.write("\bX\rY");
  EXPECT_EQ(row(video, 24), "YX");
}

TEST(Teletype, GraphicsScreensScrollByCharacterRows) {
  pc::Video video;
  video.set_mode(6);
  video.set_cursor(24, 0);
  pc::TeletypeConsole console(video);
  console.write("A\n");
  // The glyph moved up one character row (8 dot rows) and the bottom row is clear.
  int set_in_row_23 = 0;
  int set_in_row_24 = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      set_in_row_23 += video.read_dot(23 * 8 + y, x) != 0;
      set_in_row_24 += video.read_dot(24 * 8 + y, x) != 0;
    }
  }
  EXPECT_GT(set_in_row_23, 0);
  EXPECT_EQ(set_in_row_24, 0);
}

}  // namespace
