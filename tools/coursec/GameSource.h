#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "content/SourceFile.h"
#include "coursec/GameExpr.h"

namespace coursec {

// A game as its set block's `@game` field states it: entities, dimensions, the set-up's own
// constraints (`given`) and the named rules the book prints.
struct GameRule {
  std::string name;
  int line = 0;
  GameExpr expr;
};

struct Game {
  std::string set;  // the set block's name
  int line = 0;
  GameNames names;
  std::vector<std::vector<std::size_t>> distinct;  // no two entities share these values
  std::vector<GameExpr> givens;
  std::vector<GameRule> rules;
};

// What an item asks of its choices.
enum class AskForm {
  kCould,         // only the key could be true
  kMust,          // only the key must be true
  kCannot,        // only the key cannot be true ("could be true EXCEPT", "must be false")
  kNeedNot,       // only the key need not be true ("must be true EXCEPT")
  kDetermines,    // only the key, added, leaves exactly one arrangement
  kSubstitute,    // only the key, put in the place of the target rule, allows the same arrangements
  kHowManyCould,  // the key is the number of entities x for which `of` could be true
  kHowManyMust,   // the key is the number of entities x for which `of` must be true
  kMax,           // the key is the greatest value `of` can take
  kMin,           // the key is the least value `of` can take
};

struct GameItem {
  int number = 0;
  int line = 0;  // the @ask field
  char key = 0;
  AskForm form = AskForm::kCould;
  std::size_t target = 0;            // kSubstitute: the rule replaced
  std::vector<GameExpr> conditions;  // the item's own "if ..."
  std::vector<GameExpr> claims;      // one per choice, A to E
  std::optional<GameExpr> of;        // how-many, max, min
};

struct GameSet {
  Game game;
  std::vector<GameItem> items;
};

// Reads every `=== set` block that has a `@game` field and the `@ask` field of each of its
// items; refuses an analytical item of a set that states no `@ask`, and an `@ask` outside a
// game's items. Sets with faults are left out.
std::vector<GameSet> read_game_sets(const content::SourceFile& file,
                                    content::Diagnostics& diagnostics);

}  // namespace coursec
