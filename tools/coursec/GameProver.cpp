#include "coursec/GameProver.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

#include "coursec/GameSource.h"

namespace coursec {
namespace {

using Mask = std::uint64_t;

// Arrangements that break more rules than this are never allowed, even with a rule removed
// for the idle-rule check and the target of a substitution item removed too.
constexpr int kMostBroken = 2;

// Enumeration stops past this many partial arrangements: the game is too large to prove.
constexpr std::size_t kMostSteps = 20'000'000;

Mask bit(std::size_t index) { return Mask{1} << index; }

// One arrangement the set-up allows, the rules it breaks, and what each item's condition,
// claims and `of` say of it.
struct Candidate {
  Arrangement arrangement;
  Mask broken = 0;
  struct Facts {
    bool condition = true;
    std::uint8_t claims = 0;  // bit c: claim c holds
    Mask of_entities = 0;     // how-many: bit e, `of` holds for entity e
    int of_value = 0;         // max, min
  };
  std::vector<Facts> items;
};

class Enumerator {
 public:
  explicit Enumerator(const Game& game) : game_(game) {
    entities_ = game.names.entities.size();
    dimensions_ = game.names.dimensions.size();
    values_.dimensions = dimensions_;
    values_.values.assign(entities_ * dimensions_, 0);
    for (const GameDimension& dimension : game.names.dimensions) {
      used_.emplace_back(static_cast<std::size_t>(dimension.value_count()), 0);
    }
  }

  // Every arrangement of the set-up that breaks at most kMostBroken rules; nothing when the
  // enumeration outgrows kMostSteps.
  std::optional<std::vector<Candidate>> run() {
    place(0);
    if (steps_ > kMostSteps) return std::nullopt;
    return std::move(found_);
  }

 private:
  void place(std::size_t slot) {
    if (++steps_ > kMostSteps) return;
    if (slot == entities_ * dimensions_) return finish();
    const std::size_t entity = slot / dimensions_;
    const std::size_t d = slot % dimensions_;
    const GameDimension& dimension = game_.names.dimensions[d];
    for (int v = 0; v < dimension.value_count(); ++v) {
      const auto index = static_cast<std::size_t>(v);
      if (dimension.sizes[index] >= 0 && used_[d][index] >= dimension.sizes[index]) continue;
      values_.values[slot] = dimension.low + v;
      ++used_[d][index];
      if (d + 1 < dimensions_ || entity_fits(entity)) place(slot + 1);
      --used_[d][index];
    }
  }

  // The entity just completed shares no distinct values with an earlier one, and the entities
  // still to come can fill every value's size.
  bool entity_fits(std::size_t entity) const {
    for (const std::vector<std::size_t>& tuple : game_.distinct) {
      for (std::size_t earlier = 0; earlier < entity; ++earlier) {
        const bool same = std::all_of(tuple.begin(), tuple.end(), [&](std::size_t d) {
          return values_.at(earlier, d) == values_.at(entity, d);
        });
        if (same) return false;
      }
    }
    const int left = static_cast<int>(entities_ - entity - 1);
    for (std::size_t d = 0; d < dimensions_; ++d) {
      int missing = 0;
      const std::vector<int>& sizes = game_.names.dimensions[d].sizes;
      for (std::size_t v = 0; v < sizes.size(); ++v) {
        if (sizes[v] >= 0) missing += sizes[v] - used_[d][v];
      }
      if (missing > left) return false;
    }
    return true;
  }

  void finish() {
    for (const GameExpr& given : game_.givens) {
      if (!given.holds(values_)) return;
    }
    Mask broken = 0;
    for (std::size_t r = 0; r < game_.rules.size(); ++r) {
      if (!game_.rules[r].expr.holds(values_)) broken |= bit(r);
    }
    if (std::popcount(broken) <= kMostBroken) found_.push_back({values_, broken, {}});
  }

  const Game& game_;
  std::size_t entities_ = 0;
  std::size_t dimensions_ = 0;
  Arrangement values_;
  std::vector<std::vector<int>> used_;
  std::vector<Candidate> found_;
  std::size_t steps_ = 0;
};

Candidate::Facts facts_of(const GameItem& item, const Arrangement& a, std::size_t entities) {
  Candidate::Facts facts;
  facts.condition = std::all_of(item.conditions.begin(),
                                item.conditions.end(),
                                [&](const GameExpr& condition) { return condition.holds(a); });
  if (!facts.condition) return facts;
  const bool counting = item.of.has_value();
  for (std::size_t c = 0; c < item.claims.size() && !counting; ++c) {
    if (item.claims[c].holds(a)) facts.claims = static_cast<std::uint8_t>(facts.claims | bit(c));
  }
  if (item.form == AskForm::kMax || item.form == AskForm::kMin) {
    facts.of_value = item.of->evaluate(a);
  } else if (counting) {
    for (std::size_t e = 0; e < entities; ++e) {
      if (item.of->holds(a, static_cast<int>(e))) facts.of_entities |= bit(e);
    }
  }
  return facts;
}

// What the arrangements under an item's condition show of each claim.
struct Tally {
  std::size_t cases = 0;
  std::array<std::size_t, 5> holding{};  // cases in which claim c holds
  Mask of_some = 0;
  Mask of_every = ~Mask{0};
  int greatest = INT_MIN;
  int least = INT_MAX;
};

class Prover {
 public:
  Prover(const content::SourceFile& file, const std::string& section, const GameSet& set,
         std::vector<Candidate> candidates, content::Diagnostics& diagnostics)
      : file_(file),
        section_(section),
        set_(set),
        candidates_(std::move(candidates)),
        diagnostics_(diagnostics) {}

  void run() {
    const std::size_t entities = set_.game.names.entities.size();
    for (Candidate& candidate : candidates_) {
      for (const GameItem& item : set_.items) {
        candidate.items.push_back(facts_of(item, candidate.arrangement, entities));
      }
    }
    const Mask all = bit(set_.game.rules.size()) - 1;
    if (std::none_of(candidates_.begin(), candidates_.end(), [](const Candidate& c) {
          return c.broken == 0;
        })) {
      return error(set_.game.line, "set " + set_.game.set + ": the rules allow no arrangement");
    }
    const std::vector<std::string> answers = all_answers(all);
    for (std::size_t i = 0; i < set_.items.size(); ++i) check_key(set_.items[i], answers[i]);
    for (std::size_t r = 0; r < set_.game.rules.size(); ++r) {
      if (all_answers(all & ~bit(r)) == answers) {
        const GameRule& rule = set_.game.rules[r];
        error(rule.line,
              "set " + set_.game.set + ": rule `" + rule.name +
                  "` does no work: without it every item keeps its answer");
      }
    }
  }

 private:
  void error(int line, const std::string& message) {
    diagnostics_.error(file_.place(line), message);
  }

  std::string item_name(const GameItem& item) const {
    return "section " + section_ + " item " + std::to_string(item.number);
  }

  // Each item's right choices with only the rules in `active` in force; "-" for an item whose
  // condition no arrangement meets.
  std::vector<std::string> all_answers(Mask active) const {
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < set_.items.size(); ++i) answers.push_back(answer(i, active));
    return answers;
  }

  std::string answer(std::size_t index, Mask active) const {
    const GameItem& item = set_.items[index];
    if (item.form == AskForm::kSubstitute) return substitution_answer(index, active);
    Tally tally;
    for (const Candidate& candidate : candidates_) {
      const Candidate::Facts& facts = candidate.items[index];
      if ((candidate.broken & active) != 0 || !facts.condition) continue;
      ++tally.cases;
      for (std::size_t c = 0; c < 5; ++c)
        tally.holding[c] += (static_cast<unsigned>(facts.claims) >> c) & 1U;
      tally.of_some |= facts.of_entities;
      tally.of_every &= facts.of_entities;
      tally.greatest = std::max(tally.greatest, facts.of_value);
      tally.least = std::min(tally.least, facts.of_value);
    }
    if (tally.cases == 0) return "-";
    std::string letters;
    for (std::size_t c = 0; c < item.claims.size(); ++c) {
      if (fits(item, tally, c)) letters += static_cast<char>('A' + c);
    }
    return letters;
  }

  bool fits(const GameItem& item, const Tally& tally, std::size_t c) const {
    const std::size_t holding = tally.holding[c];
    const auto number = [&] { return item.claims[c].evaluate(candidates_.front().arrangement); };
    const std::size_t entities = set_.game.names.entities.size();
    const Mask everyone = bit(entities) - 1;
    switch (item.form) {
      case AskForm::kCould:
        return holding > 0;
      case AskForm::kMust:
        return holding == tally.cases;
      case AskForm::kCannot:
        return holding == 0;
      case AskForm::kNeedNot:
        return holding < tally.cases;
      case AskForm::kDetermines:
        return holding == 1;
      case AskForm::kHowManyCould:
        return std::popcount(tally.of_some & everyone) == number();
      case AskForm::kHowManyMust:
        return std::popcount(tally.of_every & everyone) == number();
      case AskForm::kMax:
        return tally.greatest == number();
      case AskForm::kMin:
        return tally.least == number();
      case AskForm::kSubstitute:
        break;
    }
    return false;
  }

  // With the target rule replaced by a claim, the arrangements allowed must be exactly those
  // the target allowed.
  std::string substitution_answer(std::size_t index, Mask active) const {
    const GameItem& item = set_.items[index];
    const Mask target = bit(item.target);
    const Mask others = active & ~target;
    std::uint8_t differs = 0;
    std::size_t cases = 0;
    for (const Candidate& candidate : candidates_) {
      const Candidate::Facts& facts = candidate.items[index];
      if ((candidate.broken & others) != 0 || !facts.condition) continue;
      ++cases;
      const std::uint8_t kept = (candidate.broken & target) == 0 ? 0x1F : 0;
      differs = static_cast<std::uint8_t>(differs | (facts.claims ^ kept));
    }
    if (cases == 0) return "-";
    std::string letters;
    for (std::size_t c = 0; c < 5; ++c) {
      if (((static_cast<unsigned>(differs) >> c) & 1U) == 0) letters += static_cast<char>('A' + c);
    }
    return letters;
  }

  void check_key(const GameItem& item, const std::string& letters) {
    const std::string key(1, item.key);
    if (item.key == 0) return;  // the section check refuses a missing key
    if (letters == "-") {
      error(item.line, item_name(item) + ": its condition allows no arrangement");
    } else if (letters.empty()) {
      error(item.line, item_name(item) + ": no choice is right");
    } else if (letters.size() > 1) {
      std::string listed;
      for (const char letter : letters) {
        listed += std::string(listed.empty() ? "" : ", ") + letter;
      }
      error(
          item.line,
          item_name(item) + ": more than one choice is right: " + listed + " (keyed " + key + ")");
    } else if (letters != key) {
      error(item.line,
            item_name(item) + ": the key is " + key + ", but the proof finds " + letters);
    }
  }

  const content::SourceFile& file_;
  const std::string& section_;
  const GameSet& set_;
  std::vector<Candidate> candidates_;
  content::Diagnostics& diagnostics_;
};

}  // namespace

void prove_games(const content::SourceFile& file, content::Diagnostics& diagnostics) {
  std::string section;
  for (const content::Block& block : file.blocks) {
    if (block.kind == "section") section = block.name;
  }
  for (const GameSet& set : read_game_sets(file, diagnostics)) {
    std::optional<std::vector<Candidate>> candidates = Enumerator(set.game).run();
    if (!candidates) {
      diagnostics.error(file.place(set.game.line),
                        "set " + set.game.set + ": too many arrangements to enumerate");
      continue;
    }
    Prover(file, section, set, std::move(*candidates), diagnostics).run();
  }
}

}  // namespace coursec
