/*
 * Parses a textual condition or quantity about a game into a tree of ExprNode, then works it out
 * against an Arrangement. Parser cuts the text into tokens, descends from the loosest operator to
 * the tightest, checks types as it builds nodes and turns names into indices, so evaluation looks
 * up no names. run() walks the tree and gives an int for each type: 0 or 1 for a condition, an
 * index for an entity, the stored number for a value. The two halves must agree on variables: the
 * parser records a binding depth, and run() uses it as an index into its own stack.
 */
#include "coursec/GameExpr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "content/WholeNumber.h"

namespace coursec {

// kConstant also serves as the "no operator here" mark in Parser::sum.
enum class Op {
  kConstant,  // value
  kVariable,  // the entity bound at depth `value`
  kValueOf,   // the value of entity kids[0] in dimension `dimension`
  kNot,
  kAnd,
  kOr,
  kImplies,
  kIff,
  kEqual,
  kNotEqual,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual,
  kAdd,
  kSubtract,
  kNegate,
  kAbs,
  kCount,     // how many entities, bound at depth `value`, make kids[0] true
  kSequence,  // entity kids[i] has the i-th value of `dimension`, for each i
  kGroup,     // the entities with value kids[0] in `dimension` are exactly kids[1...]
};

// The use of `value` depends on `op`: a number or index for a constant, a binding depth for
// kVariable and kCount, the first stored value for kSequence. run() trusts the shape and types the
// parser gave the node and checks neither again.
struct ExprNode {
  Op op = Op::kConstant;
  GameExpr::Type type = GameExpr::Type::kBool;
  std::size_t dimension = 0;  // of kValueOf, kSequence, kGroup; and of a kValue result
  int value = 0;
  std::vector<std::unique_ptr<ExprNode>> kids;
};

namespace {

using Type = GameExpr::Type;
using Node = std::unique_ptr<ExprNode>;

// Thrown inside the parser only; parse() turns it into its error text.
struct ParseError {
  std::string message;
};

Node make(Op op, Type type) {
  Node node = std::make_unique<ExprNode>();
  node->op = op;
  node->type = type;
  return node;
}

// A recursive-descent parser for one text. From loosest to tightest the levels are `->` and `<->`,
// `or`, `and`, `not`, comparisons, `+` and `-`, unary minus, and primary terms. Each level returns
// its operand untouched when its operator is absent, so numbers and entities pass up through the
// levels for conditions.
class Parser {
 public:
  Parser(const std::string& text, const GameNames& names, const std::string& variable)
      : names_(names) {
    tokenize(text);
    // The caller's variable takes depth 0, matching evaluate(), which pushes its entity before
    // anything else.
    if (!variable.empty()) bound_.push_back(variable);
  }

  Node parse() {
    Node node = implication();
    // Catches what no level would take, such as the second `=` of `1 = 1 = 1`, since comparisons
    // do not chain here.
    if (at_ < tokens_.size()) fail("unexpected `" + tokens_[at_] + "`");
    return node;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const { throw ParseError{message}; }

  void tokenize(const std::string& text) {
    // Longer symbols stand before their own beginnings because the first match wins. With `<`
    // ahead of `<=`, the text `<=` would come out as two tokens, and `->` would likewise break
    // after its `-`.
    static const std::vector<std::string> symbols = {
        "<->", "->", "<=", ">=", "!=", "=", "<", ">", "(", ")", ",", ":", "+", "-"};
    std::size_t i = 0;
    while (i < text.size()) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (std::isspace(c)) {
        ++i;
      } else if (std::isalnum(c) || c == '_') {
        // Letters, digits and underscores run together, so `3x` is a single token and not a
        // product.
        std::size_t end = i;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) {
          ++end;
        }
        tokens_.push_back(text.substr(i, end - i));
        i = end;
      } else {
        const auto symbol = std::find_if(symbols.begin(), symbols.end(), [&](const auto& s) {
          return text.compare(i, s.size(), s) == 0;
        });
        if (symbol == symbols.end()) fail("unexpected character `" + std::string(1, text[i]) + "`");
        tokens_.push_back(*symbol);
        i += symbol->size();
      }
    }
    // Parsing can therefore count on at least one token.
    if (tokens_.empty()) fail("empty expression");
  }

  bool accept(const std::string& token) {
    if (at_ < tokens_.size() && tokens_[at_] == token) {
      ++at_;
      return true;
    }
    return false;
  }

  void expect(const std::string& token) {
    if (!accept(token)) {
      fail("expected `" + token + "`" +
           (at_ < tokens_.size() ? " before `" + tokens_[at_] + "`" : " at the end"));
    }
  }

  std::string next_word() {
    if (at_ >= tokens_.size()) fail("the expression ends too soon");
    return tokens_[at_++];
  }

  static void want(const Node& node, Type type, const std::string& what) {
    if (node->type != type) throw ParseError{what};
  }

  Node binary(Op op, Type type, Node left, Node right) {
    Node node = make(op, type);
    node->kids.push_back(std::move(left));
    node->kids.push_back(std::move(right));
    return node;
  }

  // `->` groups to the right by calling itself: `a -> b -> c` means a -> (b -> c). `<->` takes a
  // plain disjunction on its right, so a second arrow after it is left unread and parse() refuses
  // it unless parentheses are used.
  Node implication() {
    Node left = disjunction();
    if (accept("->")) {
      Node right = implication();
      want(left, Type::kBool, "`->` joins two conditions");
      want(right, Type::kBool, "`->` joins two conditions");
      return binary(Op::kImplies, Type::kBool, std::move(left), std::move(right));
    }
    if (accept("<->")) {
      Node right = disjunction();
      want(left, Type::kBool, "`<->` joins two conditions");
      want(right, Type::kBool, "`<->` joins two conditions");
      return binary(Op::kIff, Type::kBool, std::move(left), std::move(right));
    }
    return left;
  }

  // Conditions joined by `word`, left to right.
  Node joined(const std::string& word, Op op, Node (Parser::*operand)()) {
    // Types are checked only once the joining word has been seen; a lone operand may be of any
    // type and goes back as it is.
    Node left = (this->*operand)();
    while (accept(word)) {
      Node right = (this->*operand)();
      want(left, Type::kBool, "`" + word + "` joins two conditions");
      want(right, Type::kBool, "`" + word + "` joins two conditions");
      left = binary(op, Type::kBool, std::move(left), std::move(right));
    }
    return left;
  }

  Node disjunction() { return joined("or", Op::kOr, &Parser::conjunction); }
  Node conjunction() { return joined("and", Op::kAnd, &Parser::negation); }

  // `not` stands above comparisons, so `not a = b` denies the whole comparison. It calls itself,
  // which lets `not not` nest.
  Node negation() {
    if (accept("not")) {
      Node node = make(Op::kNot, Type::kBool);
      node->kids.push_back(negation());
      want(node->kids[0], Type::kBool, "`not` takes a condition");
      return node;
    }
    return comparison();
  }

  Node comparison() {
    Node left = sum();
    static const std::vector<std::pair<std::string, Op>> operators = {{"=", Op::kEqual},
                                                                      {"!=", Op::kNotEqual},
                                                                      {"<=", Op::kLessEqual},
                                                                      {">=", Op::kGreaterEqual},
                                                                      {"<", Op::kLess},
                                                                      {">", Op::kGreater}};
    for (const auto& [symbol, op] : operators) {
      if (!accept(symbol)) continue;
      Node right = sum();
      // A named value is only an index within its dimension. Without the dimension check, value 0
      // of one dimension would equal value 0 of another.
      const bool same = left->type == right->type &&
                        (left->type != Type::kValue || left->dimension == right->dimension);
      if (!same) fail("`" + symbol + "` compares two things of one kind");
      // Entities and conditions can be tested for equality but have no order. Named values do have
      // one: their position in the dimension's list.
      const bool ordered = left->type == Type::kNumber || left->type == Type::kValue;
      if (op != Op::kEqual && op != Op::kNotEqual && !ordered) {
        fail("`" + symbol + "` compares numbers or the values of one dimension");
      }
      return binary(op, Type::kBool, std::move(left), std::move(right));
    }
    return left;
  }

  Node sum() {
    Node left = unary();
    while (true) {
      // Looping instead of recursing on the right keeps subtraction left to right: `7 - 2 - 1` is
      // (7 - 2) - 1 = 4, not 6.
      const Op op = accept("+") ? Op::kAdd : accept("-") ? Op::kSubtract : Op::kConstant;
      if (op == Op::kConstant) return left;
      Node right = unary();
      want(left, Type::kNumber, "`+` and `-` take numbers");
      want(right, Type::kNumber, "`+` and `-` take numbers");
      left = binary(op, Type::kNumber, std::move(left), std::move(right));
    }
  }

  Node unary() {
    if (accept("-")) {
      Node node = make(Op::kNegate, Type::kNumber);
      node->kids.push_back(unary());
      want(node->kids[0], Type::kNumber, "`-` takes a number");
      return node;
    }
    return primary();
  }

  std::size_t dimension_named(const std::string& word) const {
    const auto dimension = names_.dimension(word);
    if (!dimension) fail("`" + word + "` is not a dimension of this game");
    return *dimension;
  }

  // Takes a full expression and then checks its type, so a parenthesised entity or a bound
  // variable is accepted as well as a plain name.
  Node entity_argument() {
    Node node = implication();
    want(node, Type::kEntity, "an entity is expected here");
    return node;
  }

  Node primary() {
    if (accept("(")) {
      Node node = implication();
      expect(")");
      return node;
    }
    const std::string word = next_word();
    if (const auto number = content::whole_number(word)) {
      Node node = make(Op::kConstant, Type::kNumber);
      node->value = *number;
      return node;
    }
    // The function words are tested before any name lookup, so they are reserved in this position.
    if (word == "abs") return abs_of();
    if (word == "count") return count_of();
    if (word == "seq") return sequence();
    if (word == "group") return group();
    // Only a following `(` makes a word a dimension; without one it is looked up as a name. The
    // parenthesis is consumed here, which is why value_of starts at the argument and expects only
    // the closing one.
    if (accept("(")) return value_of(dimension_named(word));
    return name(word);
  }

  Node abs_of() {
    expect("(");
    Node node = make(Op::kAbs, Type::kNumber);
    node->kids.push_back(implication());
    want(node->kids[0], Type::kNumber, "`abs` takes a number");
    expect(")");
    return node;
  }

  Node count_of() {
    expect("(");
    const std::string variable = next_word();
    // Shadowing is refused, since name() searches outer variables first and would find the wrong
    // binding.
    if (names_.entity(variable) ||
        std::find(bound_.begin(), bound_.end(), variable) != bound_.end()) {
      fail("`" + variable + "` is already a name here");
    }
    expect(":");
    Node node = make(Op::kCount, Type::kNumber);
    // The depth is the stack's size before the push. With a caller's variable at 0, an outer
    // `count` gets 1 and one nested in it gets 2.
    node->value = static_cast<int>(bound_.size());
    bound_.push_back(variable);
    node->kids.push_back(implication());
    // The variable is visible only inside its own condition, so two counts side by side may use
    // the same name.
    bound_.pop_back();
    want(node->kids[0], Type::kBool, "`count` counts the entities that make a condition true");
    expect(")");
    return node;
  }

  Node sequence() {
    expect("(");
    Node node = make(Op::kSequence, Type::kBool);
    node->dimension = dimension_named(next_word());
    // The first value as stored: numeric dimensions store their numbers, named ones 0, 1, ...
    const GameDimension& dimension = names_.dimensions[node->dimension];
    node->value = dimension.value_names.empty() ? dimension.low : 0;
    while (accept(",")) node->kids.push_back(entity_argument());
    expect(")");
    // More entities than values would make run() ask for stored values past the end of the
    // dimension.
    if (node->kids.empty() ||
        node->kids.size() > static_cast<std::size_t>(dimension.value_count())) {
      fail("`seq` lists one entity for each value of its dimension, in order");
    }
    return node;
  }

  Node group() {
    expect("(");
    Node node = make(Op::kGroup, Type::kBool);
    node->dimension = dimension_named(next_word());
    expect(",");
    // The value is a full expression, so for a numeric dimension it may be computed, as in `2 +
    // 1`. The type test below keeps out values of other dimensions.
    node->kids.push_back(implication());
    const GameDimension& dimension = names_.dimensions[node->dimension];
    const Type value_type = dimension.value_names.empty() ? Type::kNumber : Type::kValue;
    if (node->kids[0]->type != value_type ||
        (value_type == Type::kValue && node->kids[0]->dimension != node->dimension)) {
      fail("`group` names a value of its dimension `" + dimension.name + "`");
    }
    while (accept(",")) node->kids.push_back(entity_argument());
    // The list may be empty: the group then holds when no entity has the value.
    expect(")");
    return node;
  }

  Node value_of(std::size_t dimension) {
    const bool named = !names_.dimensions[dimension].value_names.empty();
    // A numeric dimension yields a plain number, which can enter sums and be compared across
    // dimensions. A named one yields a kValue, comparable only within its dimension.
    Node node = make(Op::kValueOf, named ? Type::kValue : Type::kNumber);
    node->dimension = dimension;
    node->kids.push_back(entity_argument());
    expect(")");
    return node;
  }

  // Looks among bound variables first, then entities, then the named values of each dimension in
  // order. If two dimensions share a value name, the first one wins.
  Node name(const std::string& word) {
    const auto bound = std::find(bound_.begin(), bound_.end(), word);
    if (bound != bound_.end()) {
      Node node = make(Op::kVariable, Type::kEntity);
      node->value = static_cast<int>(bound - bound_.begin());
      return node;
    }
    if (const auto entity = names_.entity(word)) {
      Node node = make(Op::kConstant, Type::kEntity);
      node->value = static_cast<int>(*entity);
      return node;
    }
    for (std::size_t d = 0; d < names_.dimensions.size(); ++d) {
      const auto& values = names_.dimensions[d].value_names;
      const auto found = std::find(values.begin(), values.end(), word);
      if (found == values.end()) continue;
      Node node = make(Op::kConstant, Type::kValue);
      node->dimension = d;
      node->value = static_cast<int>(found - values.begin());
      return node;
    }
    // fail() never returns, so no node is needed after it.
    fail("`" + word + "` is not an entity, a value or a function of this game");
  }

  const GameNames& names_;
  std::vector<std::string> tokens_;
  std::size_t at_ = 0;
  std::vector<std::string> bound_;
};

// The entities bound by the expression's variables, innermost last.
using Bindings = std::vector<int>;

// Works out one node, calling itself for the kids. `bound` must hold an entity for each depth the
// tree refers to; kCount adds and removes its own, so the stack is as it was after each call.
int run(const ExprNode& node, const Arrangement& a, Bindings& bound) {
  // A kid is worked out when asked for and not before, which lets `and`, `or` and `->` skip the
  // right side once the left decides, and lets kCount run the same kid again for each entity.
  const auto kid = [&](std::size_t i) { return run(*node.kids[i], a, bound); };
  switch (node.op) {
    case Op::kConstant:
      return node.value;
    case Op::kVariable:
      return bound[static_cast<std::size_t>(node.value)];
    case Op::kValueOf:
      return a.at(static_cast<std::size_t>(kid(0)), node.dimension);
    case Op::kNot:
      return kid(0) == 0 ? 1 : 0;
    case Op::kAnd:
      return kid(0) != 0 && kid(1) != 0 ? 1 : 0;
    case Op::kOr:
      return kid(0) != 0 || kid(1) != 0 ? 1 : 0;
    case Op::kImplies:
      return kid(0) == 0 || kid(1) != 0 ? 1 : 0;
    case Op::kIff:
      return (kid(0) != 0) == (kid(1) != 0) ? 1 : 0;
    case Op::kEqual:
      return kid(0) == kid(1) ? 1 : 0;
    case Op::kNotEqual:
      return kid(0) != kid(1) ? 1 : 0;
    case Op::kLess:
      return kid(0) < kid(1) ? 1 : 0;
    case Op::kLessEqual:
      return kid(0) <= kid(1) ? 1 : 0;
    case Op::kGreater:
      return kid(0) > kid(1) ? 1 : 0;
    case Op::kGreaterEqual:
      return kid(0) >= kid(1) ? 1 : 0;
    case Op::kAdd:
      return kid(0) + kid(1);
    case Op::kSubtract:
      return kid(0) - kid(1);
    case Op::kNegate:
      return -kid(0);
    case Op::kAbs:
      return std::abs(kid(0));
    case Op::kCount: {
      // The arrangement holds one value per entity and dimension, so 12 values over 3 dimensions
      // mean 4 entities. `dimensions` must not be zero.
      const std::size_t entities = a.values.size() / a.dimensions;
      int count = 0;
      // One slot is pushed and then overwritten for each entity. It lands at the depth the parser
      // stored, because counts nest here just as they did in the text.
      bound.push_back(0);
      for (std::size_t e = 0; e < entities; ++e) {
        bound.back() = static_cast<int>(e);
        // Nested counts multiply the work: two levels over 7 entities run the inner condition 49
        // times.
        count += kid(0) != 0 ? 1 : 0;
      }
      bound.pop_back();
      return count;
    }
    case Op::kSequence: {
      for (std::size_t i = 0; i < node.kids.size(); ++i) {
        // With a first stored value of 1, the entities listed must have 1, 2, 3 and so on; the
        // first mismatch settles the answer.
        const int wanted = node.value + static_cast<int>(i);
        if (a.at(static_cast<std::size_t>(kid(i)), node.dimension) != wanted) return 0;
      }
      return 1;
    }
    case Op::kGroup: {
      const int value = kid(0);
      const std::size_t entities = a.values.size() / a.dimensions;
      std::vector<bool> listed(entities, false);
      for (std::size_t i = 1; i < node.kids.size(); ++i) {
        // Marking by index makes the order of the list irrelevant and a repeated entity harmless.
        listed[static_cast<std::size_t>(kid(i))] = true;
      }
      for (std::size_t e = 0; e < entities; ++e) {
        // Fails in both directions: a listed entity without the value, or an unlisted one with it.
        // If entities 0 and 2 have the value and only 0 is listed, the loop stops at 2.
        if ((a.at(e, node.dimension) == value) != listed[e]) return 0;
      }
      return 1;
    }
  }
  return 0;
}

}  // namespace

// The index returned is the entity's position in `entities`, and constants carry it into run() as
// the row to read. The arrangement must therefore keep its entities in this same order.
std::optional<std::size_t> GameNames::entity(const std::string& name) const {
  const auto found = std::find(entities.begin(), entities.end(), name);
  if (found == entities.end()) return std::nullopt;
  return static_cast<std::size_t>(found - entities.begin());
}

std::optional<std::size_t> GameNames::dimension(const std::string& name) const {
  const auto found = std::find_if(
      dimensions.begin(), dimensions.end(), [&](const auto& d) { return d.name == name; });
  if (found == dimensions.end()) return std::nullopt;
  return static_cast<std::size_t>(found - dimensions.begin());
}

// These are defaulted here because ExprNode is a complete type only in this file, and destroying a
// tree held by unique_ptr needs that.
GameExpr::GameExpr() = default;
GameExpr::GameExpr(GameExpr&&) noexcept = default;
GameExpr& GameExpr::operator=(GameExpr&&) noexcept = default;
GameExpr::~GameExpr() = default;

// `error` is written only on failure; success leaves it as it was. A non-empty `variable` names
// the entity that evaluate() is later given.
std::optional<GameExpr> GameExpr::parse(const std::string& text, const GameNames& names,
                                        std::string& error, const std::string& variable) {
  try {
    GameExpr expr;
    // Tokenizing happens in the constructor, so that must stay inside the try as well. The names
    // are only referred to while parsing; the finished tree keeps indices.
    expr.root_ = Parser(text, names, variable).parse();
    return expr;
  } catch (const ParseError& failure) {
    error = failure.message;
    return std::nullopt;
  }
}

// Follows root_ without a check, so the object must come from parse() and not have been moved
// from.
GameExpr::Type GameExpr::type() const { return root_->type; }

int GameExpr::evaluate(const Arrangement& arrangement, int variable) const {
  Bindings bound;
  // Pass an entity exactly when parse() was given a variable name, and a negative number
  // otherwise. If it were left out, a `count` parsed at depth 1 would push its slot at 0, and its
  // variable would read past the end of the stack.
  if (variable >= 0) bound.push_back(variable);
  return run(*root_, arrangement, bound);
}

bool GameExpr::holds(const Arrangement& arrangement, int variable) const {
  // Any nonzero result counts as true, so this is meant for expressions whose type() is kBool.
  return evaluate(arrangement, variable) != 0;
}

}  // namespace coursec
