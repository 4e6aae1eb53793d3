#include "coursec/QuantProver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "content/ChartLine.h"
#include "content/ItemRange.h"
#include "content/WholeNumber.h"
#include "coursec/FormalStatement.h"

namespace coursec {
namespace {

// More assignments than this are refused: a statement that large wants a tighter domain.
constexpr std::int64_t kMaxAssignments = 4'000'000;
// The most steps one item's proof may take: seconds, not minutes.
constexpr std::int64_t kMaxSteps = 30'000'000;

Number n(std::int64_t numerator, std::int64_t denominator = 1) {
  return Number::fraction(numerator, denominator);
}

bool inside(const FormalVariable& v, const Number& x) {
  if (v.nonzero && compare(x, n(0)) == 0) return false;
  if (v.low && (v.low_closed ? compare(x, *v.low) < 0 : compare(x, *v.low) <= 0)) return false;
  if (v.high && (v.high_closed ? compare(x, *v.high) > 0 : compare(x, *v.high) >= 0)) return false;
  return true;
}

// The values a real variable is tried at: both signs, zero, fractions, numbers near 1 and
// -1, large numbers, and each finite end with points just inside it.
std::vector<Number> real_samples(const FormalVariable& v) {
  std::vector<Number> candidates;
  for (const Number& probe : {n(1000000),
                              n(1000),
                              n(100),
                              n(10),
                              n(7),
                              n(3),
                              n(5, 2),
                              n(2),
                              n(3, 2),
                              n(1001, 1000),
                              n(1),
                              n(999, 1000),
                              n(2, 3),
                              n(1, 2),
                              n(1, 3),
                              n(1, 10),
                              n(1, 1000),
                              n(1, 1000000)}) {
    candidates.push_back(probe);
    candidates.push_back(-probe);
  }
  candidates.push_back(n(0));
  const Number steps[] = {n(1, 1000000), n(1, 1000), n(1, 10), n(1, 2), n(1), n(10)};
  for (const auto& [end, sign] : {std::pair{v.low, 1}, std::pair{v.high, -1}}) {
    if (!end) continue;
    candidates.push_back(*end);
    for (const Number& step : steps) candidates.push_back(*end + (sign > 0 ? step : -step));
  }
  if (v.low && v.high) candidates.push_back((*v.low + *v.high) / n(2));
  std::vector<Number> samples;
  for (const Number& x : candidates) {
    if (!inside(v, x)) continue;
    if (std::none_of(
            samples.begin(), samples.end(), [&](const Number& s) { return compare(s, x) == 0; })) {
      samples.push_back(x);
    }
  }
  return samples;
}

std::vector<Number> domain_values(const FormalVariable& v) {
  if (!v.integer) return real_samples(v);
  std::vector<Number> values;
  for (std::int64_t i = v.low->numerator(); i <= v.high->numerator(); ++i) {
    if (inside(v, n(i))) values.push_back(n(i));
  }
  return values;
}

// A chart row's name in formulas: its label in lower case, each run of other characters an
// underscore, `_` before a leading digit; with several series, `_1`, `_2`... after it.
std::string row_name(const std::string& label) {
  std::string name;
  for (const char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "_");
  return name;
}

class ItemProver {
 public:
  ItemProver(const content::SourceFile& file, const content::SectionPlan& section,
             content::Diagnostics& diagnostics)
      : file_(file), section_(section), diagnostics_(diagnostics) {}

  void run() {
    for (const content::Block& block : file_.blocks) {
      if (block.kind != "item") continue;
      const int number = content::whole_number(block.name).value_or(0);
      if (number >= 1 && number <= section_.items) prove(number, block);
    }
  }

 private:
  std::string item_name(int number) const {
    return "section " + std::string(section_.name) + " item " + std::to_string(number);
  }

  void error(int line, int number, const std::string& message) {
    diagnostics_.error(file_.place(line), item_name(number) + ": " + message);
  }

  void prove(int number, const content::Block& item) {
    const content::Field* formal = item.field("formal");
    const content::Field* unproved = item.field("unproved");
    if (unproved != nullptr) {
      if (formal != nullptr || unproved->argument.empty()) {
        return error(
            unproved->line, number, "@unproved takes a reason and stands in place of @formal");
      }
      diagnostics_.note(file_.name + ": " + item_name(number) +
                        " is not proved: " + unproved->argument);
      return;
    }
    if (formal == nullptr) {
      return error(item.line, number, "states no @formal (nor @unproved with a reason)");
    }
    std::vector<std::pair<int, std::string>> faults;
    const FormalStatement statement = read_formal(formal->lines, faults);
    for (const auto& [line, message] : faults) error(line, number, message);
    if (!faults.empty()) return;
    const content::Field* key_field = item.field("key");
    const std::string key = key_field ? key_field->argument : std::string();
    if (key.size() != 1) return;  // the section check reports it
    const bool comparison = content::item_type(section_, number) == "qc";
    if (comparison != (statement.column_a && statement.column_b) ||
        comparison == statement.value.has_value() ||
        (!comparison && statement.choices.size() != 5)) {
      return error(formal->line,
                   number,
                   comparison ? "a comparison states `a` and `b`, and no `value` or `choices`"
                              : "a problem states `value` (or `nearest`) and five `choices`");
    }
    const std::optional<Bindings> data = chart_rows(number);
    budget_ = WorkBudget(kMaxSteps);
    if (!data) return;
    try {
      const char derived =
          comparison ? compare_columns(statement, *data) : find_choice(number, statement, *data);
      if (derived != 0 && derived != key[0]) {
        error(key_field->line,
              number,
              "the key is " + key + ", but the formal statement gives " + std::string(1, derived) +
                  derivation_);
      }
    } catch (const EvaluationError& fault) {
      error(formal->line, number, fault.what());
    }
  }

  // Runs `visit` with the bindings of every allowed assignment of the statement's variables
  // (the conditions met and the `let` quantities worked out), and a text naming it.
  void assignments(const FormalStatement& statement, const Bindings& data,
                   const std::function<void(const Bindings&, const std::string&)>& visit) {
    std::vector<std::vector<Number>> values;
    std::int64_t total = 1;
    for (const FormalVariable& variable : statement.variables) {
      values.push_back(domain_values(variable));
      total *= static_cast<std::int64_t>(values.back().size());
      if (total == 0) throw EvaluationError("`" + variable.name + "` has no allowed value");
      if (total > kMaxAssignments) throw EvaluationError("the domains hold too many values");
    }
    std::vector<std::size_t> at(values.size(), 0);
    for (std::int64_t count = 0; count < total; ++count) {
      Bindings bindings = data;
      std::string named;
      for (std::size_t i = 0; i < values.size(); ++i) {
        const Number& value = values[i][at[i]];
        bindings.insert_or_assign(statement.variables[i].name, value);
        named +=
            (named.empty() ? " at " : ", ") + statement.variables[i].name + " = " + value.text();
      }
      if (run_steps(statement, bindings, named)) visit(bindings, named);
      for (std::size_t i = 0; i < at.size() && ++at[i] == values[i].size(); ++i) at[i] = 0;
    }
  }

  bool run_steps(const FormalStatement& statement, Bindings& bindings, const std::string& named) {
    for (const FormalStep& step : statement.steps) {
      try {
        const Number result = step.expression.evaluate(bindings, budget_);
        if (step.name.empty()) {
          if (compare(result, n(0)) == 0) return false;
        } else {
          bindings.insert_or_assign(step.name, result);
        }
      } catch (const EvaluationError& fault) {
        throw EvaluationError("`" + step.text + "`" + named + ": " + fault.what());
      }
    }
    return true;
  }

  Number evaluate(const FormalExpression& formal, const Bindings& bindings,
                  const std::string& named) {
    try {
      return formal.expression.evaluate(bindings, budget_);
    } catch (const EvaluationError& fault) {
      throw EvaluationError("`" + formal.text + "`" + named + ": " + fault.what());
    }
  }

  // The one value a column or an answer has over all the allowed assignments: the same at each
  // (otherwise it is not determined), or its greatest or least. `first` gets the bindings of
  // the first assignment, for the choices.
  Number constant_over(const FormalStatement& statement, const FormalExpression& formal,
                       const Bindings& data, Bindings* first = nullptr) {
    std::optional<Number> result;
    assignments(statement, data, [&](const Bindings& bindings, const std::string& named) {
      const Number here = evaluate(formal, bindings, named);
      if (!result) {
        result = here;
        if (first != nullptr) *first = bindings;
        return;
      }
      const int order = compare(here, *result);
      if (formal.over == FormalExpression::Over::kEach && order != 0) {
        throw EvaluationError("`" + formal.text + "` is not determined: it is " + result->text() +
                              " and " + here.text() + named);
      }
      if (formal.over == FormalExpression::Over::kGreatest ? order > 0 : order < 0) result = here;
    });
    if (!result) throw EvaluationError("no value meets the conditions");
    return *result;
  }

  static bool aggregated(const FormalExpression& formal) {
    return formal.over != FormalExpression::Over::kEach;
  }

  char compare_columns(const FormalStatement& statement, const Bindings& data) {
    const FormalExpression& a = *statement.column_a;
    const FormalExpression& b = *statement.column_b;
    if (aggregated(a) || aggregated(b)) {
      const Number left = constant_over(statement, a, data);
      const Number right = constant_over(statement, b, data);
      derivation_ = " (Column A is " + left.text() + ", Column B " + right.text() + ")";
      const int order = compare(left, right);
      return order > 0 ? 'A' : order < 0 ? 'B' : 'C';
    }
    std::map<char, std::string> seen;  // each relation found, with the first values giving it
    assignments(statement, data, [&](const Bindings& bindings, const std::string& named) {
      const int order = compare(evaluate(a, bindings, named), evaluate(b, bindings, named));
      seen.emplace(order > 0 ? 'A' : order < 0 ? 'B' : 'C', named);
    });
    if (seen.empty()) throw EvaluationError("no value meets the conditions");
    derivation_.clear();
    for (const auto& [relation, named] : seen) {
      derivation_ += std::string(derivation_.empty() ? ": " : "; ") +
                     (relation == 'C' ? std::string("the columns are equal")
                                      : std::string("Column ") + relation + " is greater") +
                     named;
    }
    return seen.size() == 1 ? seen.begin()->first : 'D';
  }

  char find_choice(int number, const FormalStatement& statement, const Bindings& data) {
    Bindings first;
    const Number value = constant_over(statement, *statement.value, data, &first);
    std::vector<Number> choices;
    for (const FormalExpression& choice : statement.choices) {
      choices.push_back(evaluate(choice, first, ""));
    }
    derivation_ = " (the value is " + value.text() + ")";
    return statement.nearest ? nearest_choice(number, statement, value, choices)
                             : equal_choice(number, statement, value, choices);
  }

  char equal_choice(int number, const FormalStatement& statement, const Number& value,
                    const std::vector<Number>& choices) {
    std::string equal;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (compare(choices[i], value) == 0) equal += static_cast<char>('A' + i);
    }
    if (equal.size() != 1) {
      error(statement.value->line,
            number,
            "the value " + value.text() +
                (equal.empty() ? " is none of the choices" : " is choices " + equal));
      return 0;
    }
    return equal[0];
  }

  // The nearest choice must be clearly the nearest: the next is at least twice as far.
  char nearest_choice(int number, const FormalStatement& statement, const Number& value,
                      const std::vector<Number>& choices) {
    std::vector<std::pair<double, char>> distances;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      distances.emplace_back(std::fabs(choices[i].value() - value.value()),
                             static_cast<char>('A' + i));
    }
    std::sort(distances.begin(), distances.end());
    if (distances[1].first < 2 * distances[0].first) {
      error(statement.value->line,
            number,
            "the value " + value.text() + " is about as near to choice " +
                std::string(1, distances[1].second) + " as to choice " +
                std::string(1, distances[0].second));
      return 0;
    }
    return distances[0].second;
  }

  // The rows of the charts of the passage that holds this item, by name.
  std::optional<Bindings> chart_rows(int number) {
    Bindings rows;
    for (const content::Block& block : file_.blocks) {
      const std::optional<content::ItemRange> items = content::items_of(block);
      if (block.kind != "passage" || !items || !items->holds(number)) continue;
      for (const content::Field& chart : block.fields) {
        if (chart.name != "chart") continue;
        for (const content::SourceLine& line : chart.lines) {
          if (!add_row(line, rows)) return std::nullopt;
        }
      }
    }
    return rows;
  }

  bool add_row(const content::SourceLine& line, Bindings& rows) {
    const content::ChartLine split = content::split_chart_line(line.text);
    const std::string name = row_name(split.label);
    const std::size_t series = split.values.size();
    for (std::size_t i = 0; i < series; ++i) {
      const std::string& word = split.values[i];
      const std::string key = series == 1 ? name : name + "_" + std::to_string(i + 1);
      Number value;
      try {
        value =
            Expression::parse(word.substr(word[0] == '-' || word[0] == '+' ? 1 : 0)).evaluate({});
      } catch (const EvaluationError& fault) {
        diagnostics_.error(file_.place(line.number), "a chart value: " + std::string(fault.what()));
        return false;
      }
      if (!rows.emplace(key, word[0] == '-' ? -value : value).second) {
        diagnostics_.error(file_.place(line.number),
                           "two chart rows of this passage are both named `" + key + "`");
        return false;
      }
    }
    return true;
  }

  const content::SourceFile& file_;
  const content::SectionPlan& section_;
  content::Diagnostics& diagnostics_;
  std::string derivation_;
  WorkBudget budget_{0};
};

}  // namespace

void prove_quantitative_keys(const content::SourceFile& file, const content::SectionPlan& section,
                             content::Diagnostics& diagnostics) {
  ItemProver(file, section, diagnostics).run();
}

}  // namespace coursec
