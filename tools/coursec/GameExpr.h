#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace coursec {

// One dimension of a game: what every entity is given (a place, a team, a floor). Its values
// are the whole numbers LOW to HIGH, or names in their listed order (stored as 0, 1, ...).
struct GameDimension {
  std::string name;
  std::vector<std::string> value_names;  // empty for a numeric dimension
  int low = 0;
  int high = 0;
  std::vector<int> sizes;  // per value, how many entities take it exactly; -1 for any number
  int value_count() const { return high - low + 1; }
};

// The names an expression may use: the entities and the dimensions of its game.
struct GameNames {
  std::vector<std::string> entities;
  std::vector<GameDimension> dimensions;
  std::optional<std::size_t> entity(const std::string& name) const;
  std::optional<std::size_t> dimension(const std::string& name) const;
};

// An arrangement: the value of entity e in dimension d at e * dimensions + d.
struct Arrangement {
  std::size_t dimensions = 0;
  std::vector<int> values;
  int at(std::size_t entity, std::size_t dimension) const {
    return values[entity * dimensions + dimension];
  }
};

struct ExprNode;

// A parsed, type-checked condition or number over an arrangement.
class GameExpr {
 public:
  enum class Type { kBool, kNumber, kEntity, kValue };

  GameExpr();
  GameExpr(GameExpr&&) noexcept;
  GameExpr& operator=(GameExpr&&) noexcept;
  ~GameExpr();

  // Parses `text`; on failure returns nothing and sets `error`. `variable`, when not empty, is
  // a name bound to an entity that evaluate() receives (the `x` of "how many x could ...").
  static std::optional<GameExpr> parse(const std::string& text, const GameNames& names,
                                       std::string& error, const std::string& variable = {});

  Type type() const;
  bool holds(const Arrangement& arrangement, int variable = -1) const;
  int evaluate(const Arrangement& arrangement, int variable = -1) const;

 private:
  std::unique_ptr<ExprNode> root_;
};

}  // namespace coursec
