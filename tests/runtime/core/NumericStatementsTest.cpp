/*
 * Checks the statements that calculate with variables and convert between numbers and text. COMPUT
 * reads postfix: the first field names the target, the others push values or apply operators on a
 * ten-place stack, and the top value is stored if it lies in the target's range. SETNUM writes
 * numeric variables without that check. A string variable takes part as well: its value is its
 * text's position in the pool, so calculating with it moves where the text is read.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "runtime/core/Decimal.h"
#include "runtime/core/EngineStatements.h"
#include "runtime/core/Runtime.h"
#include "support/RuntimeFixture.h"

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
  // Returns a reference, so a test can plant a value past the declared range, such as 60000 in X.
  std::int32_t& value(const char* name) { return testing_support::variable_value(rt, name); }
  std::string text(const char* name) { return testing_support::variable_text(rt, name); }
};

TEST_F(NumericStatementsTest, ComputEvaluatesPostfixExpressions) {
  struct Case {
    const char* setup_name;
    std::int32_t setup_value;
    const char* expression;
    const char* target;
    std::int32_t expected;
  };
  // 9 * 100 / 14 gives 64, and 1800 - 60000 / 100 is 1200, which / 60 + 1 turns into 21. Division
  // cuts toward zero and the remainder takes the sign of the dividend: -7 / 2 is -3, -7 % 2 is -1,
  // 7 % -2 is 1. Results wrap at 32 bits, so 65536 * 65536 gives 0.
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
  // The target keeps its 77 in each case. Eleven values are one too many for the stack, which is
  // emptied, so nothing is left to store. The range check is on the result: 32001 passes as an
  // operand and the refused value is -32001.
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
    rt.state().current_mnemonic.clear();
    rt.execute("COMPUT", c.expression);
    rt.state().current_mnemonic.clear();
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
  // The + leaves 0 + 5, then * finds that 5 alone and multiplies it by 0.
  rt.execute("COMPUT", "T,5,+,*");
  EXPECT_EQ(value("T"), 0);
  rt.execute("COMPUT", "T,5,+");
  EXPECT_EQ(value("T"), 5);
  // The result is read from the stack without being removed.
  EXPECT_EQ(rt.state().long_stack.depth, 1);
}

TEST_F(NumericStatementsTest, LongStackOverflowEmptiesAndGoesOn) {
  for (int i = 0; i < 10; ++i) runtime::long_push(rt, i);
  // The eleventh push drops the ten values before it as well as the new one.
  runtime::long_push(rt, 99);
  EXPECT_EQ(rt.state().long_stack.depth, 0);
  EXPECT_EQ(pc.console.take(), "\nERROR, Long Stack Overflow has occurred");
  EXPECT_EQ(runtime::long_pop(rt), 0);
  EXPECT_EQ(rt.state().long_stack.depth, 0);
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
  // ITEM is listed twice and so goes up twice, from 12 to 14.
  rt.execute("INCNUM", "ITEM,N,ITEM");
  EXPECT_EQ(value("ITEM"), 14);
  EXPECT_EQ(value("N"), 13);
  value("A") = INT_MIN;
  value("B") = INT_MAX;
  // Both ends wrap: one below INT_MIN is INT_MAX and one above INT_MAX is INT_MIN.
  rt.execute("DECNUM", "A");
  rt.execute("INCNUM", "B");
  EXPECT_EQ(value("A"), INT_MAX);
  EXPECT_EQ(value("B"), INT_MIN);
}

// A string variable's value is its space's position in the pool, 0 to its declared length.
TEST_F(NumericStatementsTest, NumericStatementsMoveAStringWithinItsRange) {
  struct Case {
    std::int32_t before;
    const char* mnemonic;
    const char* text;
    std::int32_t after;
    const char* diagnostic;
  };
  // S has a declared length of 4, so positions 0 to 4 are accepted. A refused step leaves the old
  // position and reports the value it would have had.
  const Case cases[] = {
      {0, "SETNUM", "3,S", 3, ""},
      {0, "SETNUM", "4,S", 4, ""},  // the declared length is the highest position
      {0, "SETNUM", "5,S", 0, "\nSETNUM ERROR, illegal value, S =5"},
      {2, "SETNUM", "-1,S", 2, "\nSETNUM ERROR, illegal value, S =-1"},
      {3, "INCNUM", "S", 4, ""},
      {4, "INCNUM", "S", 4, "\nINCNUM ERROR, illegal value, S =5"},
      {1, "DECNUM", "S", 0, ""},
      {0, "DECNUM", "S", 0, "\nDECNUM ERROR, illegal value, S =-1"},
      {0, "COMPUT", "S,1,3,+", 4, ""},
      {1, "COMPUT", "S,9", 1, "\nCOMPUT ERROR, illegal value, S =9"},
      {1, "STRNUM", "S,S1", 1, ""},  // a conversion into a string variable changes nothing
  };
  for (const Case& c : cases) {
    value("S") = c.before;
    rt.execute(c.mnemonic, c.text);
    EXPECT_EQ(value("S"), c.after) << c.mnemonic << " " << c.text;
    EXPECT_EQ(pc.console.take(), c.diagnostic) << c.mnemonic << " " << c.text;
  }
  // Numeric variables beside the string still take any value from SETNUM.
  rt.execute("SETNUM", "40000,X,S1");
  // The targets are handled one by one: X takes 40000 and the refusal concerns S1 alone.
  EXPECT_EQ(value("X"), 40000);
  EXPECT_EQ(pc.console.take(), "\nSETNUM ERROR, illegal value, S1 =40000");
}

TEST_F(NumericStatementsTest, AMovedStringReadsItsTextFromTheNewPosition) {
  rt.execute("SETSTR", "S,\"ABCD\"");
  const std::int32_t start = value("S");
  // Adding 2 to the position hides the first two characters from reading; the bytes stay in the
  // pool, so moving back gives ABCD again.
  rt.execute("COMPUT", "S,S,2,+");
  EXPECT_EQ(value("S"), start + 2);
  EXPECT_EQ(text("S"), "CD");
  rt.execute("SETNUM", std::to_string(start) + ",S");
  EXPECT_EQ(text("S"), "ABCD");
}

// A position that would put part of the space past the pool's end is refused as well, so no
// statement reads or writes outside the pool.
TEST_F(NumericStatementsTest, AStringSpaceNeverPassesThePoolsEnd) {
  pc::ScriptedMachine machine;
  runtime::Runtime small{machine.machine};
  small.execute("DCLSTR", "6,T", {.maxsyms = 10, .strsize = 10});  // space 0 to 6 of 10 bytes
  const std::size_t t = static_cast<std::size_t>(small.find_variable("T"));
  small.execute("SETNUM", "3,T");
  EXPECT_EQ(small.state().symbols.entries[t].value, 3);
  // T needs 7 bytes, so 3 is its highest position here, filling bytes 3 to 9. From 4 it would need
  // byte 10, though 4 is within the declared length.
  small.execute("SETNUM", "4,T");
  EXPECT_EQ(small.state().symbols.entries[t].value, 3);
  EXPECT_EQ(machine.console.take(), "\nSETNUM ERROR, illegal value, T =4");
  small.execute("SETSTR", "T,\"WXYZAB\"");
  EXPECT_EQ(small.string_text(static_cast<std::int16_t>(t)), "WXYZAB");
  EXPECT_EQ(small.state().pool.bytes.size(), 10u);
}

TEST_F(NumericStatementsTest, DecimalText) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {100, "100"}, {-45, "-45"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& [number, expected] : cases) {
    std::array<char, 12> text;
    // The filler shows up in the comparison if the end byte is not written.
    text.fill('#');
    runtime::to_decimal_text(number, text);
    EXPECT_STREQ(text.data(), expected);
  }
  std::array<char, 4> small;
  // Four bytes hold three characters and the end byte, so the text is cut after -12.
  runtime::to_decimal_text(-12345, small);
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
    // 555 is none of the expected results, so a 0 shows that STRNUM stored it.
    value("N") = 555;
    rt.execute("STRNUM", "N,S");
    EXPECT_EQ(value("N"), expected) << literal;
  }
}

}  // namespace
