// Fuzzes the expressions of the quantitative formal statements: any text is parsed and, when
// it parses, evaluated with a few bound names; every fault must come out as EvaluationError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "coursec/Expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const coursec::Bindings bindings{{"x", coursec::Number::fraction(1, 2)},
                                   {"n", coursec::Number::fraction(-7)},
                                   {"y", coursec::Number::real(2.5)}};
  try {
    coursec::Expression::parse(text).evaluate(bindings);
  } catch (const coursec::EvaluationError&) {
  }
  return 0;
}
