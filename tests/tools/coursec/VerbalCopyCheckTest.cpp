// The copy check on reading items: a keyed choice may share up to five consecutive words with
// its passage, whatever the case, punctuation and line breaks between them; six are refused.
// Wrong choices may quote the passage freely (each fixture's choice A copies its first line).
#include <gtest/gtest.h>

#include "CoursecFixture.h"
#include "coursec/VerbalCopyCheck.h"

namespace {

using coursec_test::CoursecFixture;

// `passage` and `choice` are raw text; `run` is in the normalised form that comparable_words
// gives, lower case and without punctuation.
struct SharedRun {
  std::string name;
  std::string passage;
  std::string choice;
  std::string run;  // the longest shared run, words joined by one blank
};

class SharedRunTest : public ::testing::TestWithParam<SharedRun> {};

TEST_P(SharedRunTest, FindsTheLongestRunOfComparableWords) {
  // The passage goes first and the choice second. The order matters for ties, as the case with two
  // equal runs shows.
  const std::vector<std::string> run = coursec::longest_shared_run(
      coursec::comparable_words(GetParam().passage), coursec::comparable_words(GetParam().choice));
  std::string joined;
  // Puts a blank before every word but the first, so an empty run stays an empty string.
  for (const std::string& word : run) joined += (joined.empty() ? "" : " ") + word;
  EXPECT_EQ(joined, GetParam().run);
}

// An apostrophe is dropped without splitting, so `player's` matches `players`, while a hyphen
// makes two words of `thin-walled`. When two runs are equally long, the one that comes first in
// the choice wins: `one two three` stands last in the passage but first in the choice. In the last
// case the extra x cuts the match into `a b c` and the longer `d e f g`.
INSTANTIATE_TEST_SUITE_P(
    Copy, SharedRunTest,
    ::testing::Values(
        SharedRun{"NoWordInCommon", "Rings record the weather.", "a calendar of storms", ""},
        SharedRun{"CaseAndPunctuationIgnored",
                  "The quill plucked the string; in much the same way.",
                  "THE STRING, in much \"the\" same",
                  "the string in much the same"},
        SharedRun{"AcrossALineBreak",
                  "a tree stressed\nin midsummer may lay",
                  "Tree stressed in midsummer",
                  "tree stressed in midsummer"},
        SharedRun{"ApostropheStaysInItsWord",
                  "the player's finger pressed",
                  "players finger",
                  "players finger"},
        SharedRun{"HyphenSeparates",
                  "large and thin-walled cells",
                  "thin walled cells",
                  "thin walled cells"},
        SharedRun{"FirstOfTwoEqualRuns",
                  "red green blue. one two three.",
                  "one two three and red green blue",
                  "one two three"},
        SharedRun{"RunBrokenByOneWord", "a b c d e f g", "a b c x d e f g", "d e f g"}),
    [](const auto& test) { return test.param.name; });

// Builds the blocks directly, without a file, with line numbers chosen so that messages can be
// predicted. Items 1 and 2 share passage A; only item 2 carries the wording under test.
content::SourceFile reading_source(const std::string& passage, const std::string& keyed) {
  content::Block text{"passage", "A", 1, {}, {{"items", "1-2", 2, {}}, {"text", "", 3, {}}}};
  int line = 4;
  // Splits the passage at line breaks. When none is left, the end is the passage's length and the
  // next start lies beyond it, which ends the loop. The `<=` keeps a last empty line.
  for (std::size_t start = 0; start <= passage.size();) {
    const std::size_t end = std::min(passage.find('\n', start), passage.size());
    text.fields[1].lines.push_back({line++, passage.substr(start, end - start)});
    start = end + 1;
  }
  // The passage block is copied into the file here, so its lines must be complete by now.
  content::SourceFile file{"II.txt", {text}};
  for (int item = 1; item <= 2; ++item) {
    content::Block block{"item", std::to_string(item), 20 * item, {}, {}};
    // Both items are keyed B. Choice A repeats the first passage line, nine words of kPassage, and
    // would be refused if the check looked at choices that are not keyed.
    block.fields = {{"type", "reading", 20 * item + 1, {}},
                    {"choices",
                     "",
                     20 * item + 2,
                     {{20 * item + 3, "(A) " + passage.substr(0, passage.find('\n'))},
                      {20 * item + 4, "(B) " + (item == 2 ? keyed : "another thing")}}},
                    {"key", "B", 20 * item + 5, {}}};
    file.blocks.push_back(block);
  }
  return file;
}

struct CopyVerdict {
  std::string name;
  std::string passage;
  std::string keyed;
  std::string error;  // empty when the item passes
};

class CopyCheckTest : public ::testing::TestWithParam<CopyVerdict> {};

TEST_P(CopyCheckTest, RefusesSixCopiedWordsInTheKeyedChoiceOnly) {
  content::Diagnostics diagnostics;
  coursec::check_copied_answers(reading_source(GetParam().passage, GetParam().keyed), diagnostics);
  if (GetParam().error.empty()) {
    EXPECT_FALSE(diagnostics.failed()) << diagnostics.errors().front();
  } else {
    // Stops the test unless there is exactly one error, which makes reading the first one valid
    // and shows that item 1 raised none.
    ASSERT_EQ(diagnostics.errors().size(), 1u);
    EXPECT_EQ(diagnostics.errors().front(), GetParam().error);
  }
}

// The line break falls inside the third case's run: `a key gently or hard` ends one line and `the
// quill` begins the next, seven words in all.
const std::string kPassage =
    "Whether the player pressed a key gently or hard,\nthe quill plucked the string in much the "
    "same way.";

// The first two cases stand on either side of the limit. `the quill plucked the string` is five
// words and passes; adding `in` makes six and is refused, and the run ends there because the
// passage goes on with `much`, not `one`.
INSTANTIATE_TEST_SUITE_P(
    Copy, CopyCheckTest,
    ::testing::Values(
        CopyVerdict{"FiveWordsPass", kPassage, "the quill plucked the string alike", ""},
        CopyVerdict{"SixWordsRefused",
                    kPassage,
                    "the quill plucked the string in one way",
                    "II.txt:44: item 2: the keyed choice repeats 6 consecutive words of its "
                    "passage (\"the quill plucked the string in\"); answer in other words than "
                    "the passage's"},
        CopyVerdict{"AcrossPunctuationAndLineBreak",
                    kPassage,
                    "A key: gently -- or HARD; the Quill!",
                    "II.txt:44: item 2: the keyed choice repeats 7 consecutive words of its "
                    "passage (\"a key gently or hard the quill\"); answer in other words than "
                    "the passage's"}),
    [](const auto& test) { return test.param.name; });

// The course compiler runs the check on every section it reads.
TEST_F(CoursecFixture, CompilerRefusesACopiedReadingAnswer) {
  std::string section = coursec_test::valid_section(coursec_test::plan_of("II"));
  const std::string item = "=== item 17\n@type reading\n";
  // The insertion below needs a valid position, so the test stops here if the fixture's item 17 is
  // written differently.
  ASSERT_NE(section.find(item), std::string::npos);
  // Inserted directly after the type line, so the choices become a field of item 17. Only choice C
  // shares seven words with the passage, so the expected error depends on the fixture keying this
  // item to C.
  section.insert(section.find(item) + item.size(),
                 "@choices\n(A) one\n(B) two\n(C) the trees of one region share rings\n(D) "
                 "four\n(E) five\n");
  // The passage is appended after the items; its @items range, not its position, ties it to item
  // 17.
  section += "\n=== passage A\n@items 17-22\n@text\nSo the trees of one region share rings.\n";
  write("sections/II.txt", section);
  compile();
  EXPECT_NE(errors().find("item 17: the keyed choice repeats 7 consecutive words"),
            std::string::npos)
      << errors();
}

}  // namespace
