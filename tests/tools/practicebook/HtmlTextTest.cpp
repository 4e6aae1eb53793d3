#include <gtest/gtest.h>

#include "practicebook/HtmlText.h"

namespace practicebook {
namespace {

TEST(HtmlText, EscapesEveryMarkupCharacter) {
  EXPECT_EQ(escape_html(R"(a < b & c > "d" 'e')"),
            "a &lt; b &amp; c &gt; &quot;d&quot; &#39;e&#39;");
  EXPECT_EQ(escape_html("&amp;"), "&amp;amp;");
}

TEST(HtmlText, BlankLinesSeparateParagraphsThatKeepTheirLines) {
  EXPECT_EQ(paragraphs_html("one\ntwo\n\n\n  indented <x>\nlast"),
            "<p class=\"lines\">one\ntwo</p>\n"
            "<p class=\"lines\">  indented &lt;x&gt;\nlast</p>\n");
}

TEST(HtmlText, EmptyOrBlankTextMakesNoParagraph) {
  EXPECT_EQ(paragraphs_html(""), "");
  EXPECT_EQ(paragraphs_html("  \n\n "), "");
}

}  // namespace
}  // namespace practicebook
