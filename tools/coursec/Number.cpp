#include "coursec/Number.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace coursec {
namespace {

constexpr std::int64_t kLeast = INT64_MIN;

[[noreturn]] void overflow() { throw EvaluationError("a number grows too large"); }

// The integer square root when `value` is a perfect square.
bool exact_root(std::int64_t value, std::int64_t& root) {
  if (value < 0) return false;
  auto guess = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
  for (std::int64_t r = std::max<std::int64_t>(0, guess - 2); r <= guess + 2; ++r) {
    std::int64_t square = 0;
    if (!__builtin_mul_overflow(r, r, &square) && square == value) {
      root = r;
      return true;
    }
  }
  return false;
}

}  // namespace

Number Number::fraction(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw EvaluationError("division by zero");
  // The least int64 has no negation: the number goes on as a double.
  if (numerator == kLeast || denominator == kLeast) {
    return real(static_cast<double>(numerator) / static_cast<double>(denominator));
  }
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t common = std::gcd(numerator, denominator);
  Number n;
  n.numerator_ = numerator / common;
  n.denominator_ = denominator / common;
  return n;
}

Number Number::real(double value) {
  if (!std::isfinite(value)) overflow();
  Number n;
  n.exact_ = false;
  n.real_ = value;
  return n;
}

double Number::value() const {
  return exact_ ? static_cast<double>(numerator_) / static_cast<double>(denominator_) : real_;
}

Number Number::operator-() const {
  return exact_ ? fraction(-numerator_, denominator_) : real(-real_);
}

Number operator+(const Number& a, const Number& b) {
  if (!a.exact_ || !b.exact_) return Number::real(a.value() + b.value());
  const std::int64_t common = std::gcd(a.denominator_, b.denominator_);
  const std::int64_t a_scale = b.denominator_ / common, b_scale = a.denominator_ / common;
  std::int64_t left = 0, right = 0, top = 0, bottom = 0;
  if (__builtin_mul_overflow(a.numerator_, a_scale, &left) ||
      __builtin_mul_overflow(b.numerator_, b_scale, &right) ||
      __builtin_add_overflow(left, right, &top) ||
      __builtin_mul_overflow(a.denominator_, a_scale, &bottom)) {
    return Number::real(a.value() + b.value());
  }
  return Number::fraction(top, bottom);
}

Number operator-(const Number& a, const Number& b) { return a + -b; }

Number operator*(const Number& a, const Number& b) {
  if (!a.exact_ || !b.exact_) return Number::real(a.value() * b.value());
  // Cross-cancelling first keeps the products as small as the result allows (each gcd is at
  // least 1, since a denominator is).
  const std::int64_t g1 = std::gcd(a.numerator_, b.denominator_);
  const std::int64_t g2 = std::gcd(b.numerator_, a.denominator_);
  std::int64_t top = 0, bottom = 0;
  if (__builtin_mul_overflow(a.numerator_ / g1, b.numerator_ / g2, &top) ||
      __builtin_mul_overflow(a.denominator_ / g2, b.denominator_ / g1, &bottom)) {
    return Number::real(a.value() * b.value());
  }
  return Number::fraction(top, bottom);
}

Number operator/(const Number& a, const Number& b) {
  if (b.exact_ ? b.numerator_ == 0 : b.real_ == 0) throw EvaluationError("division by zero");
  if (!a.exact_ || !b.exact_) return Number::real(a.value() / b.value());
  return a * Number::fraction(b.denominator_, b.numerator_);
}

int compare(const Number& a, const Number& b) {
  if (a.exact_ && b.exact_) {
    const Number difference = a - b;
    const double sign =
        difference.exact_ ? static_cast<double>(difference.numerator_) : difference.real_;
    return sign < 0 ? -1 : sign > 0 ? 1 : 0;
  }
  const double x = a.value(), y = b.value();
  const double tolerance = 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
  if (std::fabs(x - y) <= tolerance) return 0;
  return x < y ? -1 : 1;
}

std::string Number::text() const {
  if (exact_) {
    return std::to_string(numerator_) +
           (denominator_ == 1 ? std::string() : "/" + std::to_string(denominator_));
  }
  std::ostringstream out;
  out.precision(10);
  out << real_;
  return out.str();
}

Number power(const Number& base, const Number& exponent) {
  if (base.exact() && exponent.integer()) {
    std::int64_t count = exponent.numerator();
    if (count < 0 && base.numerator() == 0) throw EvaluationError("division by zero");
    const bool invert = count < 0;
    if (invert) count = -count;  // the least int64 was refused when the fraction was made
    Number result = Number::fraction(1), factor = base;
    while (count > 0) {
      if (count % 2 == 1) result = result * factor;
      count /= 2;
      if (count > 0) factor = factor * factor;
    }
    return invert ? Number::fraction(1) / result : result;
  }
  if (base.value() < 0 && !exponent.integer()) {
    throw EvaluationError("a negative number raised to a fraction is not a real number");
  }
  return Number::real(std::pow(base.value(), exponent.value()));
}

Number square_root(const Number& value) {
  if (compare(value, Number::fraction(0)) < 0) {
    throw EvaluationError("the square root of a negative number");
  }
  std::int64_t top = 0, bottom = 0;
  if (value.exact() && exact_root(value.numerator(), top) &&
      exact_root(value.denominator(), bottom)) {
    return Number::fraction(top, bottom);
  }
  return Number::real(std::sqrt(std::max(0.0, value.value())));
}

}  // namespace coursec
