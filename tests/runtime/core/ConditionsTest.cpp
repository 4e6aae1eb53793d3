#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"
#include "support/RuntimeFixture.h"

namespace {

struct ConditionsTest : ::testing::Test {
  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};

  void SetUp() override {
    rt.execute("DCLNUM", "-32000,32000,X,ITEM,SECT,INTANS");
    rt.execute("DCLSTR", "4,S,NULL");
  }
  void set(const char* name, std::int32_t number) {
    testing_support::variable_value(rt, name) = number;
  }
  void set_text(const std::string& text) { rt.execute("SETSTR", "S,\"" + text + "\""); }
  // A condition alone, as the course tests one.
  std::int32_t test(std::string_view condition) {
    return rt.execute("TESTIF", condition, {.form = 2}).value_or(-1);
  }
};

TEST_F(ConditionsTest, FormsDecideWhereTheConditionBegins) {
  set("X", 0);
  EXPECT_EQ(rt.execute("TESTIF", "MAN500,X,=,0", {.form = 0}), 1);
  EXPECT_EQ(rt.execute("TESTIF", "MAN500,X,=,0", {.form = 1}), 1);
  set("X", 2);
  EXPECT_EQ(rt.execute("TESTIF", "MAN500,X,=,0", {.form = 0}), 0);
  // The label is never looked up.
  EXPECT_EQ(pc.console.text(), "");
  EXPECT_EQ(test("X,>,1"), 1);
  EXPECT_EQ(test("X,>,2"), 0);
}

TEST_F(ConditionsTest, NumericComparisons) {
  set("INTANS", -1);
  set("X", 0);
  const std::pair<const char*, int> cases[] = {
      {"INTANS,<,X", 1},
      {"INTANS,>,X", 0},
      {"INTANS,<=,-1", 1},
      {"INTANS,>=,0", 0},
      {"X,!=,0", 0},
      {"X,=,0", 1},
      {"X,>=,0", 1},
      {"X,=>,0", 0},  // not an operator
  };
  for (const auto& [condition, expected] : cases) {
    EXPECT_EQ(test(condition), expected) << condition;
  }
}

TEST_F(ConditionsTest, ConnectorsCombineStrictlyLeftToRight) {
  struct Case {
    std::int32_t item, sect;
    const char* condition;
    int expected;
  };
  const Case cases[] = {
      // (ITEM = 19 or ITEM = 23) and SECT = 2: precedence of and would give 1.
      {19, 1, "ITEM,=,19,|,ITEM,=,23,&,SECT,=,2", 0},
      {23, 2, "ITEM,=,19,|,ITEM,=,23,&,SECT,=,2", 1},
      // ((SECT = 3 and ITEM > 7) and ITEM < 11) or ITEM > 22
      {9, 3, "SECT,=,3,&,ITEM,>,7,&,ITEM,<,11,|,ITEM,>,22", 1},
      {30, 1, "SECT,=,3,&,ITEM,>,7,&,ITEM,<,11,|,ITEM,>,22", 1},
      {12, 3, "SECT,=,3,&,ITEM,>,7,&,ITEM,<,11,|,ITEM,>,22", 0},
      {8, 0, "ITEM,>,7,x,ITEM,<,17", 1},  // any connector but '|' is and
      {20, 0, "ITEM,>,7,x,ITEM,<,17", 0},
  };
  for (const Case& c : cases) {
    set("ITEM", c.item);
    set("SECT", c.sect);
    EXPECT_EQ(test(c.condition), c.expected) << c.condition << " ITEM=" << c.item;
  }
}

TEST_F(ConditionsTest, TextComparisons) {
  struct Case {
    const char* s;
    const char* condition;
    int expected;
  };
  const Case cases[] = {
      {"a", R"(S,<,"A",|,S,>,"E")", 1},  // lower case is above 'E'
      {"C", R"(S,<,"A",|,S,>,"E")", 0},
      {"", R"(S,<,"A",|,S,>,"E")", 1},  // the empty text is the smallest
      {" ", R"(S,=," ")", 1},
      {"", R"(S,=," ")", 0},
      {"", "S,=,NULL", 1},
      {"B", "S,=,NULL", 0},
      {"B", R"(S,<,"A",|,S,=,"B")", 1},
      {"AB", R"(S,>,"A")", 1},    // the text that ends first is the smaller
      {"\xC4", R"(S,>,"z")", 1},  // bytes compare unsigned
  };
  for (const Case& c : cases) {
    set_text(c.s);
    EXPECT_EQ(test(c.condition), c.expected) << c.condition << " S=" << c.s;
  }
}

TEST_F(ConditionsTest, UndefinedShapesGiveAnOrderlyResult) {
  set("X", 0);
  EXPECT_EQ(test(""), 0);
  EXPECT_EQ(rt.execute("TESTIF", "MAN500", {.form = 0}), 0);
  EXPECT_EQ(test("X,="), 1);  // a missing right operand reads as 0
  set_text("12");
  // A right operand of the other kind is converted to the left operand's kind.
  EXPECT_EQ(test("S,=,12"), 1);
  set("X", 12);
  EXPECT_EQ(test("X,=,S"), 1);
  // A condition running past field 29 stops there: the term beginning at field 28 has no
  // right operand (field 30), which reads as 0, so X = 12 fails there.
  std::string condition = "X,=,12";
  for (int i = 0; i < 8; ++i) condition += ",&,X,=,12";
  EXPECT_EQ(test(condition), 0);
  set("X", 0);
  condition = "X,=,0";
  for (int i = 0; i < 8; ++i) condition += ",&,X,=,0";
  EXPECT_EQ(test(condition), 1);
}

}  // namespace
