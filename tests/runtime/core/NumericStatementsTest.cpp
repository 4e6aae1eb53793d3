#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "runtime/core/Runtime.h"

namespace {

struct NumericStatementsTest : ::testing::Test {
  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};

  void SetUp() override {
    rt.execute("DCLNUM", "-32000,32000,VSUB1,REMAIN,X,QUEST,ITEM,N,T");
    rt.execute("DCLNUM", "-2147483648,2147483647,WIDE,A,B");
    rt.execute("DCLSTR", "4,S,S1");
    pc.console.take();
  }
  std::int32_t& value(const char* name) {
    return rt.symbols.entries[static_cast<std::size_t>(rt.find_variable(name))].value;
  }
  std::string text(const char* name) { return std::string(rt.string_text(rt.find_variable(name))); }
};

TEST_F(NumericStatementsTest, ComputEvaluatesPostfixExpressions) {
  struct Case {
    const char* setup_name;
    std::int32_t setup_value;
    const char* expression;
    const char* target;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"VSUB1", 9, "VSUB1,VSUB1,100,*,14,/", "VSUB1", 64},
      {"X", 60000, "REMAIN,1800,X,100,/,-,60,/,1,+", "REMAIN", 21},
      {"ITEM", 25, "QUEST,ITEM,21,-", "QUEST", 4},
      {"ITEM", 5, "QUEST,ITEM,21,-", "QUEST", -16},
      {"T", 0, "T,0,7,-,2,/", "T", -3},
      {"T", 0, "T,0,7,-,2,%", "T", -1},
      {"T", 0, "T,7,0,2,-,%", "T", 1},
      {"T", 0, "T,1,2", "T", 2},        // values left below the top are ignored
      {"T", 0, "T,32000", "T", 32000},  // both bounds are inclusive
      {"T", 0, "T,0,32000,-", "T", -32000},
      {"T", 5, "T,T,4,+abc", "T", 9},  // the rest of an operator field is ignored
      {"A", 0, "A,2147483647,1,+", "A", INT_MIN},
      {"A", INT_MIN, "A,A,0,1,-,/", "A", INT_MIN},  // wraps, no overflow
      {"A", INT_MIN, "A,A,0,1,-,%", "A", 0},
      {"A", 65536, "A,A,A,*", "A", 0},
  };
  for (const Case& c : cases) {
    value(c.setup_name) = c.setup_value;
    rt.execute("COMPUT", c.expression);
    EXPECT_EQ(value(c.target), c.expected) << c.expression;
  }
  EXPECT_EQ(pc.console.take(), "");
}

TEST_F(NumericStatementsTest, ComputReportsAndKeepsTheTarget) {
  struct Case {
    const char* expression;
    const char* message;
  };
  const Case cases[] = {
      {"T,32001", "\nCOMPUT ERROR, illegal value, T =32001"},
      {"T,0,32001,-", "\nCOMPUT ERROR, illegal value, T =-32001"},
      {"T,5,0,/", "\nCOMPUT ERROR, division by zero, T"},
      {"T,5,0,%", "\nCOMPUT ERROR, division by zero, T"},
      {"T", ""},  // empty expression
      {"T,1,2,3,4,5,6,7,8,9,10,11", "\nERROR, Long Stack Overflow has occurred"},
      {"T,1,NOSUCH,+", " ERROR, NOSUCH VARIABLE NOT FOUND\n"},
  };
  for (const Case& c : cases) {
    value("T") = 77;
    rt.current_mnemonic.clear();
    rt.execute("COMPUT", c.expression);
    rt.current_mnemonic.clear();
    EXPECT_EQ(value("T"), 77) << c.expression;
    std::string console = pc.console.take();
    // The variable-not-found line names the statement being run.
    if (console.starts_with("COMPUT")) console.erase(0, 6);
    EXPECT_EQ(console, c.message) << c.expression;
  }
}

TEST_F(NumericStatementsTest, ComputOperatorsWithoutValuesStayInsideTheStack) {
  // The missing values read as 0: "-" on an empty stack gives 0 - 0, "5,+" gives 0 + 5.
  value("T") = 1;
  rt.execute("COMPUT", "T,-");
  EXPECT_EQ(value("T"), 0);
  rt.execute("COMPUT", "T,5,+,*");
  EXPECT_EQ(value("T"), 0);
  rt.execute("COMPUT", "T,5,+");
  EXPECT_EQ(value("T"), 5);
  EXPECT_EQ(rt.long_stack.depth, 1);
}

TEST_F(NumericStatementsTest, LongStackOverflowEmptiesAndGoesOn) {
  for (int i = 0; i < 10; ++i) rt.long_push(i);
  rt.long_push(99);
  EXPECT_EQ(rt.long_stack.depth, 0);
  EXPECT_EQ(pc.console.take(), "\nERROR, Long Stack Overflow has occurred");
  EXPECT_EQ(rt.long_pop(), 0);
  EXPECT_EQ(rt.long_stack.depth, 0);
  // The overflow drops 11 and the values below it; the expression goes on with 12, and "+"
  // finds only that one.
  rt.execute("COMPUT", "T,1,2,3,4,5,6,7,8,9,10,11,12,+");
  EXPECT_EQ(value("T"), 12);
}

TEST_F(NumericStatementsTest, SetIncrementAndDecrement) {
  value("N") = 12;
  rt.execute("SETNUM", "N,QUEST,ITEM");
  EXPECT_EQ(value("QUEST"), 12);
  EXPECT_EQ(value("ITEM"), 12);
  rt.execute("SETNUM", "99999,VSUB1");  // no range check
  EXPECT_EQ(value("VSUB1"), 99999);
  rt.execute("INCNUM", "ITEM,N,ITEM");
  EXPECT_EQ(value("ITEM"), 14);
  EXPECT_EQ(value("N"), 13);
  value("A") = INT_MIN;
  value("B") = INT_MAX;
  rt.execute("DECNUM", "A");
  rt.execute("INCNUM", "B");
  EXPECT_EQ(value("A"), INT_MAX);
  EXPECT_EQ(value("B"), INT_MIN);
}

TEST_F(NumericStatementsTest, NumericStatementsLeaveStringVariablesAlone) {
  const std::int32_t position = value("S1");
  for (const auto& [mnemonic, text] : {std::pair{"SETNUM", "3,S1"},
                                       {"INCNUM", "S1"},
                                       {"DECNUM", "S1"},
                                       {"COMPUT", "S1,1"},
                                       {"STRNUM", "S1,S"}}) {
    rt.execute(mnemonic, text);
    EXPECT_EQ(value("S1"), position) << mnemonic;
  }
}

TEST_F(NumericStatementsTest, DecimalText) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {100, "100"}, {-45, "-45"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& [number, expected] : cases) {
    std::array<char, 12> text;
    text.fill('#');
    runtime::Runtime::to_decimal_text(number, text);
    EXPECT_STREQ(text.data(), expected);
  }
  std::array<char, 4> small;
  runtime::Runtime::to_decimal_text(-12345, small);
  EXPECT_STREQ(small.data(), "-12");
}

TEST_F(NumericStatementsTest, NumstrAndStrnum) {
  value("N") = -12;
  rt.execute("NUMSTR", "S,N");
  EXPECT_EQ(text("S"), "-12");
  value("N") = 123456;  // longer than S: cut at its declared length, the next space untouched
  rt.execute("SETSTR", "S1,\"XY\"");
  rt.execute("NUMSTR", "S,N");
  EXPECT_EQ(text("S"), "1234");
  EXPECT_EQ(text("S1"), "XY");
  const std::pair<const char*, std::int32_t> cases[] = {
      {"\" 12\"", 12}, {"\"AB\"", 0}, {"\"\"", 0}, {"\"-7x\"", -7}};
  for (const auto& [literal, expected] : cases) {
    rt.execute("SETSTR", std::string("S,") + literal);
    value("N") = 555;
    rt.execute("STRNUM", "N,S");
    EXPECT_EQ(value("N"), expected) << literal;
  }
}

}  // namespace
