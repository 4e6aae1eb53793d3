// The compiler's proof of quantitative keys, on small sections written for the fault each
// shows: the derived relation or value against the key, a hidden case that turns a comparison
// to D, a value found among the choices twice, and statements that cannot be worked out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/SectionPlan.h"
#include "coursec/QuantProver.h"

namespace {

namespace fs = std::filesystem;

// Errors and notes are kept apart because an unproved item gives a note and no error. Both hold
// one message a line.
struct Outcome {
  std::string errors, notes;
};

// Proves one item of section I, written with `formal` (the lines of its @formal field, or an
// @unproved line) and `key`; items 21-25 read the chart of a passage.
Outcome prove(int item, const std::string& formal, const std::string& key) {
  // The process number keeps test processes that run at the same time from overwriting each
  // other's file. Calls within one process reuse the name, which works because they run one after
  // another and the file is removed each time.
  const fs::path path =
      fs::temp_directory_path() / ("quant-prover-" + std::to_string(getpid()) + ".txt");
  std::ofstream(path) << "=== section I\n"
                         "=== passage A\n@items 21-25\n@chart bar Sales\nJanuary 120\n"
                         "Rainy days 90\n2020 10 30\n@legend\nNorth\nSouth\n"
                         "=== item "
                      << item << "\n@type x\n"
                      << formal << "\n@key " << key << "\n";
  content::Diagnostics diagnostics;
  const content::SourceFile file =
      content::read_source(path, "I.txt", content::SourceKind::kSection, diagnostics);
  // The file can go before the proof, which works from the blocks already read.
  fs::remove(path);
  // The first plan is used for every call, matching the fixed heading of section I.
  coursec::prove_quantitative_keys(file, content::section_plans()[0], diagnostics);
  Outcome outcome;
  for (const std::string& error : diagnostics.errors()) outcome.errors += error + "\n";
  for (const std::string& note : diagnostics.notes()) outcome.notes += note + "\n";
  return outcome;
}

// `item` matters as well as the statement: the cases use items 1 to 8 for comparisons and 16 to 18
// and 21 for problems, and the same form is accepted or refused accordingly.
struct Case {
  const char* what;
  int item;
  const char* formal;
  const char* key;
  const char* error;  // a part of the one error expected; empty: the key is proved
};

TEST(QuantProver, DerivesTheKeyAndNamesTheItemWhenItDisagrees) {
  // The first case compares 24 with 25, so B is right. For n in 0..5, n^2 + n equals 3n at 0, is
  // less at 1 and greater at 3, so the answer is D. The conditions 3 < n < 7 and n even leave 4
  // and 6, where A is greater. With p < q and p + q at most 12, the largest product is 5 * 7 = 35,
  // equal to column B. The chart item is 120 - 90 + 30 - 10 = 50; 22.6 lies 1.6 from choice C and
  // 1.4 from D, too close to call.
  const Case cases[] = {
      {"a right key", 1, "@formal\na 3/8 * 64\nb 5/12 * 60", "B", ""},
      {"a wrong key",
       1,
       "@formal\na 3/8 * 64\nb 5/12 * 60",
       "A",
       "I.txt:16: section I item 1: the key is A, but the formal statement gives B: Column B is "
       "greater\n"},
      {"equal columns", 2, "@formal\na 2^10\nb 4^5", "C", ""},
      {"fractions below 1 hide the other order",
       3,
       "@formal\nreal x positive\na x^2\nb x",
       "A",
       "gives D: Column A is greater at x = 1000000; Column B is greater at x = 999/1000; the "
       "columns are equal at x = 1"},
      {"the same with its key D", 3, "@formal\nreal x positive\na x^2\nb x", "D", ""},
      {"zero, the end of a range, makes D",
       4,
       "@formal\ninteger n 0..5\na n^2 + n\nb 3n",
       "A",
       "gives D"},
      {"a condition leaves only one order",
       4,
       "@formal\ninteger n -20..20\nif 3 < n < 7\nif mod(n, 2) = 0\na n^2 - 10\nb n",
       "A",
       ""},
      {"the equality at a closed end", 5, "@formal\nreal x [0, 1]\na x\nb x^2", "A", "gives D"},
      {"the open interval leaves it out", 5, "@formal\nreal x (0, 1)\na x\nb x^2", "A", ""},
      {"a greatest possible value",
       6,
       "@formal\ninteger p 1..20\ninteger q 1..20\nif p < q and p + q <= 12\na greatest p * q\nb "
       "35",
       "B",
       "gives C (Column A is 35, Column B 35)"},
      {"a problem's value among the choices",
       16,
       "@formal\ninteger x -1000..1000\nif 3x - 7 = 2x + 5\nvalue 4x\nchoices -8 | 12 | 32 | 48 | "
       "52",
       "D",
       ""},
      {"a problem keyed to another choice",
       16,
       "@formal\nvalue 48\nchoices -8 | 12 | 32 | 48 | 52",
       "B",
       "the key is B, but the formal statement gives D (the value is 48)"},
      {"a value found twice",
       16,
       "@formal\nvalue 4\nchoices 4 | 2 + 2 | 5 | 6 | 7",
       "A",
       "the value 4 is choices AB"},
      {"a value found nowhere",
       16,
       "@formal\nvalue 1/3\nchoices 0.33 | 1 | 2 | 3 | 4",
       "A",
       "the value 1/3 is none of the choices"},
      {"a value the statement leaves open",
       17,
       "@formal\ninteger x 1..3\nvalue x\nchoices 1 | 2 | 3 | 4 | 5",
       "A",
       "is not determined"},
      {"the nearest choice by a clear margin",
       18,
       "@formal\nnearest 240/990 * 100\nchoices 12 | 18 | 21 | 24 | 27",
       "D",
       ""},
      {"two choices about as near",
       18,
       "@formal\nnearest 22.6\nchoices 12 | 18 | 21 | 24 | 27",
       "D",
       "the value 113/5 is about as near to choice C as to choice D"},
      {"a data item reads its chart",
       21,
       "@formal\nvalue january - rainy_days + _2020_2 - _2020_1\nchoices 10 | 20 | 30 | 40 | 50",
       "E",
       ""},
      {"a row name outside the passage",
       16,
       "@formal\nvalue january\nchoices 10 | 20 | 30 | 40 | 120",
       "E",
       "unknown name `january`"},
      {"a division by zero at one allowed value",
       7,
       "@formal\nreal x [-1, 1]\na 1/(x + 1)\nb 0",
       "A",
       "`1/(x + 1)` at x = -1: division by zero"},
      {"no value meets the conditions",
       7,
       "@formal\ninteger n 1..5\nif n > 9\na n\nb 0",
       "A",
       "no value meets the conditions"},
      {"too many assignments",
       7,
       "@formal\ninteger p 1..1000\ninteger q 1..1000\ninteger r 1..1000\na p\nb q",
       "A",
       "the domains hold too many values"},
      {"a proof that would run for hours",
       7,
       "@formal\ninteger p 1..1000\ninteger q 1..1000\na count(k, 1, 100000, mod(k, p) = q)\nb 0",
       "A",
       "the statement takes too many steps to work out"},
      {"an unknown statement",
       7,
       "@formal\nsuppose x > 0\na 1\nb 2",
       "B",
       "unknown statement `suppose`"},
      {"a comparison written as a problem",
       7,
       "@formal\nvalue 1\nchoices 1 | 2 | 3 | 4 | 5",
       "A",
       "a comparison states `a` and `b`"},
      {"a problem with four choices",
       16,
       "@formal\nvalue 1\nchoices 1 | 2 | 3 | 4",
       "A",
       "a problem states `value` (or `nearest`) and five `choices`"},
      {"an item with no statement", 8, "@stem", "A", "states no @formal"},
      {"an unproved item without its reason", 8, "@unproved", "A", "@unproved takes a reason"},
  };
  for (const Case& c : cases) {
    // Adds the case's description to failures below, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    const Outcome outcome = prove(c.item, c.formal, c.key);
    if (std::string(c.error).empty()) {
      EXPECT_EQ(outcome.errors, "");
    } else {
      EXPECT_NE(outcome.errors.find(c.error), std::string::npos) << outcome.errors;
      // The first line break must be the last character, so exactly one error was reported. An
      // empty report would satisfy this too, as both sides become the largest size value; the
      // check above rules that out.
      EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << outcome.errors;
    }
  }
}

TEST(QuantProver, ListsTheUnprovedItemsWithTheirReasons) {
  // The key B is accepted without being worked out; the reason written after @unproved has to
  // reach the note word for word.
  const Outcome outcome = prove(14, "@unproved the figure's lengths are read, not stated", "B");
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.notes,
            "I.txt: section I item 14 is not proved: the figure's lengths are read, not stated\n");
}

}  // namespace
