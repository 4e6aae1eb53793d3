#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "coursec/Number.h"

namespace coursec {

// The values of the named quantities an expression reads.
using Bindings = std::map<std::string, Number, std::less<>>;

// How many steps (each operation worked out, each value a counting function runs through)
// the evaluations sharing it may still take; past that, evaluation is refused, so that no
// statement keeps the compiler busy for long.
class WorkBudget {
 public:
  explicit WorkBudget(std::int64_t steps) : left_(steps) {}
  void spend() {
    if (--left_ < 0) throw EvaluationError("the statement takes too many steps to work out");
  }

 private:
  std::int64_t left_;
};

// A parsed expression of a formal statement (the notation is in content/FORMAT.md): numbers,
// names, + - * / ^, a number or a closing parenthesis written against what follows as a
// product (`3x`, `2(x + 1)`, `(a + b)(a - b)`), comparisons that chain (`a < b < 0`, each
// giving 1 or 0), `and`, `or`, `not`, and the functions listed in FORMAT.md. Parsing refuses
// any other text with EvaluationError naming what it met; evaluation refuses division by zero,
// an overflow and an unknown name the same way.
class Expression {
 public:
  static Expression parse(std::string_view text);
  Number evaluate(const Bindings& bindings, WorkBudget& budget) const;
  // With a budget of ten million steps.
  Number evaluate(const Bindings& bindings) const;

  struct Node;

 private:
  std::shared_ptr<const Node> root_;
};

}  // namespace coursec
