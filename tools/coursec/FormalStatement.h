#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/SourceFile.h"
#include "coursec/Expression.h"

namespace coursec {

// A quantity an item lets vary: a whole number in a range, or a real number in an interval
// (an open end may be infinite), possibly with zero left out.
struct FormalVariable {
  std::string name;
  bool integer = false;
  std::optional<Number> low, high;  // nothing: no bound on that side
  bool low_closed = true, high_closed = true;
  bool nonzero = false;
};

// A `let NAME = EXPR` (a quantity worked out from the others) or an `if CONDITION` (values
// that break it are left out), in the order written.
struct FormalStep {
  int line = 0;
  std::string name;  // empty for a condition
  Expression expression;
  std::string text;
};

// A column or an answer: its value at each allowed assignment, or (`greatest EXPR`, `least
// EXPR`) the greatest or least value it takes over them all, as in "the greatest possible
// value of".
struct FormalExpression {
  enum class Over { kEach, kGreatest, kLeast };
  int line = 0;
  Expression expression;
  std::string text;
  Over over = Over::kEach;
};

// An item's `@formal` field: its quantities, their domains and conditions, and either its two
// columns (a comparison) or its answer and five choices (a problem).
struct FormalStatement {
  std::vector<FormalVariable> variables;
  std::vector<FormalStep> steps;
  std::optional<FormalExpression> column_a, column_b;
  std::optional<FormalExpression> value;
  bool nearest = false;  // the key is the choice nearest the value, not one equal to it
  std::vector<FormalExpression> choices;
};

// Reads the lines of an `@formal` field. Each fault goes to `faults` as (line, message).
FormalStatement read_formal(const std::vector<content::SourceLine>& lines,
                            std::vector<std::pair<int, std::string>>& faults);

}  // namespace coursec
