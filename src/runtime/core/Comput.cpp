// COMPUT: a postfix expression evaluated on the Long Stack into a range-checked variable.
#include "runtime/core/Decimal.h"
#include "runtime/core/EngineStatements.h"

namespace runtime {
namespace {

std::uint32_t magnitude_of(std::int32_t value) {
  return value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
}

std::int32_t with_sign(std::uint32_t magnitude, bool negative) {
  return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

// Two's-complement 32-bit arithmetic without signed overflow: sums and products keep their low
// 32 bits, division truncates toward zero, the remainder takes the dividend's sign. The most
// negative value divided by -1 wraps to itself. `b` is not zero for '/' and '%'.
std::int32_t apply(char operation, std::int32_t a, std::int32_t b) {
  const auto ua = static_cast<std::uint32_t>(a);
  const auto ub = static_cast<std::uint32_t>(b);
  switch (operation) {
    case '+':
      return static_cast<std::int32_t>(ua + ub);
    case '-':
      return static_cast<std::int32_t>(ua - ub);
    case '*':
      return static_cast<std::int32_t>(ua * ub);
    case '/':
      return with_sign(magnitude_of(a) / magnitude_of(b), (a < 0) != (b < 0));
    default:
      return with_sign(magnitude_of(a) % magnitude_of(b), a < 0);
  }
}

bool is_operator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '%'; }

}  // namespace

void long_push(Runtime& rt, std::int32_t value) {
  LongStack& stack = rt.state().long_stack;
  if (stack.depth >= LongStack::kEntries) {
    rt.diagnostic("\nERROR, Long Stack Overflow has occurred");
    stack.depth = 0;
    return;
  }
  stack.values[static_cast<std::size_t>(stack.depth++)] = value;
}

// An operator that finds the stack empty takes 0 for the missing value.
std::int32_t long_pop(Runtime& rt) {
  LongStack& stack = rt.state().long_stack;
  if (stack.depth <= 0) return 0;
  return stack.values[static_cast<std::size_t>(--stack.depth)];
}

void comput(Runtime& rt) {
  const std::int16_t target = rt.find_variable(rt.field_text(0));
  LongStack& stack = rt.state().long_stack;
  stack.depth = 0;
  // A variable that is not declared leaves the expression without a result.
  bool has_result = true;
  for (int field = 1; field < StatementBuffer::kFields && rt.field_present(field); ++field) {
    const std::string_view text = rt.field_text(field);
    const char first = text.empty() ? '\0' : text.front();
    if (first >= '0' && first <= '9') {
      long_push(rt, decimal_value(text));
    } else if (is_operator(first)) {
      const std::int32_t b = long_pop(rt);
      const std::int32_t a = long_pop(rt);
      if ((first == '/' || first == '%') && b == 0) {
        rt.diagnostic("\nCOMPUT ERROR, division by zero, %s",
                      std::string(rt.field_text(0)).c_str());
        return;
      }
      long_push(rt, apply(first, a, b));
    } else {
      const std::int16_t index = rt.find_variable(text);
      if (index < 0) has_result = false;
      long_push(rt,
                index < 0 ? 0 : rt.state().symbols.entries[static_cast<std::size_t>(index)].value);
    }
  }
  // An empty expression, or one emptied by an overflow, has no result.
  if (!has_result || stack.depth == 0 || target < 0) return;
  const std::int32_t result = stack.values[static_cast<std::size_t>(stack.depth - 1)];
  SymbolEntry& entry = rt.state().symbols.entries[static_cast<std::size_t>(target)];
  const bool allowed = entry.kind == 'S' ? string_position_allowed(rt, target, result)
                                         : result >= entry.minimum && result <= entry.maximum;
  if (!allowed) {
    rt.diagnostic("\nCOMPUT ERROR, illegal value, %s =%ld",
                  std::string(rt.field_text(0)).c_str(),
                  static_cast<long>(result));
    return;
  }
  entry.value = result;
}

}  // namespace runtime
