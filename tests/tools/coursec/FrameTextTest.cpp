// Compiling frame markup: the highlight braces, the blanks they replace, the screen widths.
#include <gtest/gtest.h>

#include "coursec/FrameText.h"

namespace {

using content::Diagnostics;
using coursec::compile_frame;
using coursec::FrameSource;

constexpr coursec::Markup kMarkup{1, 26};

FrameSource source(std::vector<std::string> lines) {
  FrameSource frame{703, "frame 703", {"menus.txt", 1}, {}};
  int number = 2;
  for (std::string& line : lines) frame.lines.push_back({number++, std::move(line)});
  return frame;
}

struct MarkupCase {
  std::vector<std::string> lines;
  std::string text;
  std::vector<int> widths;
};

class CoursecMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(CoursecMarkupTest, CompilesToHighlightCharactersAndScreenWidths) {
  Diagnostics diagnostics;
  const coursec::CompiledFrame frame =
      compile_frame(source(GetParam().lines), kMarkup, diagnostics);
  EXPECT_FALSE(diagnostics.failed()) << diagnostics.errors().front();
  EXPECT_EQ(frame.text, GetParam().text);
  EXPECT_EQ(frame.line_widths(), GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CoursecMarkupTest,
    ::testing::Values(
        // Each brace replaces the blank beside it and shows as a blank itself.
        MarkupCase{{"the {correct} choice"},
                   "the\x01"
                   "correct\x01"
                   "choice",
                   {18}},
        // Before a full stop the closing highlight shows as nothing.
        MarkupCase{{"is {C}."},
                   "is\x01"
                   "C\x01.",
                   {5}},
        // At the start of a line nothing is dropped; at its end the closing one is a blank.
        MarkupCase{{"{1}  one", "two {x}"},
                   "\x01"
                   "1\x01 one\r\ntwo\x01x\x01",
                   {7, 6}},
        // A stretch may run on to the next line, as the highlight does on the screen.
        MarkupCase{{"a {b", "c} d"},
                   "a\x01"
                   "b\r\nc\x01"
                   "d",
                   {3, 3}},
        MarkupCase{{"", "  indented"}, "\r\n  indented", {0, 10}}));

struct FaultCase {
  std::vector<std::string> lines;
  std::string message;  // expected in the error, with the line of the fault
};

class CoursecFrameTextFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CoursecFrameTextFaultTest, IsRefusedAtItsLine) {
  Diagnostics diagnostics;
  compile_frame(source(GetParam().lines), kMarkup, diagnostics);
  ASSERT_TRUE(diagnostics.failed());
  EXPECT_NE(diagnostics.errors().front().find(GetParam().message), std::string::npos)
      << diagnostics.errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CoursecFrameTextFaultTest,
    ::testing::Values(
        FaultCase{{"ok", "end \x1a here"}, "menus.txt:3: frame 703 holds the frame end"},
        FaultCase{{"raw \x01 byte"}, "menus.txt:2: frame 703 holds the highlight"},
        FaultCase{{"mail a@b"}, "menus.txt:2: frame 703 holds `@`"},
        FaultCase{{"caf\xc3\xa9"}, "menus.txt:2: frame 703 holds character code 195"},
        FaultCase{{"one", "closes} early"}, "menus.txt:3: frame 703: `}` without"},
        FaultCase{{"{a {b}"}, "menus.txt:2: frame 703: `{` inside"},
        FaultCase{{"x", "{never closed", "y"}, "menus.txt:3: frame 703: `{` is never"},
        FaultCase{{}, "menus.txt:1: frame 703 has no text"}));

TEST(CoursecFrameLength, TheTextBufferBoundsAFrame) {
  const std::string line(78, 'x');  // 78 characters and CR LF: 80 bytes a line
  Diagnostics fits;
  compile_frame(source(std::vector<std::string>(24, line)), kMarkup, fits);  // 24 * 80 - 2
  EXPECT_FALSE(fits.failed());
  Diagnostics too_long;
  std::vector<std::string> lines(24, line);
  lines.back() += "xxx";  // 1921 bytes
  compile_frame(source(lines), kMarkup, too_long);
  ASSERT_TRUE(too_long.failed());
  EXPECT_NE(too_long.errors().front().find("holds 1921 characters"), std::string::npos);
}

}  // namespace
