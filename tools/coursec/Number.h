#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace coursec {

// A fault of a formal statement found while working it out: division by zero, an overflow,
// the root of a negative number, an unknown name.
class EvaluationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number as the prover computes it: an exact fraction of 64-bit integers while every step
// allows one, otherwise a double (a fraction that would overflow goes on as a double). A
// double that is no longer finite throws EvaluationError.
class Number {
 public:
  Number() = default;
  static Number fraction(std::int64_t numerator, std::int64_t denominator = 1);
  static Number real(double value);

  bool exact() const { return exact_; }
  bool integer() const { return exact_ && denominator_ == 1; }
  std::int64_t numerator() const { return numerator_; }
  std::int64_t denominator() const { return denominator_; }
  double value() const;

  Number operator-() const;
  friend Number operator+(const Number& a, const Number& b);
  friend Number operator-(const Number& a, const Number& b);
  friend Number operator*(const Number& a, const Number& b);
  friend Number operator/(const Number& a, const Number& b);

  // -1, 0 or 1 for a below, equal to or above b: exactly for two fractions (an exact fraction never
  // holds the least int64), otherwise equal within a relative 1e-9, the rounding that double
  // arithmetic over these sizes leaves.
  friend int compare(const Number& a, const Number& b);

  // As an author reads it: `3`, `-7/2`, or a decimal.
  std::string text() const;

 private:
  bool exact_ = true;
  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;
  double real_ = 0;
};

// a^b: exact for a fraction raised to a whole number, otherwise in doubles.
Number power(const Number& base, const Number& exponent);

// The square root: exact when both parts of a fraction are squares.
Number square_root(const Number& value);

}  // namespace coursec
