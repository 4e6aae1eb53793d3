/*
 * Compares the generated HTML for short texts with exact strings, covering escaping, the split
 * into paragraphs and the typesetting of mathematics.
 */
#include <gtest/gtest.h>

#include "practicebook/HtmlText.h"

namespace practicebook {
namespace {

TEST(HtmlText, EscapesEveryMarkupCharacter) {
  EXPECT_EQ(escape_html(R"(a < b & c > "d" 'e')"),
            "a &lt; b &amp; c &gt; &quot;d&quot; &#39;e&#39;");
  // Escaping is not idempotent: text that is already escaped gets its ampersand escaped again, so
  // it must be applied once.
  EXPECT_EQ(escape_html("&amp;"), "&amp;amp;");
}

TEST(HtmlText, BlankLinesSeparateParagraphsThatKeepTheirLines) {
  EXPECT_EQ(paragraphs_html("one\ntwo\n\n\n  indented <x>\nlast", TextKind::kProse),
            "<p class=\"lines\">one\ntwo</p>\n"
            "<p class=\"lines\">  indented &lt;x&gt;\nlast</p>\n");
}

TEST(HtmlText, EmptyOrBlankTextMakesNoParagraph) {
  EXPECT_EQ(paragraphs_html("", TextKind::kProse), "");
  EXPECT_EQ(paragraphs_html("  \n\n ", TextKind::kMathematics), "");
}

// Only the lone letter x turns italic; the word "If" stays upright. The same hyphen stays a hyphen
// in prose.
TEST(HtmlText, MathematicsSetsItsLettersAndSigns) {
  EXPECT_EQ(paragraphs_html("If x - 1 = 2,\nx^2 = 9", TextKind::kMathematics),
            "<p class=\"lines\">If <i>x</i> \u2212 1 = 2,\n<i>x</i><sup>2</sup> = 9</p>\n");
  EXPECT_EQ(paragraphs_html("a well-known x - y", TextKind::kProse),
            "<p class=\"lines\">a well-known x - y</p>\n");
}

}  // namespace
}  // namespace practicebook
