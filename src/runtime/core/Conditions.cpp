// TESTIF: comparisons joined by and and or, combined strictly from left to right.
#include <algorithm>
#include <array>

#include "runtime/core/Decimal.h"
#include "runtime/core/EngineStatements.h"

namespace runtime {
namespace {

// Texts longer than this are compared by their first 79 characters.
constexpr std::size_t kCompareChars = 79;

struct Operand {
  bool is_text = false;
  std::string text;
  std::int32_t number = 0;
};

Operand read_operand(Runtime& rt, int field) {
  const std::string_view raw = rt.field_text(field);
  Operand operand;
  if (!raw.empty() && raw.front() == '"') {
    operand.is_text = true;
    operand.text = raw.size() >= 2 ? raw.substr(1, raw.size() - 2) : std::string_view{};
  } else if (!raw.empty() && static_cast<signed char>(raw.front()) > '9') {
    // A name that is not declared reads as the number 0.
    const std::int16_t index = rt.find_variable(raw);
    if (index >= 0 && rt.state().symbols.entries[static_cast<std::size_t>(index)].kind == 'S') {
      operand.is_text = true;
      operand.text = rt.string_text(index);
    } else if (index >= 0) {
      operand.number = rt.state().symbols.entries[static_cast<std::size_t>(index)].value;
    }
  } else {
    operand.number = decimal_value(raw);
  }
  if (operand.text.size() > kCompareChars) operand.text.resize(kCompareChars);
  return operand;
}

// -1, 0 or 1. Texts compare by unsigned byte codes, a text that ends first being the smaller.
int compare_texts(std::string_view a, std::string_view b) {
  const auto as_unsigned = [](char c) { return static_cast<unsigned char>(c); };
  const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (mismatch.first == a.end()) return mismatch.second == b.end() ? 0 : -1;
  if (mismatch.second == b.end()) return 1;
  return as_unsigned(*mismatch.first) < as_unsigned(*mismatch.second) ? -1 : 1;
}

// The left operand decides the kind of the comparison; a right operand of the other kind is
// converted to it (a number to its decimal text, a text to its decimal value).
int compare_operands(const Operand& left, const Operand& right) {
  if (left.is_text) {
    if (right.is_text) return compare_texts(left.text, right.text);
    std::array<char, 12> digits{};
    to_decimal_text(right.number, digits);
    return compare_texts(left.text, digits.data());
  }
  const std::int32_t number = right.is_text ? decimal_value(right.text) : right.number;
  return left.number < number ? -1 : (left.number > number ? 1 : 0);
}

// An operator text that is none of the six makes the term false.
bool holds(std::string_view operation, int order) {
  if (operation == "=") return order == 0;
  if (operation == ">") return order > 0;
  if (operation == "<") return order < 0;
  if (operation == ">=") return order >= 0;
  if (operation == "<=") return order <= 0;
  if (operation == "!=") return order != 0;
  return false;
}

}  // namespace

// A condition without any term is false.
std::int16_t test_condition(Runtime& rt, std::int16_t form) {
  const int start = form == 2 ? 0 : 1;
  bool result = false;
  for (int i = start; i < StatementBuffer::kFields && rt.field_present(i); i += 4) {
    const Operand left = read_operand(rt, i);
    const Operand right = read_operand(rt, i + 2);
    const bool term = holds(rt.field_text(i + 1), compare_operands(left, right));
    if (i == start) {
      result = term;
    } else if (rt.field_text(i - 1).starts_with('|')) {
      result = result || term;
    } else {
      result = result && term;
    }
  }
  return result ? 1 : 0;
}

}  // namespace runtime
