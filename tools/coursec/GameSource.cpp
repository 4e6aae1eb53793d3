#include "coursec/GameSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "content/ItemRange.h"
#include "content/WholeNumber.h"

namespace coursec {
namespace {

// Words an expression reserves: no entity, value or dimension may take them.
const std::set<std::string> kReserved = {
    "and", "or", "not", "abs", "count", "seq", "group", "distinct"};

// The statements of a field: each line, with the indented lines below it joined on.
std::vector<content::SourceLine> statements(const std::vector<content::SourceLine>& lines) {
  std::vector<content::SourceLine> joined;
  for (const content::SourceLine& line : lines) {
    const auto first = line.text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    if (first > 0 && !joined.empty()) {
      joined.back().text += " " + line.text.substr(first);
    } else {
      joined.push_back({line.number, line.text.substr(first)});
    }
  }
  return joined;
}

// The first word of a statement and the rest after it.
std::pair<std::string, std::string> head(const std::string& text) {
  const auto blank = text.find(' ');
  if (blank == std::string::npos) return {text, ""};
  return {text.substr(0, blank), text.substr(text.find_first_not_of(' ', blank))};
}

// A dimension's `LOW-HIGH`: a range only when written with its dash.
std::optional<content::ItemRange> range_of(const std::string& text) {
  if (text.find('-') == std::string::npos) return std::nullopt;
  return content::item_range(text);
}

class GameReader {
 public:
  GameReader(const content::SourceFile& file, content::Diagnostics& diagnostics)
      : file_(file), diagnostics_(diagnostics) {}

  std::vector<GameSet> run() {
    std::vector<GameSet> sets;
    std::vector<content::ItemRange> ranges;
    for (const content::Block& block : file_.blocks) {
      if (block.kind == "section") section_ = block.name;
      if (block.kind != "set" || block.field("game") == nullptr) continue;
      const std::optional<content::ItemRange> range = content::items_of(block);
      if (!range) {
        error(block.line, "set " + block.name + " needs `@items FIRST-LAST`");
        continue;
      }
      faulty_ = false;
      Game game = read_game(block, *block.field("game"));
      ranges.push_back(*range);
      sets.push_back({std::move(game), {}});
      set_faulty_.push_back(faulty_);
    }
    for (const content::Block& block : file_.blocks) {
      if (block.kind != "item") continue;
      const int number = content::whole_number(block.name).value_or(0);
      const auto in = std::find_if(ranges.begin(), ranges.end(), [&](const content::ItemRange& r) {
        return r.holds(number);
      });
      const content::Field* ask = block.field("ask");
      const content::Field* type = block.field("type");
      const bool analytical = type != nullptr && type->argument == "analytical";
      if (in == ranges.end()) {
        if (ask != nullptr)
          error(ask->line, item_name(number) + ": @ask belongs to a game's items");
        // A section that states games proves every analytical item it has.
        if (analytical && !ranges.empty()) {
          error(block.line, item_name(number) + " belongs to no set with a @game");
        }
        continue;
      }
      const auto index = static_cast<std::size_t>(in - ranges.begin());
      if (ask == nullptr) {
        error(block.line, item_name(number) + " states no @ask: its key cannot be proved");
        set_faulty_[index] = true;
        continue;
      }
      faulty_ = false;
      GameItem item = read_item(sets[index].game, block, *ask, number);
      if (faulty_) set_faulty_[index] = true;
      sets[index].items.push_back(std::move(item));
    }
    std::vector<GameSet> sound;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      if (!set_faulty_[i]) sound.push_back(std::move(sets[i]));
    }
    return sound;
  }

 private:
  void error(int line, const std::string& message) {
    faulty_ = true;
    diagnostics_.error(file_.place(line), message);
  }

  std::string item_name(int number) const {
    return "section " + section_ + " item " + std::to_string(number);
  }

  Game read_game(const content::Block& block, const content::Field& field) {
    names_.clear();
    Game game;
    game.set = block.name;
    game.line = field.line;
    std::vector<content::SourceLine> pending;  // expressions wait for every name
    for (const content::SourceLine& line : statements(field.text())) {
      const auto [word, rest] = head(line.text);
      if (word == "entities") {
        for (const std::string& name : content::split_words(rest)) {
          if (claim_name(name, line.number)) game.names.entities.push_back(name);
        }
      } else if (word == "dimension") {
        read_dimension(game, rest, line.number);
      } else if (word == "distinct" || word == "given" || word == "rule") {
        pending.push_back(line);
      } else {
        error(line.number, "a game states `entities`, `dimension`, `distinct`, `given` or `rule`");
      }
    }
    if (game.names.entities.size() > 32) error(field.line, "a game has at most 32 entities");
    if (game.names.entities.empty() || game.names.dimensions.empty()) {
      error(field.line, "set " + block.name + ": a game needs `entities` and a `dimension`");
      return game;
    }
    for (const content::SourceLine& line : pending) read_constraint(game, line);
    if (game.rules.empty()) error(field.line, "set " + block.name + ": the game states no rule");
    if (game.rules.size() > 60) error(field.line, "set " + block.name + ": too many rules");
    return game;
  }

  bool claim_name(const std::string& name, int line) {
    const bool word = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
                      std::all_of(name.begin(), name.end(), [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                      });
    if (!word || kReserved.contains(name)) {
      error(line, "`" + name + "` cannot name an entity, a dimension or a value");
      return false;
    }
    if (!names_.insert(name).second) {
      error(line, "`" + name + "` is already a name in this game");
      return false;
    }
    return true;
  }

  void read_dimension(Game& game, const std::string& text, int line) {
    std::vector<std::string> words = content::split_words(text);
    bool distinct = false;
    if (!words.empty() && words.back() == "distinct") {
      distinct = true;
      words.pop_back();
    }
    if (words.size() < 2 || !claim_name(words[0], line)) {
      if (words.size() < 2) error(line, "`dimension NAME LOW-HIGH` or `dimension NAME VALUE...`");
      return;
    }
    GameDimension dimension;
    dimension.name = words[0];
    if (const auto range = range_of(words[1]); range && words.size() == 2) {
      dimension.low = range->first;
      dimension.high = range->last;
      dimension.sizes.assign(static_cast<std::size_t>(dimension.value_count()), -1);
    } else {
      for (std::size_t i = 1; i < words.size(); ++i) {
        const auto colon = words[i].find(':');
        const std::string name = words[i].substr(0, colon);
        int size = -1;
        if (colon != std::string::npos) {
          size = content::whole_number(words[i].substr(colon + 1)).value_or(-1);
          if (size < 0) error(line, "`" + words[i] + "`: a value's size is a whole number");
        }
        if (!claim_name(name, line)) continue;
        dimension.value_names.push_back(name);
        dimension.sizes.push_back(size);
      }
      dimension.low = 0;
      dimension.high = static_cast<int>(dimension.value_names.size()) - 1;
    }
    if (distinct) game.distinct.push_back({game.names.dimensions.size()});
    game.names.dimensions.push_back(std::move(dimension));
  }

  std::optional<GameExpr> expression(const Game& game, const std::string& text, int line,
                                     GameExpr::Type type, const std::string& variable = {}) {
    std::string message;
    std::optional<GameExpr> expr = GameExpr::parse(text, game.names, message, variable);
    if (!expr) {
      error(line, "`" + text + "`: " + message);
    } else if (expr->type() != type) {
      error(
          line,
          "`" + text + "` must be " + (type == GameExpr::Type::kBool ? "a condition" : "a number"));
      expr.reset();
    }
    return expr;
  }

  void read_constraint(Game& game, const content::SourceLine& line) {
    const auto [word, rest] = head(line.text);
    if (word == "distinct") {
      std::vector<std::size_t> dimensions;
      for (const std::string& name : content::split_words(rest)) {
        const auto dimension = game.names.dimension(name);
        if (!dimension) error(line.number, "`" + name + "` is not a dimension of this game");
        if (dimension) dimensions.push_back(*dimension);
      }
      if (dimensions.empty()) error(line.number, "`distinct` names its dimensions");
      game.distinct.push_back(dimensions);
    } else if (word == "given") {
      if (auto expr = expression(game, rest, line.number, GameExpr::Type::kBool)) {
        game.givens.push_back(std::move(*expr));
      }
    } else {
      const auto colon = rest.find(':');
      const std::string name = rest.substr(0, std::min(colon, rest.find(' ')));
      if (colon == std::string::npos || name.empty()) {
        return error(line.number, "`rule NAME: CONDITION`");
      }
      const bool taken = std::any_of(
          game.rules.begin(), game.rules.end(), [&](const auto& r) { return r.name == name; });
      if (taken) return error(line.number, "rule `" + name + "` is stated twice");
      if (auto expr =
              expression(game, rest.substr(colon + 1), line.number, GameExpr::Type::kBool)) {
        game.rules.push_back({name, line.number, std::move(*expr)});
      }
    }
  }

  void read_form(const Game& game, const content::Field& ask, GameItem& item) {
    static const std::map<std::string, AskForm> forms = {{"could", AskForm::kCould},
                                                         {"must", AskForm::kMust},
                                                         {"cannot", AskForm::kCannot},
                                                         {"need-not", AskForm::kNeedNot},
                                                         {"determines", AskForm::kDetermines},
                                                         {"substitute", AskForm::kSubstitute},
                                                         {"how-many could", AskForm::kHowManyCould},
                                                         {"how-many must", AskForm::kHowManyMust},
                                                         {"max", AskForm::kMax},
                                                         {"min", AskForm::kMin}};
    const auto [word, rest] = head(ask.argument);
    const bool substitute = word == "substitute";
    const auto form = forms.find(substitute ? word : ask.argument);
    if (form == forms.end()) {
      return error(ask.line,
                   "@ask is one of could, must, cannot, need-not, determines, substitute RULE, "
                   "how-many could, how-many must, max, min");
    }
    item.form = form->second;
    if (!substitute) return;
    // clang before 16 cannot capture a structured binding, hence the copy.
    const std::string target_name(rest);
    const auto target = std::find_if(
        game.rules.begin(), game.rules.end(), [&](const auto& r) { return r.name == target_name; });
    if (target == game.rules.end()) return error(ask.line, "no rule `" + rest + "` to substitute");
    item.target = static_cast<std::size_t>(target - game.rules.begin());
  }

  GameItem read_item(const Game& game, const content::Block& block, const content::Field& ask,
                     int number) {
    GameItem item;
    item.number = number;
    item.line = ask.line;
    const content::Field* key = block.field("key");
    if (key != nullptr && key->argument.size() == 1) item.key = key->argument[0];
    read_form(game, ask, item);
    const bool counting = item.form == AskForm::kHowManyCould ||
                          item.form == AskForm::kHowManyMust || item.form == AskForm::kMax ||
                          item.form == AskForm::kMin;
    const bool per_entity =
        item.form == AskForm::kHowManyCould || item.form == AskForm::kHowManyMust;
    using Type = GameExpr::Type;
    for (const content::SourceLine& line : statements(ask.lines)) {
      const auto [word, rest] = head(line.text);
      if (word == "if") {
        if (auto expr = expression(game, rest, line.number, Type::kBool)) {
          item.conditions.push_back(std::move(*expr));
        }
      } else if (word == "of" && counting) {
        read_of(game, rest, line.number, per_entity, item);
      } else if (word.size() == 1 && word[0] == static_cast<char>('A' + item.claims.size())) {
        auto expr = expression(game, rest, line.number, counting ? Type::kNumber : Type::kBool);
        if (!expr) return item;
        item.claims.push_back(std::move(*expr));
      } else {
        error(line.number,
              "an @ask line is `if CONDITION`, " + std::string(counting ? "`of ...`, " : "") +
                  "or the claim of the next choice, `" +
                  std::string(1, static_cast<char>('A' + item.claims.size())) + " ...`");
      }
    }
    if (item.claims.size() != 5 && !faulty_) {
      error(ask.line, item_name(number) + ": @ask states a claim for each choice, A to E");
    }
    if (counting && !item.of && !faulty_) {
      error(ask.line, item_name(number) + ": @ask " + ask.argument + " needs an `of` line");
    }
    return item;
  }

  void read_of(const Game& game, const std::string& text, int line, bool per_entity,
               GameItem& item) {
    if (!per_entity) {
      item.of = expression(game, text, line, GameExpr::Type::kNumber);
      return;
    }
    const auto colon = text.find(':');
    const std::string variable = text.substr(0, std::min(colon, text.find(' ')));
    if (colon == std::string::npos || variable.empty()) {
      return error(line, "`of x: CONDITION`, x standing for each entity in turn");
    }
    item.of = expression(game, text.substr(colon + 1), line, GameExpr::Type::kBool, variable);
  }

  const content::SourceFile& file_;
  content::Diagnostics& diagnostics_;
  std::string section_;
  std::set<std::string> names_;
  std::vector<bool> set_faulty_;
  bool faulty_ = false;
};

}  // namespace

std::vector<GameSet> read_game_sets(const content::SourceFile& file,
                                    content::Diagnostics& diagnostics) {
  return GameReader(file, diagnostics).run();
}

}  // namespace coursec
