/*
 * Parses the text of a formula into a tree and computes its value for given names. The parser
 * descends through one method per level of precedence, from "or" at the loosest to single numbers,
 * names and brackets at the tightest. The evaluator walks the tree, and truth values are ordinary
 * numbers, 1 for true and 0 for false. Bad input ends in an EvaluationError, whether it is found
 * in parsing or in evaluation. A depth limit bounds the parser's recursion, and a work budget
 * shared by nested evaluations bounds the computing.
 */
#include "coursec/Expression.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace coursec {

// The kind decides which fields are filled. kNegate and kNot have one operand, kBinary has two,
// and kChain has one more operand than it has comparisons. Nodes are constant once made, so they
// can be shared.
struct Expression::Node {
  enum class Kind { kNumber, kName, kNegate, kNot, kBinary, kChain, kCall };
  Kind kind = Kind::kNumber;
  Number number;
  std::string name;              // a name, a function, or the operator of kBinary
  std::vector<std::string> ops;  // kChain: the comparisons between its operands
  std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using Node = Expression::Node;
using NodePtr = std::shared_ptr<const Node>;

// Deep enough for any statement an author writes, and far from the end of the stack.
constexpr int kMaxDepth = 64;
// The most values a counting function runs through.
constexpr std::int64_t kMaxRange = 1'000'000;

// Never returns, which lets functions such as primary() end with it instead of a return.
[[noreturn]] void refuse(const std::string& message) { throw EvaluationError(message); }

// The cast matters: the character functions are undefined for a negative char, which a byte above
// 127 may be.
bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A decimal such as 3, 0.25 or 12.5 as an exact fraction.
Number decimal(std::string_view digits) {
  // For 12.5 the numerator runs 1, 12, 125 and the denominator becomes 10 with the digit after the
  // point, giving 125/10.
  std::int64_t numerator = 0, denominator = 1;
  bool after_point = false;
  for (const char c : digits) {
    if (c == '.') {
      after_point = true;
      continue;
    }
    // Both parts must fit in 64 bits, so zeros at the end of a decimal count towards its length
    // too.
    if (__builtin_mul_overflow(numerator, 10, &numerator) ||
        __builtin_add_overflow(numerator, c - '0', &numerator) ||
        (after_point && __builtin_mul_overflow(denominator, 10, &denominator))) {
      refuse("the number " + std::string(digits) + " is too long");
    }
  }
  return Number::fraction(numerator, denominator);
}

// Reads the text from left to right, with at_ standing behind what has been taken so far. It holds
// only a view, so the text must live until whole() returns.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr whole() {
    NodePtr node = disjunction();
    skip_blanks();
    // Text left over is refused. In "2 3" the product ends after 2, because a digit does not
    // multiply implicitly, and the 3 is reported here.
    if (at_ < text_.size()) refuse("unexpected `" + std::string(text_.substr(at_)) + "`");
    return node;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool next_is(std::string_view symbol) {
    skip_blanks();
    return text_.substr(at_, symbol.size()) == symbol;
  }

  bool take(std::string_view symbol) {
    if (!next_is(symbol)) return false;
    at_ += symbol.size();
    return true;
  }

  // A word such as `and`, taken only when no name character follows it.
  bool take_word(std::string_view word) {
    // The check of the next character keeps "order" from being read as "or" followed by "der".
    if (!next_is(word)) return false;
    const std::size_t end = at_ + word.size();
    if (end < text_.size() && is_name_char(text_[end])) return false;
    at_ = end;
    return true;
  }

  void expect(std::string_view symbol) {
    if (!take(symbol)) {
      refuse("expected `" + std::string(symbol) + "` at `" + std::string(text_.substr(at_)) + "`");
    }
  }

  static NodePtr make(Node node) { return std::make_shared<const Node>(std::move(node)); }

  static NodePtr binary(std::string op, NodePtr left, NodePtr right) {
    return make({Node::Kind::kBinary, {}, std::move(op), {}, {std::move(left), std::move(right)}});
  }

  // Each level of nesting passes here, so that no input can exhaust the stack.
  struct Depth {
    explicit Depth(int& depth) : depth_(depth) {
      // When this throws, the destructor does not run and the count stays raised. That does no
      // harm, since the exception also ends the parse.
      if (++depth_ > kMaxDepth) refuse("the expression is nested too deeply");
    }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    int& depth_;
  };

  // Brackets and call arguments come back through here, so this is where their nesting is counted.
  // The outermost expression uses one level itself, which leaves 63 for brackets.
  NodePtr disjunction() {
    const Depth depth(depth_);
    NodePtr node = conjunction();
    while (take_word("or")) node = binary("or", node, conjunction());
    return node;
  }

  NodePtr conjunction() {
    NodePtr node = negation();
    while (take_word("and")) node = binary("and", node, negation());
    return node;
  }

  // "not" binds more loosely than a comparison, so "not x = 1" means not (x = 1).
  NodePtr negation() {
    if (take_word("not")) {
      const Depth depth(depth_);
      return make({Node::Kind::kNot, {}, {}, {}, {negation()}});
    }
    return comparison();
  }

  std::string comparison_operator() {
    // The two-character operators must be tried first, or "<=" would be taken as "<" and leave a
    // stray "=".
    for (const char* op : {"<=", ">=", "!=", "<", ">", "="}) {
      if (take(op)) return op;
    }
    return {};
  }

  // Comparisons in a row form one node: "1 < x <= 5" keeps the operators "<" and "<=" with the
  // operands 1, x and 5. Without an operator the sum itself is returned.
  NodePtr comparison() {
    NodePtr first = sum();
    Node chain{Node::Kind::kChain, {}, {}, {}, {first}};
    for (std::string op = comparison_operator(); !op.empty(); op = comparison_operator()) {
      chain.ops.push_back(op);
      chain.args.push_back(sum());
    }
    return chain.ops.empty() ? first : make(std::move(chain));
  }

  // Folds to the left, so 10 - 4 - 3 is (10 - 4) - 3 = 3.
  NodePtr sum() {
    NodePtr node = product();
    for (;;) {
      if (take("+")) {
        node = binary("+", node, product());
      } else if (take("-")) {
        node = binary("-", node, product());
      } else {
        return node;
      }
    }
  }

  // After a factor, a name or an opening parenthesis multiplies it: `3x`, `2(x + 1)`.
  bool implicit_factor_follows() {
    skip_blanks();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '(') return true;
    if (!is_name_start(c)) return false;
    for (const char* word : {"and", "or", "not"}) {
      const std::size_t size = std::string_view(word).size();
      // Only the whole word stops the product: in "x and y" no factor follows x, while in "2orbit"
      // the 2 multiplies the name orbit.
      if (text_.substr(at_, size) == word &&
          (at_ + size >= text_.size() || !is_name_char(text_[at_ + size]))) {
        return false;
      }
    }
    return true;
  }

  // An implied product ranks with "*" and "/" and also folds to the left, so 1/2x is (1/2)x, which
  // is 2 for x = 4.
  NodePtr product() {
    NodePtr node = signed_factor();
    for (;;) {
      if (take("*")) {
        node = binary("*", node, signed_factor());
      } else if (take("/")) {
        node = binary("/", node, signed_factor());
      } else if (implicit_factor_follows()) {
        // No sign can stand here, as the next character is a letter, an underscore or an opening
        // bracket, so power() is enough.
        node = binary("*", node, power());
      } else {
        return node;
      }
    }
  }

  // -2^2 is -(2^2), as in the books.
  NodePtr signed_factor() {
    if (take("-")) {
      const Depth depth(depth_);
      return make({Node::Kind::kNegate, {}, {}, {}, {signed_factor()}});
    }
    return power();
  }

  // The exponent is read through signed_factor(), which allows 2^-1 and groups to the right: 2^3^2
  // is 2^9 = 512. This recursion does not pass through disjunction(), so it counts its own depth.
  NodePtr power() {
    NodePtr base = primary();
    if (take("^")) {
      const Depth depth(depth_);
      return binary("^", base, signed_factor());
    }
    return base;
  }

  NodePtr primary() {
    skip_blanks();
    if (at_ >= text_.size()) refuse("the expression ends too soon");
    const char c = text_[at_];
    if (is_digit(c) || c == '.') {
      const std::size_t start = at_;
      while (at_ < text_.size() && (is_digit(text_[at_]) || text_[at_] == '.')) ++at_;
      const std::string_view digits = text_.substr(start, at_ - start);
      // The loop above takes all digits and points together, so 1.2.3 is refused as one piece and
      // not split into two numbers.
      if (digits.find('.') != digits.rfind('.') || digits == ".") {
        refuse("`" + std::string(digits) + "` is not a number");
      }
      return make({Node::Kind::kNumber, decimal(digits), {}, {}, {}});
    }
    if (is_name_start(c)) {
      const std::size_t start = at_;
      while (at_ < text_.size() && is_name_char(text_[at_])) ++at_;
      std::string name(text_.substr(start, at_ - start));
      // A name followed by a bracket is always a call, even with blanks between, so x(2) does not
      // multiply. Whether the function exists is decided only in evaluation.
      if (!take("(")) return make({Node::Kind::kName, {}, std::move(name), {}, {}});
      Node call{Node::Kind::kCall, {}, std::move(name), {}, {}};
      if (!take(")")) {
        do call.args.push_back(disjunction());
        while (take(","));
        expect(")");
      }
      return make(std::move(call));
    }
    if (take("(")) {
      NodePtr inner = disjunction();
      expect(")");
      return inner;
    }
    refuse("unexpected `" + std::string(text_.substr(at_)) + "`");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

Number truth(bool value) { return Number::fraction(value ? 1 : 0); }
// Any value other than zero counts as true, so "2 and 3" gives 1.
bool holds(const Number& value) { return compare(value, Number::fraction(0)) != 0; }

std::int64_t whole(const Number& value, const std::string& what) {
  if (!value.integer()) refuse(what + " must be a whole number, not " + value.text());
  return value.numerator();
}

bool is_prime(std::int64_t n) {
  if (n < 2) return false;
  // Comparing d with n / d avoids the overflow that d * d could reach. For 49 the loop still gets
  // to 7, since 49 / 7 is 7, and finds the divisor.
  for (std::int64_t d = 2; d <= n / d; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

// Takes an angle in degrees and gives the radians that the standard functions expect: 180 becomes
// pi.
Number degrees(const Number& angle) { return Number::real(angle.value() * std::numbers::pi / 180); }

// Holds references only, so the bindings and the budget must outlive it.
class Evaluator {
 public:
  Evaluator(const Bindings& bindings, WorkBudget& budget) : bindings_(bindings), budget_(budget) {}

  Number eval(const Node& node) {
    // Charged at each node visited, so a body that is evaluated again for every value of a range
    // pays each time.
    budget_.spend();
    switch (node.kind) {
      case Node::Kind::kNumber:
        return node.number;
      case Node::Kind::kName:
        return name(node.name);
      case Node::Kind::kNegate:
        return -eval(*node.args[0]);
      case Node::Kind::kNot:
        return truth(!holds(eval(*node.args[0])));
      case Node::Kind::kBinary:
        return binary(node);
      case Node::Kind::kChain:
        return chain(node);
      case Node::Kind::kCall:
        return call(node);
    }
    refuse("unknown expression");
  }

 private:
  Number name(const std::string& wanted) {
    // Bindings come first, so a variable named pi hides the constant.
    if (const auto it = bindings_.find(wanted); it != bindings_.end()) return it->second;
    if (wanted == "pi") return Number::real(std::numbers::pi);
    refuse("unknown name `" + wanted + "`");
  }

  Number binary(const Node& node) {
    const std::string& op = node.name;
    const Number left = eval(*node.args[0]);
    // The right side is evaluated only when the left does not settle the result. With x = 0, "x >
    // 0 and mod(6, x) = 0" gives 0 and never reaches the division by zero.
    if (op == "and") return truth(holds(left) && holds(eval(*node.args[1])));
    if (op == "or") return truth(holds(left) || holds(eval(*node.args[1])));
    const Number right = eval(*node.args[1]);
    if (op == "+") return left + right;
    if (op == "-") return left - right;
    if (op == "*") return left * right;
    if (op == "/") return left / right;
    return power(left, right);
  }

  // Compares neighbours and stops at the first pair that fails. For "1 < x <= 5" with x = 7, 1 < 7
  // holds, 7 becomes the left side, and 7 <= 5 gives 0. Each operand is evaluated at most once.
  Number chain(const Node& node) {
    Number left = eval(*node.args[0]);
    for (std::size_t i = 0; i < node.ops.size(); ++i) {
      const Number right = eval(*node.args[i + 1]);
      const int order = compare(left, right);
      const std::string& op = node.ops[i];
      const bool ok = op == "="    ? order == 0
                      : op == "!=" ? order != 0
                      : op == "<"  ? order < 0
                      : op == "<=" ? order <= 0
                      : op == ">"  ? order > 0
                                   : order >= 0;
      if (!ok) return truth(false);
      left = right;
    }
    return truth(true);
  }

  void expect_arguments(const Node& node, std::size_t least, std::size_t most) {
    if (node.args.size() < least || node.args.size() > most) {
      refuse("`" + node.name + "` takes " + std::to_string(least) +
             (most == least ? "" : " to " + std::to_string(most)) +
             (most == 1 ? " argument" : " arguments"));
    }
  }

  Number call(const Node& node) {
    const std::string& f = node.name;
    // These receive the node unevaluated, because their arguments use a variable that has no value
    // yet out here.
    if (f == "count" || f == "sum" || f == "greatest" || f == "least") return over_range(node);
    std::vector<Number> args;
    for (const NodePtr& arg : node.args) args.push_back(eval(*arg));
    if (f == "min" || f == "max") {
      if (args.empty()) refuse("`" + f + "` takes at least one argument");
      Number best = args[0];
      for (const Number& arg : args) {
        const int order = compare(arg, best);
        if (f == "min" ? order < 0 : order > 0) best = arg;
      }
      return best;
    }
    if (f == "gcd" || f == "lcm" || f == "mod" || f == "choose") {
      // Must come before args[0] and args[1] are read.
      expect_arguments(node, 2, 2);
      return integer_pair(f, whole(args[0], f), whole(args[1], f));
    }
    // The functions left all take one argument. An unknown name with two arguments is therefore
    // refused for their number, not for its name.
    expect_arguments(node, 1, 1);
    const Number& x = args[0];
    if (f == "sqrt") return square_root(x);
    if (f == "abs") return compare(x, Number::fraction(0)) < 0 ? -x : x;
    if (f == "sin") return Number::real(std::sin(degrees(x).value()));
    if (f == "cos") return Number::real(std::cos(degrees(x).value()));
    if (f == "tan") return Number::real(std::tan(degrees(x).value()));
    if (f == "floor" || f == "ceil") return rounded(f, x);
    if (f == "prime") return truth(is_prime(whole(x, f)));
    if (f == "fact") return factorial(whole(x, f));
    refuse("unknown function `" + f + "`");
  }

  static Number rounded(const std::string& f, const Number& x) {
    if (!x.exact()) {
      const double r = f == "floor" ? std::floor(x.value()) : std::ceil(x.value());
      // Up to this size a double still represents each whole number exactly, and the cast to 64
      // bits cannot overflow.
      if (std::fabs(r) > 9e15) refuse("a number grows too large");
      return Number::fraction(static_cast<std::int64_t>(r));
    }
    // Integer division cuts towards zero, so one side needs correcting. For -7/2 the quotient is
    // -3 and the remainder -1: floor goes down to -4, while ceil stays at -3. This relies on a
    // positive denominator.
    std::int64_t q = x.numerator() / x.denominator();
    const std::int64_t r = x.numerator() % x.denominator();
    if (f == "floor" && r < 0) --q;
    if (f == "ceil" && r > 0) ++q;
    return Number::fraction(q);
  }

  static Number factorial(std::int64_t n) {
    // 20! is the largest factorial that fits in 64 bits.
    if (n < 0 || n > 20) refuse("fact takes 0 to 20");
    std::int64_t result = 1;
    for (std::int64_t k = 2; k <= n; ++k) result *= k;
    return Number::fraction(result);
  }

  static Number integer_pair(const std::string& f, std::int64_t a, std::int64_t b) {
    if (f == "mod") {
      // The remainder in 0 to |b| - 1, whatever the signs.
      if (b == 0) refuse("division by zero");
      const std::int64_t m = a % b;
      // For -7 and 3 the operator % leaves -1, and adding 3 gives 2.
      return Number::fraction(m < 0 ? m + (b < 0 ? -b : b) : m);
    }
    if (f == "choose") {
      if (a < 0 || b < 0 || b > a || a > 60) refuse("choose takes 0 <= k <= n <= 60");
      Number result = Number::fraction(1);
      // After step i the result is a whole number, itself a binomial coefficient. For choose(5, 2)
      // it runs 4/1 = 4, then 4 * 5/2 = 10.
      for (std::int64_t i = 1; i <= b; ++i) result = result * Number::fraction(a - b + i, i);
      return result;
    }
    const std::int64_t g = std::gcd(a, b);
    if (f == "gcd") return Number::fraction(g);
    // The divisor is zero only when both numbers are, and the division below must not be reached
    // then.
    if (g == 0) return Number::fraction(0);
    // Dividing first keeps the product small: lcm(4, 6) is 4 / 2 * 6 = 12. The sign is dropped
    // afterwards, so lcm(-4, 6) is 12 as well.
    const Number product = Number::fraction(a / g) * Number::fraction(b);
    return compare(product, Number::fraction(0)) < 0 ? -product : product;
  }

  // count(v, from, to, condition), and sum / greatest / least (v, from, to, value[, condition]):
  // v runs through the whole numbers from `from` to `to`.
  Number over_range(const Node& node) {
    const std::string& f = node.name;
    const bool counting = f == "count";
    expect_arguments(node, 4, counting ? 4 : 5);
    if (node.args[0]->kind != Node::Kind::kName) refuse("`" + f + "` needs a name first");
    const std::string& variable = node.args[0]->name;
    // The bounds are evaluated with the outer bindings, before the variable takes its first value.
    const std::int64_t from = whole(eval(*node.args[1]), f), to = whole(eval(*node.args[2]), f);
    std::int64_t span = 0;
    // The span is one less than the number of values, so 1 to 1000000 is just allowed. An empty
    // range has a negative span and passes.
    if (__builtin_sub_overflow(to, from, &span) || span >= kMaxRange) {
      refuse("`" + f + "` runs over too many values");
    }
    const Node* condition = counting                ? node.args[3].get()
                            : node.args.size() == 5 ? node.args[4].get()
                                                    : nullptr;
    // A copy, so the variable can hide an outer one of the same name without changing the caller's
    // bindings.
    Bindings inner = bindings_;
    Number total = Number::fraction(0);
    bool found = false;
    for (std::int64_t v = from; v <= to; ++v) {
      inner.insert_or_assign(variable, Number::fraction(v));
      // Shares the budget, so ranges nested inside one another draw on a single limit.
      Evaluator scoped(inner, budget_);
      if (condition != nullptr && !holds(scoped.eval(*condition))) continue;
      if (counting) {
        total = total + Number::fraction(1);
        continue;
      }
      const Number value = scoped.eval(*node.args[3]);
      // The first value is taken without a comparison, because total starts at 0 and would
      // otherwise beat it: greatest(x, 1, 3, -x) is -1, not 0.
      if (f == "sum") {
        total = total + value;
      } else if (const int order = found ? compare(value, total) : 0;
                 !found || (f == "greatest" ? order > 0 : order < 0)) {
        total = value;
      }
      found = true;
    }
    // With no value to take, count and sum give 0, but a greatest or least does not exist.
    if (!found && (f == "greatest" || f == "least")) refuse("`" + f + "` finds no value");
    return total;
  }

  const Bindings& bindings_;
  WorkBudget& budget_;
};

}  // namespace

// The nodes own copies of their names, so the text need not outlive the call.
Expression Expression::parse(std::string_view text) {
  Expression expression;
  expression.root_ = Parser(text).whole();
  return expression;
}

// A budget passed to several calls limits their work together.
Number Expression::evaluate(const Bindings& bindings, WorkBudget& budget) const {
  return Evaluator(bindings, budget).eval(*root_);
}

// Each call gets a fresh budget of its own.
Number Expression::evaluate(const Bindings& bindings) const {
  WorkBudget budget(10'000'000);
  return evaluate(bindings, budget);
}

}  // namespace coursec
