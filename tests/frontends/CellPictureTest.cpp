#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/terminal/CellPicture.h"
#include "pc/Video.h"
#include "runtime/graphics/GraphicsFixture.h"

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

// The course's marks drawn by the run time's own statements, each with a cell it covers and
// the character that cell shows.
struct MarkCase {
  const char* name;
  std::uint8_t mode;
  std::vector<std::pair<std::string, std::string>> statements;
  int row, column;
  char32_t shown;
};

class CourseMarks : public graphics_test::GraphicsTest,
                    public ::testing::WithParamInterface<MarkCase> {};

TEST_P(CourseMarks, ShowAsTheirCharacters) {
  select_mode(GetParam().mode);
  for (const auto& [mnemonic, fields] : GetParam().statements) run(mnemonic, fields);
  EXPECT_EQ(frontends::picture_of_cell(video(), GetParam().row, GetParam().column).character,
            GetParam().shown);
}

// The radical over the cell at row 3, column 5 of mode 4, as the explanations draw it.
const std::vector<std::pair<std::string, std::string>> kRadicalOfFive = {{"RADICL", "3,5,1,3"}};

// Three bubbles of a row of the answer sheet in mode 6, the middle one at row 5, column 7;
// then that one filled, as an answer fills it.
const std::vector<std::pair<std::string, std::string>> kBubbles = {
    {"CIRCLE", "43,27,14,7"}, {"CIRCLE", "43,59,14,7"}, {"CIRCLE", "43,91,14,7"}};
std::vector<std::pair<std::string, std::string>> filled_bubbles() {
  auto statements = kBubbles;
  statements.emplace_back("FILLRG", "43,59,7");
  return statements;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CourseMarks,
    ::testing::Values(
        MarkCase{"CaretBelowTheBox", 6, {{"GRTEXT", R"("^",49,56,X,7)"}}, 6, 7, U'^'},
        MarkCase{"CaretAnywhereInItsCell", 6, {{"GRTEXT", R"("^",43,97,X,7)"}}, 5, 12, U'^'},
        MarkCase{"RadicalSign", 4, kRadicalOfFive, 3, 4, U'\u221A'},
        MarkCase{"RadicalTick", 4, kRadicalOfFive, 3, 3, U' '},
        MarkCase{"RadicalBar", 4, kRadicalOfFive, 2, 5, U'_'},
        MarkCase{"RadicalBarEnd", 4, kRadicalOfFive, 2, 6, U' '},
        MarkCase{"RadicalBarStart", 4, kRadicalOfFive, 2, 4, U' '},
        MarkCase{"PointOfADiagram",
                 4,
                 {{"CIRCLE", "50,51,3,2"}, {"FILLRG", "50,51,2"}},
                 6,
                 6,
                 U'\u2022'},
        MarkCase{"BubbleLeft", 6, kBubbles, 5, 6, U'('},
        MarkCase{"BubbleRight", 6, kBubbles, 5, 8, U')'},
        MarkCase{"BubbleBetweenTwo", 6, kBubbles, 5, 9, U' '},
        MarkCase{"BubbleTop", 6, kBubbles, 4, 7, U' '},
        MarkCase{"BubbleFoot", 6, kBubbles, 6, 8, U' '},
        MarkCase{"FilledBubble", 6, filled_bubbles(), 5, 7, U'\u25CF'},
        MarkCase{"FilledBubbleLeft", 6, filled_bubbles(), 5, 6, U'('},
        MarkCase{"FilledBubbleRight", 6, filled_bubbles(), 5, 8, U')'},
        MarkCase{"FilledBubbleTop", 6, filled_bubbles(), 4, 7, U' '}),
    [](const ::testing::TestParamInfo<MarkCase>& param_info) {
      return std::string(param_info.param.name);
    });

}  // namespace
