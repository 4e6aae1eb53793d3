#include <gtest/gtest.h>

#include <string>

#include "runtime/core/Runtime.h"

namespace {

struct DeclarationsTest : ::testing::Test {
  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};

  const runtime::SymbolEntry& entry(std::size_t index) const {
    return rt.state().symbols.entries.at(index);
  }
  std::string name(std::size_t index) const { return entry(index).name.data(); }
};

TEST_F(DeclarationsTest, NumericEntriesShareTheRange) {
  rt.execute("DCLNUM", "-32000,32000,ITEM,FRANUM,INTANS,N,TIMESW,RIGHT,WRONG,QSUB1,QSUB2,QSUB3");
  const char* names[] = {
      "ITEM", "FRANUM", "INTANS", "N", "TIMESW", "RIGHT", "WRONG", "QSUB1", "QSUB2", "QSUB3"};
  ASSERT_EQ(rt.state().symbols.symbolCount(), 10);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(name(i), names[i]);
    EXPECT_EQ(entry(i).kind, 'N');
    EXPECT_EQ(entry(i).minimum, -32000);
    EXPECT_EQ(entry(i).maximum, 32000);
    EXPECT_EQ(entry(i).value, 0);
    EXPECT_EQ(entry(i).count, 1);
  }
  EXPECT_EQ(pc.console.text(), "");
}

TEST_F(DeclarationsTest, StringSpacesFollowEachOther) {
  rt.state().pool.bytes.assign(2000, 0x55);  // shows that each space starts as the empty text
  rt.execute("DCLSTR", "4,DUM2,DUM3,S,KEY,NULL,MODE,S2");
  rt.execute("DCLSTR", "200,RESPAR");
  ASSERT_EQ(rt.state().symbols.symbolCount(), 8);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(entry(i).kind, 'S');
    EXPECT_EQ(entry(i).maximum, 4);
    EXPECT_EQ(entry(i).minimum, 0);
    EXPECT_EQ(entry(i).value, static_cast<std::int32_t>(5 * i));
    EXPECT_EQ(rt.state().pool.bytes[5 * i], 0);
  }
  EXPECT_EQ(name(7), "RESPAR");
  EXPECT_EQ(entry(7).value, 35);
  EXPECT_EQ(rt.state().pool.poolUsed, 35 + 201);
}

TEST_F(DeclarationsTest, ArraysTakeOneEntryPerElement) {
  rt.execute("DCLNUM", "0,9,ARR[3],ITEM");
  rt.execute("DCLSTR", "2,PAIR[2],T");
  struct Expected {
    const char* name;
    char kind;
    std::int16_t count;
    std::int32_t value;
  };
  const Expected expected[] = {{"ARR", 'N', 3, 0},
                               {"ARR", 'N', 3, 0},
                               {"ARR", 'N', 3, 0},
                               {"ITEM", 'N', 1, 0},
                               {"PAIR", 'S', 2, 0},
                               {"PAIR", 'S', 2, 3},
                               {"T", 'S', 1, 6}};
  ASSERT_EQ(rt.state().symbols.entries.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(name(i), expected[i].name) << i;
    EXPECT_EQ(entry(i).kind, expected[i].kind) << i;
    EXPECT_EQ(entry(i).count, expected[i].count) << i;
    EXPECT_EQ(entry(i).value, expected[i].value) << i;
  }
  EXPECT_EQ(rt.find_variable("PAIR[1]"), 5);
}

TEST_F(DeclarationsTest, StatementsThatDeclareNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"DCLNUM", "0,9"}, {"DCLSTR", "4"}, {"DCLNUM", "0,9,Z[0],Y[-2]"}, {"DCLSTR", "4,Z[0]"}};
  for (const auto& [mnemonic, text] : cases) {
    rt.execute(mnemonic, text);
    EXPECT_EQ(rt.state().symbols.symbolCount(), 0) << text;
    EXPECT_EQ(rt.state().pool.poolUsed, 0) << text;
  }
  EXPECT_EQ(pc.console.text(), "");
}

TEST_F(DeclarationsTest, EntriesOverMaxsymsAreReportedAndDropped) {
  rt.execute("DCLNUM", "0,9,A[99],B");  // the 100th entry is accepted
  EXPECT_EQ(pc.console.take(), "");
  rt.execute("DCLNUM", "0,9,C,D");
  EXPECT_EQ(pc.console.take(), "DCLNUM ERROR, MAXSYMS=100\nDCLNUM ERROR, MAXSYMS=100\n");
  rt.execute("DCLSTR", "4,S");
  EXPECT_EQ(pc.console.take(), "DCLSTR ERROR, MAXSYMS=100 STRSIZE=2000\n");
  EXPECT_EQ(rt.state().symbols.symbolCount(), 100);
  EXPECT_EQ(rt.state().pool.poolUsed, 0);
  EXPECT_EQ(rt.find_variable("C"), -1);
}

TEST_F(DeclarationsTest, ASecondDeclarationOfANameIsNeverReached) {
  rt.execute("DCLNUM", "0,9,X");
  rt.execute("DCLNUM", "5,7,X");
  ASSERT_EQ(rt.state().symbols.symbolCount(), 2);
  EXPECT_EQ(rt.find_variable("X"), 0);
  EXPECT_EQ(pc.console.text(), "");
}

TEST_F(DeclarationsTest, NegativeStringLengthIsTakenAsZero) {
  rt.execute("DCLSTR", "-3,NEG,NEXT");
  EXPECT_EQ(entry(0).maximum, 0);
  EXPECT_EQ(entry(1).value, 1);
  EXPECT_EQ(rt.state().pool.poolUsed, 2);
  rt.execute("SETSTR", R"(NEG,"A")");
  EXPECT_EQ(pc.console.take(), "\nSETSTR ERROR, Exceeds maximum length, NEG");
  EXPECT_EQ(rt.string_text(0), "");
}

}  // namespace
