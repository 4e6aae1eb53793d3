/*
 * Drives the SETSTR, SUBSTR and PUTSTR statements through the run time and checks the string
 * variables and console output they leave. Each test starts from a fresh scripted machine with the
 * same declared variables, so results carry over only between the statements of one test. Texts
 * are compared up to their first zero byte; where the bytes behind that matter, the whole space is
 * compared instead.
 */
#include <gtest/gtest.h>

#include "content/SectionPlan.h"
#include "runtime/core/Runtime.h"
#include "support/RuntimeFixture.h"

namespace {

struct StringStatementsTest : ::testing::Test {
  pc::ScriptedMachine pc;
  // Built from pc.machine, so pc has to stay declared above it.
  runtime::Runtime rt{pc.machine};

  void SetUp() override {
    rt.execute("DCLNUM", "-32000,32000,ITEM");
    // The order matters: KEY follows S and AFTER follows MODE, and later tests look at these
    // neighbours for overruns.
    rt.execute("DCLSTR", "4,DUM2,S,KEY,MODE,AFTER");
    rt.execute("DCLSTR", "80,DUMMY,TEMPAR");
    rt.execute("DCLSTR", "200,RESPAR");
  }
  std::string text(const char* name) { return testing_support::variable_text(rt, name); }
  // Returns the declared length plus one byte, zeros included: five bytes for a variable of length
  // 4.
  std::string space(const char* name) {
    const auto bytes = rt.string_space(rt.find_variable(name));
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(StringStatementsTest, SetstrJoinsParts) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(MODE,"P")", "P"},
      {R"(MODE," ")", " "},
      {R"(MODE,"",S)", ""},
      {"MODE", ""},
      {R"(MODE,"ABCD")", "ABCD"},  // exactly the declared length fits
  };
  for (const auto& [statement, expected] : cases) {
    // Gives MODE a known text first, so an empty result shows that the statement cleared it.
    rt.execute("SETSTR", "MODE,\"XX\"");
    rt.execute("SETSTR", statement);
    EXPECT_EQ(text("MODE"), expected) << statement;
  }
  rt.execute("SETSTR", R"(DUM2,"12")");
  rt.execute("SETSTR", R"(S,"B")");
  rt.execute("SETSTR", R"(KEY,"C")");
  rt.execute("SETSTR", R"(DUMMY,DUM2,".    ",S,"        ",KEY)");
  EXPECT_EQ(text("DUMMY"), "12.    B        C");
  EXPECT_EQ(pc.console.text(), "");
}

TEST_F(StringStatementsTest, SetstrStopsAtThePartThatDoesNotFit) {
  // A part is joined whole or not at all: "AB" and "CD" fill the four characters and "E" is
  // dropped, while "CDE" after "AB" would make five, so only "AB" stays.
  const std::pair<const char*, const char*> cases[] = {
      {R"(S,"AB","CD","E")", "ABCD"}, {R"(S,"AB","CDE")", "AB"}, {R"(S,"ABCDE")", ""}};
  for (const auto& [statement, expected] : cases) {
    rt.execute("SETSTR", statement);
    EXPECT_EQ(text("S"), expected) << statement;
    EXPECT_EQ(pc.console.take(), "\nSETSTR ERROR, Exceeds maximum length, S") << statement;
  }
  EXPECT_EQ(text("KEY"), "");  // the next space is untouched
}

TEST_F(StringStatementsTest, SubstrCopiesPositionsOfTheSpace) {
  rt.execute("SETSTR", R"(TEMPAR,"ABCDEFG")");
  testing_support::variable_value(rt, "ITEM") = 3;
  // Positions count from 1 and both ends are included, so 3 to 3 copies just "C".
  rt.execute("SUBSTR", "S,TEMPAR,ITEM,ITEM");
  EXPECT_EQ(text("S"), "C");
  rt.execute("SUBSTR", "S,TEMPAR,4,7");  // exactly the declared length
  EXPECT_EQ(text("S"), "DEFG");
  rt.execute("SUBSTR", "S,TEMPAR,6,9");  // stops at the text's end, the rest zero
  EXPECT_EQ(space("S"), std::string("FG\0\0\0", 5));
  // S holds "FG" here, so position 2 is "G".
  rt.execute("SUBSTR", "S,S,2,2");  // from itself
  EXPECT_EQ(text("S"), "G");
  EXPECT_EQ(pc.console.text(), "");
}

TEST_F(StringStatementsTest, SubstrRefusesBadRanges) {
  rt.execute("SETSTR", R"(TEMPAR,"ABCDEFG")");
  rt.execute("SETSTR", R"(S,"KEEP")");
  // The last range spans 65536 positions, a count that becomes 0 in 16 bits, yet it must still be
  // refused as too long.
  const std::pair<const char*, const char*> cases[] = {
      {"S,TEMPAR,3,2", "\nSUBSTR ERROR, End position < Start position, S"},
      {"S,TEMPAR,1,5", "\nSUBSTR ERROR, Exceeds maximum length, S"},
      {"S,TEMPAR,-32768,32767", "\nSUBSTR ERROR, Exceeds maximum length, S"},
  };
  for (const auto& [statement, message] : cases) {
    rt.execute("SUBSTR", statement);
    EXPECT_EQ(text("S"), "KEEP") << statement;
    EXPECT_EQ(pc.console.take(), message) << statement;
  }
}

TEST_F(StringStatementsTest, SubstrOutsideTheSourceReadsZeroBytes) {
  rt.execute("SETSTR", R"(MODE,"WXYZ")");
  rt.execute("SETSTR", R"(AFTER,"NEXT")");
  // For 0 to 3 the zero byte read at position 0 comes first, so the text is empty whatever follows
  // it.
  const char* cases[] = {"S,MODE,5,8", "S,MODE,-3,0", "S,MODE,0,3"};
  for (const char* statement : cases) {
    rt.execute("SUBSTR", statement);
    EXPECT_EQ(text("S"), "") << statement;
  }
  rt.execute("SUBSTR", "S,MODE,3,6");  // past the space's end: never into AFTER
  EXPECT_EQ(text("S"), "YZ");
}

TEST_F(StringStatementsTest, PutstrOverwritesPositions) {
  rt.execute("SETSTR", R"(TEMPAR,"     ")");
  rt.execute("SETSTR", R"(S,"B")");
  testing_support::variable_value(rt, "ITEM") = 3;
  rt.execute("PUTSTR", "TEMPAR,S,ITEM");
  EXPECT_EQ(text("TEMPAR"), "  B  ");
  // Beyond the end of an empty variable: written, but the text stays empty until the gap fills.
  rt.execute("PUTSTR", R"(MODE,"Q",3,ignored)");
  EXPECT_EQ(text("MODE"), "");
  // No end byte is written after "AB", so the "Q" already at position 3 joins the text.
  rt.execute("PUTSTR", R"(MODE,"AB",1)");
  EXPECT_EQ(text("MODE"), "ABQ");
}

TEST_F(StringStatementsTest, PutstrIsCutToTheDeclaredLength) {
  rt.execute("SETSTR", R"(AFTER,"NEXT")");
  rt.execute("PUTSTR", R"(MODE,"123456",2)");
  // The literal is split because "\0123" would be read as the octal escape \012 followed by 3. The
  // digits 1 to 3 take positions 2 to 4, and the fifth byte stays zero.
  EXPECT_EQ(space("MODE"),
            std::string("\0"
                        "123\0",
                        5));
  rt.execute("PUTSTR", R"(MODE,"XY",0)");  // position 0 lies before the space
  // X falls on position 0 and is dropped, Y lands on position 1, and the older digits remain.
  EXPECT_EQ(space("MODE"), std::string("Y123\0", 5));
  rt.execute("PUTSTR", R"(MODE,"Z",-32768)");
  EXPECT_EQ(text("AFTER"), "NEXT");
  EXPECT_EQ(text("KEY"), "");
}

TEST_F(StringStatementsTest, ResponseRangesRoundTrip) {
  // The course's six sections at their places in RESPAR.
  const int starts[] = {1, 31, 69, 99, 137, 176};
  int items[6];
  for (std::size_t section = 0; section < 6; ++section) {
    items[section] = content::section_plans()[section].items;
  }
  for (int section = 0; section < 6; ++section) {
    // Each section gets its own letter, so a range read from the wrong place shows up.
    const std::string line(static_cast<std::size_t>(items[section]),
                           static_cast<char>('A' + section));
    rt.execute("SETSTR", "TEMPAR,\"" + line + "\"");
    rt.execute("PUTSTR", "RESPAR,TEMPAR," + std::to_string(starts[section]));
  }
  // Positions 94 to 98 stay zero, so the text as a whole ends after the third section.
  EXPECT_EQ(text("RESPAR").size(), 93u);
  for (int section = 0; section < 6; ++section) {
    // The end is inclusive: the third section starts at 69 and ends at 93, which makes 25 items.
    const int end = starts[section] + items[section] - 1;
    rt.execute("SUBSTR",
               "TEMPAR,RESPAR," + std::to_string(starts[section]) + "," + std::to_string(end));
    EXPECT_EQ(
        text("TEMPAR"),
        std::string(static_cast<std::size_t>(items[section]), static_cast<char>('A' + section)));
  }
  // TEMPAR still holds the sixth section's letters, so an empty text proves the zero bytes were
  // copied over them.
  rt.execute("SUBSTR", "TEMPAR,RESPAR,94,98");
  EXPECT_EQ(text("TEMPAR"), "");
}

}  // namespace
