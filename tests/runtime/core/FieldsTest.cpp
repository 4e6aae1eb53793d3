#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"

namespace {

struct FieldsTest : ::testing::Test {
  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};
};

TEST_F(FieldsTest, SplitsAtCommasOutsideQuotes) {
  rt.set_statement(R"(DUMMY,DUM2,".    ",S,"        ",KEY)");
  EXPECT_TRUE(rt.field_present(5));
  EXPECT_FALSE(rt.field_present(6));
  EXPECT_EQ(rt.field_text(2), R"(".    ")");
  rt.set_statement(R"(A,"x,y",B)");
  EXPECT_EQ(rt.field_text(1), R"("x,y")");
  EXPECT_EQ(rt.field_text(2), "B");
  rt.set_statement(R"(A,"x,y,B)");
  EXPECT_FALSE(rt.field_present(2));
  rt.set_statement("");
  EXPECT_FALSE(rt.field_present(0));
  EXPECT_EQ(rt.field_value(0), 0);
  rt.set_statement("1,,");
  EXPECT_TRUE(rt.field_present(2));
  EXPECT_EQ(rt.field_text(1), "");
}

TEST_F(FieldsTest, LiteralValues) {
  const std::pair<const char*, std::int32_t> cases[] = {{"-32000", -32000},
                                                        {"+7", 7},
                                                        {" 12", 12},
                                                        {"12abc", 12},
                                                        {"************", 0},
                                                        {"\"5\"", 0},
                                                        {"2147483648", -2147483647 - 1}};
  for (const auto& [text, value] : cases) {
    rt.set_statement(text);
    EXPECT_EQ(rt.field_value(0), value) << text;
  }
}

TEST_F(FieldsTest, VariablesArraysAndSubscripts) {
  rt.execute("DCLNUM", "-32000,32000,ARR[3],ITEM");
  ASSERT_EQ(rt.state().symbols.symbolCount(), 4);
  EXPECT_EQ(rt.find_variable("ARR"), 0);
  EXPECT_EQ(rt.find_variable("ARR[2]"), 2);
  EXPECT_EQ(rt.find_variable("ITEM"), 3);
  rt.state().symbols.entries[3].value = 2;
  EXPECT_EQ(rt.find_variable("ARR[ITEM]"), 2);
  rt.set_statement("ITEM");
  EXPECT_EQ(rt.field_value(0), 2);
  EXPECT_EQ(rt.find_variable("item"), -1);
  EXPECT_EQ(pc.console.take(), "DCLNUM ERROR, item VARIABLE NOT FOUND\n");
}

TEST_F(FieldsTest, SubscriptsNeverLeaveTheTable) {
  rt.execute("DCLNUM", "-32000,32000,ARR[3],IDX[2],LAST");
  rt.state().symbols.entries[4].value = 2;  // IDX[1]
  const std::pair<const char*, std::int16_t> cases[] = {
      {"ARR[IDX[1]]", 2},  // an inner reference with a literal subscript of its own
      {"ARR[5]", 5},       // subscripts are not checked against the array
      {"ARR[6]", -1},      // but never reach past the table
      {"ARR[-1]", -1},
      {"ARR[NONE]", -1},
      {"ARR[65538]", 2},  // literal subscripts are 16-bit
  };
  for (const auto& [reference, index] : cases) {
    EXPECT_EQ(rt.find_variable(reference), index) << reference;
  }
  EXPECT_EQ(pc.console.take(),
            "DCLNUM ERROR, ARR VARIABLE NOT FOUND\nDCLNUM ERROR, ARR VARIABLE NOT FOUND\n"
            "DCLNUM ERROR, NONE VARIABLE NOT FOUND\n");
}

TEST_F(FieldsTest, StringArgumentOfLiteralsAndVariables) {
  rt.execute("DCLSTR", "4,S");
  char buffer[256];
  rt.set_statement(R"("")");
  rt.string_argument(0, buffer);
  EXPECT_STREQ(buffer, "");
  rt.set_statement(R"("AB)");
  rt.string_argument(0, buffer);
  EXPECT_STREQ(buffer, "A");
  rt.string_space(0)[0] = 'Q';
  rt.set_statement("S");
  rt.string_argument(0, buffer);
  EXPECT_STREQ(buffer, "Q");
}

TEST_F(FieldsTest, DeclarationLimits) {
  rt.execute("DCLSTR", "4,DUM2,DUM3,S,KEY,NULL,MODE,S2");
  EXPECT_EQ(rt.state().symbols.entries[1].value, 5);
  rt.execute("DCLSTR", "200,RESPAR");
  EXPECT_EQ(rt.state().pool.poolUsed, 35 + 201);
  rt.execute("DCLNUM", "0,1,Z[0],Y[-2]");
  EXPECT_EQ(rt.state().symbols.symbolCount(), 8);
  runtime::StatementOptions limits{0, 9, 2000};
  rt.execute("DCLNUM", "0,1,A,B", limits);
  EXPECT_EQ(pc.console.take(), "DCLNUM ERROR, MAXSYMS=9\n");
  rt.execute("DCLSTR", "1763,FULL");  // exactly 2000 bytes
  EXPECT_EQ(rt.state().pool.poolUsed, 2000);
  EXPECT_EQ(pc.console.take(), "");
  rt.execute("DCLSTR", "0,MORE");
  EXPECT_EQ(pc.console.take(), "DCLSTR ERROR, MAXSYMS=100 STRSIZE=2000\n");
}

}  // namespace
