// The notation of mathematics in the section sources, in its screen form (PC characters, one
// byte a cell) and its book form (HTML).
#include <gtest/gtest.h>

#include <string>

#include "content/MathText.h"

namespace {

struct Case {
  const char* source;
  const char* screen;
  const char* book;  // with variables in italics
};

// The PC font's codes: 0xFD superscript two, 0xFB radical, 0xAB one half, 0xAC one quarter,
// 0xF3 less or equal, 0xF2 greater or equal, 0xF1 plus or minus, 0xF6 division, 0xE3 pi,
// 0xF8 degree.
const Case kCases[] = {
    {"x^2 + y^3", "x\xFD + y^3", "<i>x</i><sup>2</sup> + <i>y</i><sup>3</sup>"},
    {"2^(x + 3) = 32", "2^(x + 3) = 32", "2<sup><i>x</i> + 3</sup> = 32"},
    {"10^-3", "10^-3", "10<sup>\u22123</sup>"},
    {"sqrt(2) + sqrt(x + 1)",
     "\xFB"
     "2 + \xFB(x + 1)",
     "<span class=\"radical\">\u221A<span class=\"radicand\">2</span></span> + "
     "<span class=\"radical\">\u221A<span class=\"radicand\"><i>x</i> + 1</span></span>"},
    {"1/2 of 1/4, 3/8",
     "\xAB of \xAC, 3/8",
     "<span class=\"fraction\"><span class=\"numerator\">1</span><span "
     "class=\"denominator\">2</span></span> of <span class=\"fraction\"><span "
     "class=\"numerator\">1</span><span class=\"denominator\">4</span></span>, <span "
     "class=\"fraction\"><span class=\"numerator\">3</span><span "
     "class=\"denominator\">8</span></span>"},
    // A parenthesized numerator or denominator loses its parentheses to the fraction bar.
    {"(x + 1)/(x + 2)",
     "(x + 1)/(x + 2)",
     "<span class=\"fraction\"><span class=\"numerator\"><i>x</i> + 1</span><span "
     "class=\"denominator\"><i>x</i> + 2</span></span>"},
    // Something written against either side keeps the slash: 2x/3, and/or.
    {"2x/3 and/or", "2x/3 and/or", "2<i>x</i>/3 and/or"},
    {"64 / 8 = 8, 3 * 8 = 24", "64 \xF6 8 = 8, 3 x 8 = 24", "64 \u00F7 8 = 8, 3 \u00D7 8 = 24"},
    {"x <= 1, y >= 2, a != b, +-3",
     "x \xF3 1, y \xF2 2, a <> b, \xF1"
     "3",
     "<i>x</i> \u2264 1, <i>y</i> \u2265 2, <i>a</i> \u2260 <i>b</i>, \u00B1"
     "3"},
    {"10pi, pi r^2, 50deg",
     "10\xE3, \xE3 r\xFD, 50\xF8",
     "10\u03C0, \u03C0 <i>r</i><sup>2</sup>, 50\u00B0"},
    // Minus signs against hyphens and ranges.
    {"(-3, 3), x - 1, 1-15, x-axis",
     "(-3, 3), x - 1, 1-15, x-axis",
     "(\u22123, 3), <i>x</i> \u2212 1, 1-15, <i>x</i>-axis"},
    // The article a, and words that are not variables.
    {"If a and b are positive, a number xy is 5th, ab",
     "If a and b are positive, a number xy is 5th, ab",
     "If <i>a</i> and <i>b</i> are positive, a number <i>xy</i> is 5th, <i>ab</i>"},
    {"P < Q & \"R\"", "P < Q & \"R\"", "P &lt; Q &amp; &quot;R&quot;"},
    // Unclosed and stray marks are kept as written.
    {"sqrt(2 and ^ and ) )",
     "\xFB(2 and ^ and ) )",
     "<span class=\"radical\">\u221A<span class=\"radicand\">2 and ^ and </span></span> )"},
    {"sqrt(2",
     "\xFB"
     "2",
     "<span class=\"radical\">\u221A<span class=\"radicand\">2</span></span>"},
};

TEST(MathText, ScreenAndBookForms) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(content::math_screen_line(c.source), c.screen);
    EXPECT_EQ(content::math_html_line(c.source, true), c.book);
  }
}

TEST(MathText, ProseKeepsItsLettersUpright) {
  EXPECT_EQ(content::math_html_line("a x b - c", false), "a x b - c");
  EXPECT_EQ(content::math_html_line("x^2", false), "x<sup>2</sup>");
}

}  // namespace
