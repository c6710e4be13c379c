/*
 * Evaluates decimal numbers joined by '*' and '/' as one fraction in unsigned 128-bit integers,
 * then rounds the fraction and its reciprocal to doubles. Evaluate reads the numbers left to right
 * with ReadNumber and turns each divisor into its reciprocal. Multiply folds each number in and
 * keeps the fraction in lowest terms. NearestDouble then rounds correctly. Any overflow fails
 * rather than losing exactness.
 */
#include "units/exact_ratio.h"

#include <cctype>
#include <cmath>

namespace tevo {
namespace {

__extension__ typedef unsigned __int128 Wide;

// A positive fraction kept in lowest terms.
struct Fraction {
  // Starts at 1, the empty product, into which Evaluate multiplies every number.
  Wide numerator = 1;
  Wide denominator = 1;
};

Wide GreatestCommonDivisor(Wide a, Wide b) {
  while (b != 0) {
    const Wide rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

void Reduce(Fraction& fraction) {
  const Wide divisor = GreatestCommonDivisor(fraction.numerator, fraction.denominator);
  fraction.numerator /= divisor;
  fraction.denominator /= divisor;
}

// a * b / c * d in lowest terms, cross-reduced first; false on overflow.
bool Multiply(Fraction& into, const Fraction& by) {
  // Cross-reduces each numerator against the other fraction's denominator. With both inputs in
  // lowest terms the product is then in lowest terms too, and overflow comes as late as possible.
  Fraction left{into.numerator, by.denominator};
  Fraction right{by.numerator, into.denominator};
  Reduce(left);
  Reduce(right);
  return !__builtin_mul_overflow(left.numerator, right.numerator, &into.numerator) &&
         !__builtin_mul_overflow(right.denominator, left.denominator, &into.denominator);
}

// Reads a decimal number at `pos`: digits, optionally '.' and digits.
bool ReadNumber(const std::string& text, size_t& pos, Fraction& number) {
  // All digits are gathered as one integer with the point removed, and scale counts the places
  // after it: 0.45 gives 45/100, reduced to 9/20.
  Wide digits = 0;
  Wide scale = 1;
  bool any = false;
  bool afterPoint = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !afterPoint && any) {
      afterPoint = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    if (__builtin_mul_overflow(digits, Wide(10), &digits) || __builtin_add_overflow(digits, Wide(c - '0'), &digits))
      return false;
    if (afterPoint && __builtin_mul_overflow(scale, Wide(10), &scale)) return false;
    any = true;
  }
  // Refuses a trailing point such as "1."; a leading point already stops the loop, because `any`
  // is still false.
  if (!any || text[pos - 1] == '.') return false;
  number = {digits, scale};
  if (digits != 0) Reduce(number);
  return true;
}

void SkipBlanks(const std::string& text, size_t& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
}

int BitLength(Wide value) {
  int bits = 0;
  for (; value != 0; value >>= 1) ++bits;
  return bits;
}

// numerator / denominator rounded to the nearest double, ties to even: the
// quotient is scaled by 2^shift to 53 bits, and its remainder decides the
// rounding. False when the scaling does not fit in 128 bits.
bool NearestDouble(Wide numerator, Wide denominator, double& result) {
  // The first guess aims at a 53-bit quotient but can be one bit long. For 3/1 the shift is
  // 53-(2-1)=52, and the quotient 3·2^52 is at least 2^53, so the shift drops to 51.
  int shift = 53 - (BitLength(numerator) - BitLength(denominator));
  for (;;) {
    Wide scaledNumerator = numerator;
    Wide scaledDenominator = denominator;
    if (shift > 0 && BitLength(numerator) + shift > 127) return false;
    if (shift > 0) scaledNumerator <<= shift;
    if (shift < 0) scaledDenominator <<= -shift;
    Wide quotient = scaledNumerator / scaledDenominator;
    const Wide remainder = scaledNumerator % scaledDenominator;
    if (quotient >= (Wide(1) << 53)) {
      --shift;
      continue;
    }
    // Rounds up when the remainder is more than half the divisor, and on an exact half only when
    // the quotient is odd.
    const Wide rest = scaledDenominator - remainder;
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) ++quotient;
    result = std::ldexp(static_cast<double>(quotient), -shift);
    return true;
  }
}

bool Evaluate(const std::string& text, Fraction& value, std::string& error) {
  size_t pos = 0;
  char operation = '*';
  for (;;) {
    SkipBlanks(text, pos);
    Fraction number;
    if (!ReadNumber(text, pos, number)) {
      error = "expected a decimal number of at most 38 digits at '" + text.substr(pos) + "'";
      return false;
    }
    if (number.numerator == 0) {
      error = "the value is zero";
      return false;
    }
    // A divisor enters the product as its reciprocal.
    if (operation == '/') std::swap(number.numerator, number.denominator);
    if (!Multiply(value, number)) {
      error = "the numbers are too long to keep the value exact";
      return false;
    }
    SkipBlanks(text, pos);
    if (pos == text.size()) return true;
    operation = text[pos++];
    if (operation != '*' && operation != '/') {
      error = "expected '*' or '/' at '" + text.substr(pos - 1) + "'";
      return false;
    }
  }
}

}  // namespace

bool EvaluateExactRatio(const std::string& text, ExactValue& result, std::string& error) {
  Fraction value;
  if (!Evaluate(text, value, error)) return false;
  if (!NearestDouble(value.numerator, value.denominator, result.value) ||
      !NearestDouble(value.denominator, value.numerator, result.reciprocal)) {
    error = "the value is too large or too small";
    return false;
  }
  return true;
}

}  // namespace tevo
