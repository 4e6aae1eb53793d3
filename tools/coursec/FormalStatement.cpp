/*
 * Turns the lines of an `@formal` field into a FormalStatement, one statement a line. read_formal
 * hands the lines in order to a Reader, which takes the first word as the keyword and fills the
 * matching part of the statement it refers to. A line that can't be read throws EvaluationError,
 * from here or from Expression; read_formal records it with the line's number and goes on, so one
 * pass gathers the faults of several lines. Nothing here checks that the names an expression uses
 * have been declared.
 */
#include "coursec/FormalStatement.h"

#include <cctype>
#include <cstring>

namespace coursec {
namespace {

// Strips blanks only, not tabs, and gives an empty string for text that is all blanks. For "  a b
// " the first kept character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters stay.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool is_name(const std::string& text) {
  // The casts matter: isalpha and isalnum are undefined for a negative char.
  if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) {
    return false;
  }
  for (const char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// A bound written as a constant expression, or `inf` / `-inf` for none.
std::optional<Number> bound(const std::string& text) {
  const std::string bare = trimmed(text);
  if (bare == "inf" || bare == "-inf") return std::nullopt;
  // With no bindings to look in, a bound that mentions a name is refused, so one variable's range
  // can't depend on another.
  return Expression::parse(bare).evaluate({});
}

// `integer n FROM..TO`
FormalVariable integer_variable(const std::string& name, const std::string& range) {
  const std::size_t dots = range.find("..");
  if (dots == std::string::npos) throw EvaluationError("write the range as FROM..TO");
  FormalVariable variable{name, true, bound(range.substr(0, dots)), bound(range.substr(dots + 2))};
  // An `inf` end comes back from bound() as nothing and is refused here along with fractions.
  if (!variable.low || !variable.high || !variable.low->integer() || !variable.high->integer()) {
    throw EvaluationError("an integer's range needs two whole-number ends");
  }
  return variable;
}

// `real x`, `real x positive`, `real x (0, inf)`, `real x [-1, 1)`
FormalVariable real_variable(const std::string& name, const std::string& domain) {
  FormalVariable variable{name, false, std::nullopt, std::nullopt};
  const Number zero = Number::fraction(0);
  // With no bounds the closed flags keep their default of true, so they mean something only where
  // the bound on that side is present.
  if (domain.empty() || domain == "any") return variable;
  if (domain == "positive" || domain == "negative") {
    (domain == "positive" ? variable.low : variable.high) = zero;
    // Open ends leave zero itself out of both domains.
    variable.low_closed = variable.high_closed = false;
    return variable;
  }
  if (domain == "nonzero") {
    variable.nonzero = true;
    return variable;
  }
  const std::size_t comma = domain.find(',');
  // Five characters is the shortest interval, as in `(0,1)`.
  if (domain.size() < 5 || comma == std::string::npos || (domain[0] != '(' && domain[0] != '[') ||
      (domain.back() != ')' && domain.back() != ']')) {
    throw EvaluationError(
        "a real's domain is any, positive, negative, nonzero or an interval "
        "such as (0, inf) or [-1, 1]");
  }
  variable.low_closed = domain[0] == '[';
  variable.high_closed = domain.back() == ']';
  // For `[-1, 1)` the comma is at 3 and the size is 7: the low end is the 2 characters from 1,
  // "-1", and the high end the 2 from 4, " 1", which bound() trims.
  variable.low = bound(domain.substr(1, comma - 1));
  variable.high = bound(domain.substr(comma + 1, domain.size() - comma - 2));
  if ((!variable.low && variable.low_closed) || (!variable.high && variable.high_closed)) {
    throw EvaluationError("an infinite end of an interval is open");
  }
  return variable;
}

// Splits the choices line at `|`.
std::vector<std::string> choice_texts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The piece after the last bar is pushed before the return, so there is at least one part, and a
  // trailing `|` adds an empty one.
  for (std::size_t bar = text.find('|');; bar = text.find('|', start)) {
    parts.push_back(trimmed(text.substr(start, bar == std::string::npos ? bar : bar - start)));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

class Reader {
 public:
  explicit Reader(FormalStatement& statement) : statement_(statement) {}

  void line(const content::SourceLine& source) {
    const std::string text = trimmed(source.text);
    if (text.empty()) return;
    const std::size_t blank = text.find(' ');
    const std::string word = text.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : trimmed(text.substr(blank));
    const auto formal = [&](const std::string& expression) {
      return FormalExpression{source.number, Expression::parse(expression), expression};
    };
    const auto quantity = [&](const std::string& expression) {
      // The prefixes end in a blank so that a longer name such as `leastx` is not split. `greatest
      // x + 1` parses `x + 1` and marks it kGreatest.
      for (const auto& [prefix, over] : {std::pair{"greatest ", FormalExpression::Over::kGreatest},
                                         std::pair{"least ", FormalExpression::Over::kLeast}}) {
        if (expression.rfind(prefix, 0) == 0) {
          FormalExpression extreme = formal(trimmed(expression.substr(std::strlen(prefix))));
          extreme.over = over;
          return extreme;
        }
      }
      return formal(expression);
    };
    if (word == "integer" || word == "real") {
      const std::size_t after = rest.find(' ');
      const std::string name = rest.substr(0, after);
      if (!is_name(name)) throw EvaluationError("`" + word + "` needs a name");
      const std::string domain = after == std::string::npos ? "" : trimmed(rest.substr(after));
      statement_.variables.push_back(word == "integer" ? integer_variable(name, domain)
                                                       : real_variable(name, domain));
    } else if (word == "let") {
      const std::size_t equals = rest.find('=');
      const std::string name = trimmed(rest.substr(0, equals));
      if (equals == std::string::npos || !is_name(name)) {
        throw EvaluationError("write `let NAME = EXPRESSION`");
      }
      const std::string expression = trimmed(rest.substr(equals + 1));
      statement_.steps.push_back({source.number, name, Expression::parse(expression), expression});
    } else if (word == "if") {
      statement_.steps.push_back({source.number, "", Expression::parse(rest), rest});
    } else if (word == "a" || word == "b") {
      set_once(word == "a" ? statement_.column_a : statement_.column_b, quantity(rest), word);
    } else if (word == "value" || word == "nearest") {
      // `value` and `nearest` fill the same slot, so a statement has one or the other. The odd
      // word passed here completes the message's backquotes around both names.
      set_once(statement_.value, quantity(rest), "value` or `nearest");
      // Set only after set_once succeeds, so a refused second line leaves the first one's meaning
      // alone.
      statement_.nearest = word == "nearest";
    } else if (word == "choices") {
      if (!statement_.choices.empty()) throw EvaluationError("`choices` is written twice");
      for (const std::string& choice : choice_texts(rest)) {
        statement_.choices.push_back(formal(choice));
      }
    } else {
      throw EvaluationError("unknown statement `" + word +
                            "` (integer, real, let, if, a, b, value, nearest, choices)");
    }
  }

 private:
  static void set_once(std::optional<FormalExpression>& slot, FormalExpression expression,
                       const std::string& word) {
    if (slot) throw EvaluationError("`" + word + "` is written twice");
    slot = std::move(expression);
  }

  FormalStatement& statement_;
};

}  // namespace

FormalStatement read_formal(const std::vector<content::SourceLine>& lines,
                            std::vector<std::pair<int, std::string>>& faults) {
  FormalStatement statement;
  Reader reader(statement);
  for (const content::SourceLine& line : lines) {
    try {
      // Only EvaluationError is caught; anything else ends the reading. What earlier lines stored
      // stays, so the result is complete only if no fault was added.
      reader.line(line);
    } catch (const EvaluationError& error) {
      faults.emplace_back(line.number, error.what());
    }
  }
  return statement;
}

}  // namespace coursec
