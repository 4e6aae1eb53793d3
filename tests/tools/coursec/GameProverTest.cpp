// The course compiler's proof of game keys: every arrangement is enumerated, each item must
// have exactly its keyed choice right, and every rule must change some item's answer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/SourceFile.h"
#include "coursec/GameProver.h"
#include "support/TempFolder.h"

namespace {

// The errors the prover reports for a section source, one a line.
std::string proof_errors(const std::string& source) {
  // The folder must outlive the read below; a new one for every call keeps the sources of
  // different proofs apart.
  test_support::TempFolder folder;
  const auto path = folder.path() / "T.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(path) << source;
  content::Diagnostics diagnostics;
  // The second argument is the name that messages carry, so expected texts can begin with `T.txt:`
  // wherever the temporary folder lies.
  const content::SourceFile file =
      content::read_source(path, "T.txt", content::SourceKind::kSection, diagnostics);
  // Reading and proving report into the same diagnostics, so a source that cannot be read cleanly
  // also shows up in the returned text.
  coursec::prove_games(file, diagnostics);
  std::string errors;
  for (const std::string& error : diagnostics.errors()) errors += error + "\n";
  return errors;
}

// Changes the first occurrence only. A missing `from` records a test failure and returns the text
// unchanged, so a case whose pattern no longer fits the base source is noticed rather than
// silently proving the unedited game.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The head of a one-item set of three people in a row.
const std::string kThreeInARow =
    "=== section T\n"
    "=== set 1\n"
    "@items 1-1\n"
    "@game\n"
    "entities Ann Bob Cy\n"
    "dimension place 1-3 distinct\n";

// Ann before Bob, Cy not first: the rows ABC and ACB.
const std::string kRow = kThreeInARow +
                         "rule ann-before-bob: place(Ann) < place(Bob)\n"
                         "rule cy-not-first: place(Cy) != 1\n"
                         "=== item 1\n"
                         "@type analytical\n"
                         "@ask must\n"
                         "A place(Ann) = 1\n"
                         "B place(Bob) = 1\n"
                         "C place(Cy) = 1\n"
                         "D place(Bob) = 2\n"
                         "E place(Cy) = 3\n"
                         "@key A\n";

// Ann stands first in both rows, while Bob and Cy change places, so only A must be true. Both
// rules are needed for that: without cy-not-first the row CAB comes in, and without ann-before-bob
// the rows BAC and BCA do. An empty result therefore covers the key and the rules together.
TEST(GameProver, ProvesASoundItem) { EXPECT_EQ(proof_errors(kRow), ""); }

// One edit to kRow, `from` replaced by `to`, and a part of the error it must cause. Where a
// message starts with a line number, that number counts lines of the edited source: the @ask line
// is 11 and the heading of item 1 is 9.
struct Fault {
  std::string name;
  std::string from;
  std::string to;
  std::string message;
};

class GameProverFault : public ::testing::TestWithParam<Fault> {};

// Looks for the message anywhere in the report, so an edit that causes further errors still
// passes. The full report is printed on failure.
TEST_P(GameProverFault, IsRefusedNamingItsItemOrRule) {
  const Fault& fault = GetParam();
  EXPECT_NE(proof_errors(replaced(kRow, fault.from, fault.to)).find(fault.message),
            std::string::npos)
      << proof_errors(replaced(kRow, fault.from, fault.to));
}

// The edits follow from the two rows ABC and ACB. `place(Bob) = 2` holds in ABC alone, so key D is
// wrong. `place(Ann) < place(Bob)` holds in both, so A and D are both right. Bob can never be
// first while Ann stands before him, so bob-not-first removes no row and is idle. The condition
// `place(Cy) = 1` contradicts cy-not-first and leaves nothing to examine. Edits to a rule line
// keep the rest of that line, which is why the idle rule is put in front of `rule cy-not-first`.
INSTANTIATE_TEST_SUITE_P(
    Faults, GameProverFault,
    ::testing::Values(
        Fault{"WrongKey",
              "@key A",
              "@key D",
              "T.txt:11: section T item 1: the key is D, but the "
              "proof finds A"},
        Fault{"TwoRightChoices",
              "D place(Bob) = 2",
              "D place(Ann) < place(Bob)",
              "T.txt:11: section T item 1: more than one choice is right: A, D (keyed A)"},
        Fault{"NoRightChoice",
              "A place(Ann) = 1",
              "A place(Ann) = 2",
              "section T item 1: no choice is right"},
        Fault{"IdleRule",
              "rule cy-not-first",
              "rule bob-not-first: place(Bob) != 1\nrule cy-not-first",
              "T.txt:8: set 1: rule `bob-not-first` does no work: without it every item keeps "
              "its answer"},
        Fault{"ImpossibleCondition",
              "@ask must\n",
              "@ask must\nif place(Cy) = 1\n",
              "section T item 1: its condition allows no arrangement"},
        Fault{"NoRuleAllowsAnything",
              "rule cy-not-first: place(Cy) != 1",
              "rule cy-not-first: place(Cy) != 1 and place(Cy) != 2 and place(Cy) != 3",
              "set 1: the rules allow no arrangement"},
        Fault{"MissingAsk",
              "@ask must\n",
              "@choices\n",
              "T.txt:9: section T item 1 states no @ask: its key cannot be proved"},
        Fault{"UnknownName",
              "A place(Ann) = 1",
              "A place(Dan) = 1",
              "`place(Dan) = 1`: `Dan` is not an entity, a value or a function of this game"},
        Fault{"NotACondition",
              "A place(Ann) = 1",
              "A place(Ann) + 1",
              "`place(Ann) + 1` must be a condition"},
        Fault{"MixedKinds",
              "A place(Ann) = 1",
              "A place(Ann) = Bob",
              "`=` compares two things of one kind"},
        Fault{"MissingClaim",
              "E place(Cy) = 3\n",
              "",
              "section T item 1: @ask states a claim for each choice, A to E"},
        Fault{"UnknownForm", "@ask must", "@ask should", "@ask is one of could, must, cannot"},
        Fault{"UnknownSubstitution",
              "@ask must",
              "@ask substitute no-such-rule",
              "no rule `no-such-rule` to substitute"},
        Fault{"NameTwice",
              "entities Ann Bob Cy",
              "entities Ann Bob Ann",
              "`Ann` is already a name in this game"}),
    [](const auto& param_info) { return param_info.param.name; });

// Three people in a row, each in a red or a blue coat: the first is red, exactly one is blue,
// Ann before Bob. Six arrangements: rows ABC, ACB, CAB, each with the blue coat on either of
// the last two.
const std::string kCoats = kThreeInARow +
                           "dimension coat red blue\n"
                           "rule ann-before-bob: place(Ann) < place(Bob)\n"
                           "rule first-red: count(x: place(x) = 1 and coat(x) = red) = 1\n"
                           "rule one-blue: count(x: coat(x) = blue) = 1\n"
                           "=== item 1\n"
                           "@type analytical\n";

// `ask` holds everything between the item's type and its key: the form, an optional condition or
// measured term, and the five choices. It has no final line break, since the test adds one before
// @key.
struct Form {
  std::string name;
  std::string ask;  // the @ask field
  char right;
};

class GameProverForm : public ::testing::TestWithParam<Form> {};

// Every form proves its right choice, and refuses each other key by naming the right one.
TEST_P(GameProverForm, FindsTheOneRightChoice) {
  const Form& form = GetParam();
  // Trying all five letters shows that the proof derives the answer rather than agreeing with
  // whatever key is written.
  for (const char key : std::string("ABCDE")) {
    const std::string errors =
        proof_errors(kCoats + form.ask + "\n@key " + std::string(1, key) + "\n");
    const std::string wrong =
        "the key is " + std::string(1, key) + ", but the proof finds " + std::string(1, form.right);
    // Only text naming item 1 counts against the right key. A message about the set, such as one
    // for an idle rule, is let through, because a single question need not depend on all three
    // rules.
    if (key == form.right) {
      EXPECT_EQ(errors.find("item 1"), std::string::npos) << errors;
    } else {
      EXPECT_NE(errors.find(wrong), std::string::npos) << key << ": " << errors;
    }
  }
}

// In Must, a blue Cy cannot be first, which leaves ABC and ACB, so Ann is first. In Determines, Cy
// first still allows two coats; adding Ann's blue one leaves a single arrangement. In Substitute,
// two red coats among three people say the same as one blue. Where choices are numbers, the letter
// stands for the count: Ann or Cy could be first, so HowManyCould is 2, choice C. With Cy first
// only Cy must be red, so HowManyMust is 1, choice B. In FullArrangement, A breaks the order, B
// and D put blue first, and E has two blues.
INSTANTIATE_TEST_SUITE_P(
    Forms, GameProverForm,
    ::testing::Values(
        Form{"Must",
             "@ask must\nif coat(Cy) = blue\nA place(Ann) = 1\nB coat(Bob) = blue\n"
             "C place(Cy) = 3\nD place(Bob) = 3\nE coat(Ann) = blue",
             'A'},
        Form{"Could",
             "@ask could\nif coat(Ann) = blue\nA place(Ann) = 1\nB coat(Bob) = blue\n"
             "C place(Cy) = 3\nD place(Cy) = 1\nE coat(Cy) = blue",
             'D'},
        Form{"Cannot",
             "@ask cannot\nA place(Cy) = 1\nB coat(Cy) = blue\nC coat(Bob) = blue\n"
             "D place(Bob) = 2\nE coat(Ann) = blue and place(Ann) = 1",
             'E'},
        Form{"NeedNot",
             "@ask need-not\nA place(Ann) < place(Bob)\nB count(x: coat(x) = red) = 2\n"
             "C place(Bob) != 1\nD coat(Cy) = red\nE count(x: coat(x) = blue) = 1",
             'D'},
        Form{"Determines",
             "@ask determines\nA place(Cy) = 1\nB place(Cy) = 1 and coat(Ann) = blue\n"
             "C coat(Bob) = blue\nD place(Ann) = 1\nE coat(Cy) = red",
             'B'},
        Form{"Substitute",
             "@ask substitute one-blue\nA count(x: coat(x) = blue) >= 1\n"
             "B coat(Bob) = blue\nC count(x: coat(x) = blue) <= 1\n"
             "D count(x: coat(x) = red) = 2\nE place(Ann) < 3",
             'D'},
        Form{"HowManyCould",
             "@ask how-many could\nof x: place(x) = 1\nA 0\nB 1\nC 2\nD 3\nE 4",
             'C'},
        Form{"HowManyMust",
             "@ask how-many must\nif place(Cy) = 1\nof x: coat(x) = red\nA 0\nB 1\nC 2\nD 3\nE 4",
             'B'},
        Form{"Max",
             "@ask max\nof count(x: coat(x) = red and place(x) <= 2)\nA 0\nB 1\nC 2\nD 3\nE 4",
             'C'},
        Form{"Min", "@ask min\nof place(Cy)\nA 0\nB 1\nC 2\nD 3\nE 4", 'B'},
        Form{"FullArrangement",
             "@ask could\nA seq(place, Bob, Ann, Cy) and coat(Cy) = blue\n"
             "B seq(place, Ann, Cy, Bob) and group(coat, blue, Ann)\n"
             "C seq(place, Cy, Ann, Bob) and group(coat, red, Cy, Ann)\n"
             "D seq(place, Cy, Ann, Bob) and group(coat, blue, Cy)\n"
             "E seq(place, Ann, Bob, Cy) and group(coat, blue, Bob, Cy)",
             'C'}),
    [](const auto& param_info) { return param_info.param.name; });

// Offices on two floors, two in a row each: a place is a floor and a number together, and no
// two people share one. Ann and Bob take column 2, so Cy and Dee share column 1.
TEST(GameProver, ProvesAGameOfTwoDimensionsSharingPlaces) {
  // If Ann and Bob shared office 1, they would fill it on both floors and leave no place for Cy,
  // whom cy-west puts there. They must take office 2, and Dee gets the place left in office 1,
  // which is choice B. Cy and Dee may still swap floors, so A, D and E are not certain.
  const std::string grid =
      "=== section T\n"
      "=== set 1\n"
      "@items 1-1\n"
      "@game\n"
      "entities Ann Bob Cy Dee\n"
      "dimension floor upper:2 lower:2\n"
      "dimension office 1-2\n"
      "distinct floor office\n"
      "rule ann-above-bob: floor(Ann) = upper and floor(Bob) = lower and office(Ann) = "
      "office(Bob)\n"
      "rule cy-west: office(Cy) = 1\n"
      "=== item 1\n"
      "@type analytical\n"
      "@ask must\n"
      "A floor(Dee) = upper\n"
      "B office(Dee) = 1\n"
      "C office(Ann) = 1\n"
      "D floor(Cy) = lower\n"
      "E floor(Dee) = floor(Ann)\n"
      "@key B\n";
  // No error also means that both rules do work. Without cy-west, Ann and Bob could take office 1
  // and send Dee to office 2; without ann-above-bob, Dee could be in office 2 as well.
  EXPECT_EQ(proof_errors(grid), "");
  // Without the shared places, Dee may sit anywhere, and Ann and Bob in either column.
  EXPECT_NE(proof_errors(replaced(grid, "distinct floor office\n", "")).find("no choice is right"),
            std::string::npos);
}

}  // namespace
