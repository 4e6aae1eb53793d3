// The expressions of the formal statements: exact fractions where the arithmetic allows, the
// books' precedence, and a clean refusal of every input that has no value.
#include <gtest/gtest.h>

#include <string>

#include "coursec/Expression.h"

namespace {

using coursec::Bindings;
using coursec::EvaluationError;
using coursec::Expression;
using coursec::Number;

// Folds both outcomes into one string, so a table can state a value and a refusal in the same way.
// Only EvaluationError is turned into text; an exception of another type leaves the function and
// fails the test.
std::string value_of(const std::string& text, const Bindings& bindings = {}) {
  try {
    return Expression::parse(text).evaluate(bindings).text();
  } catch (const EvaluationError& error) {
    // The prefix keeps a refusal from being mistaken for a value's text.
    return std::string("refused: ") + error.what();
  }
}

struct Case {
  const char* text;
  const char* expected;  // the exact value, or the start of the refusal
};

TEST(Expression, WorksOutExactlyInTheBooksNotation) {
  // With x = 4, a = 3 and b = 1, `2(x + 1) - x/8` is 10 - 1/2 = 19/2, and `(a + b)(a - b)` is 4 *
  // 2 = 8.
  const Bindings x4{
      {"x", Number::fraction(4)}, {"a", Number::fraction(3)}, {"b", Number::fraction(1)}};
  // Several rows fail if grouping changes. `-2^2` negates after the power, and `2^3^2` is 2^9, not
  // 8^2. `1 < 3 < 2` is a chain, so 3 < 2 makes it 0, where comparing the truth value 1 with 2
  // would give 1. `not` covers the whole of `x = 4`, and `and` binds before `or`. The row of
  // whole-number functions adds 126 + 120 + 6 + 12 = 264.
  const Case cases[] = {
      {"3x + 2", "14"},
      {"2(x + 1) - x/8", "19/2"},
      {"(a + b)(a - b)", "8"},
      {"-2^2", "-4"},
      {"2^-3", "1/8"},
      {"2^3^2", "512"},
      {"0.1 + 0.2 = 0.3", "1"},
      {"1 < 2 < 3", "1"},
      {"1 < 3 < 2", "0"},
      {"not x = 4 or a = 3 and b = 2", "0"},
      {"mod(-7, 3)", "2"},
      {"sqrt(18/8)", "3/2"},
      {"sqrt(2)^2 = 2", "1"},
      {"abs(1 - x)", "3"},
      {"floor(-7/2) + ceil(7/2)", "0"},
      {"count(k, 1, 300, mod(k, 4) = 0)", "75"},
      {"sum(k, 1, 10, k, mod(k, 2) = 1)", "25"},
      {"greatest(k, 1, 10, k^2, k < 4)", "9"},
      {"least(k, -3, 3, k^2)", "0"},
      {"choose(9, 4) + fact(5) + gcd(12, 18) + lcm(4, 6)", "264"},
      {"prime(97) + prime(91) + prime(2)", "2"},
      {"max(1, x, a) - min(b, 2)", "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_of(c.text, x4), c.expected) << c.text;
}

TEST(Expression, RefusesWhatHasNoValue) {
  // x = 1 makes the divisor `x - 1` zero in the first case.
  const Bindings one{{"x", Number::fraction(1)}};
  const Case cases[] = {
      {"1/(x - 1)", "refused: division by zero"},
      {"mod(5, 0)", "refused: division by zero"},
      {"0^-1", "refused: division by zero"},
      {"2^1100", "refused: a number grows too large"},
      {"(10^300)^2", "refused: a number grows too large"},
      {"99999999999999999999", "refused: the number"},
      {"10^400 * pi", "refused: a number grows too large"},
      {"sqrt(-1)", "refused: the square root of a negative"},
      {"(-8)^(1/3)", "refused: a negative number raised"},
      {"fact(21)", "refused: fact takes"},
      {"mod(1/2, 2)", "refused: mod must be a whole number"},
      {"y + 1", "refused: unknown name `y`"},
      {"frob(1)", "refused: unknown function"},
      {"count(k, 1, 10000000, 1)", "refused: `count` runs over too many values"},
      {"count(i, 1, 999999, count(j, 1, 999999, 1) > 0)",
       "refused: the statement takes too many steps"},
      {"count(k, -9223372036854775807, 9223372036854775807, 1)", "refused: `count` runs over"},
      {"greatest(k, 1, 3, k, k > 5)", "refused: `greatest` finds no value"},
      {"count(2, 1, 3, 1)", "refused: `count` needs a name first"},
      {"3 +", "refused: the expression ends too soon"},
      {"3 $ 4", "refused: unexpected `$ 4`"},
      {"1.2.3", "refused: `1.2.3` is not a number"},
      {"(1 + 2", "refused: expected `)`"},
      {"sqrt(1, 2)", "refused: `sqrt` takes 1 argument"},
  };
  for (const Case& c : cases) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the table may leave out the end of a long message.
    EXPECT_EQ(value_of(c.text, one).rfind(c.expected, 0), 0u)
        << c.text << " gave " << value_of(c.text, one);
  }
  // However deep the nesting of any written input, parsing stops short of the stack's end.
  for (const std::string open : {"(", "-", "not ", "2^", "sqrt("}) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += open;
    // The whole message is compared. The brackets are never closed, so a parser that reached the
    // end would complain of that instead.
    EXPECT_EQ(value_of(deep + "1"), "refused: the expression is nested too deeply") << open;
  }
}

TEST(Expression, GoesOnInDoublesWhereAFractionWouldOverflow) {
  // 2^62 + 2^62 is 2^63, one more than a signed 64-bit integer holds, so the result shows ten
  // significant digits instead of an exact value.
  const Case cases[] = {
      {"2^62 + 2^62", "9.223372037e+18"},
      {"2^64", "1.844674407e+19"},
      {"9223372036854775807 + 1", "9.223372037e+18"},
      {"-9223372036854775807 - 1", "-9.223372037e+18"},
      {"1/10^6 / 10^6 + 10^6 / (1/10^6)", "1e+12"},
      {"(2^40 + 1)/2^40 * 2^40", "1099511627777"},  // cancelled first, so still exact
  };
  for (const Case& c : cases) EXPECT_EQ(value_of(c.text), c.expected) << c.text;
}

TEST(Expression, ComparesDoublesWithinRoundingAndFractionsExactly) {
  // 1/((x + 1)(x + 2)) at x = 10^6 is about 10^-12: a real difference the fractions keep.
  const Bindings large{{"x", Number::fraction(1000000)}};
  EXPECT_EQ(value_of("(x + 1)/(x + 2) > x/(x + 1)", large), "1");
  EXPECT_EQ(value_of("(x + 1)/(x + 2) = x/(x + 1)", large), "0");
  // In doubles the same sizes would be lost: sums of roots compare within their rounding.
  EXPECT_EQ(value_of("(sqrt(2) + sqrt(3))^2 = 5 + 2sqrt(6)"), "1");
  // The written decimal is short of the root by about 2.4 * 10^-9, which must stay outside the
  // rounding allowance.
  EXPECT_EQ(value_of("sqrt(2) = 1.41421356"), "0");
}

}  // namespace
