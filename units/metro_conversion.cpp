// CMetroClassEnhance::Convert and FormatResult: a typed value in one unit
// becomes one line per unit, each with about as many significant digits as
// the user typed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/calculator.h"
#include "platform/gbk_walk.h"
#include "units/metro_class_enhance.h"

namespace tevo {
namespace {

// Digits assumed when the value is an expression rather than a number.
constexpr int kExpressionDigits = 8;
// Most significant digits a double can show in exponent notation.
constexpr int kMaxDoubleDigits = 17;

std::string PrintNumber(const char* format, double value) {
  const int length = std::snprintf(nullptr, 0, format, value);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(&text[0], text.size(), format, value);
  text.resize(static_cast<size_t>(length));
  return text;
}

// The number right-aligned in a field of w characters with d decimals,
// both from the magnitude of the value and the digits typed. (The line is
// the number, a blank and the unit name.)
std::string FixedPointNumber(double value, int digits) {
  const int e = std::fabs(value) < 1e-15 ? 0 : static_cast<int>(std::log10(std::fabs(value)));
  int width = 0;
  int decimals = 0;
  if (e <= 0) {
    decimals = digits - e;
    width = decimals + 2;
  } else if (digits > e) {
    width = digits + 1;
    decimals = digits - e - 1;
  } else {
    width = e;
    decimals = 0;
  }
  char format[52];
  std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
  return PrintNumber(format, value);
}

// Values with no decimal form (a factor of 0 divides by zero).
std::string NonFiniteNumber(double value) { return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"); }

// Used when the fixed-point number would not fit in a line: the same
// digits in exponent form, so the number shown is never a cut-off one.
std::string ExponentNumber(double value, int digits) {
  const int decimals = std::max(0, std::min(digits, kMaxDoubleDigits) - 1);
  char format[32];
  std::snprintf(format, sizeof format, "%%.%de", decimals);
  return PrintNumber(format, value);
}

std::string NumberText(double value, int digits) {
  if (!std::isfinite(value)) return NonFiniteNumber(value);
  std::string number = FixedPointNumber(value, digits);
  if (number.size() >= CMetroClassEnhance::kMaxResultBytes) number = ExponentNumber(value, digits);
  return number;
}

}  // namespace

void CMetroClassEnhance::FormatResult(std::string& text, double value, int digits, int unit) const {
  const std::string line = NumberText(value, std::max(digits, 1)) + " " + GetUnitName(unit);
  // A long unit name is cut before a whole character.
  text = GbkPrefix(line, kMaxResultBytes);
}

bool CMetroClassEnhance::Convert(int fromUnit, const std::string& valueText, CStringArray& results) const {
  CCalculator calculator;
  if (!IsUnit(fromUnit)) return false;
  double value = 0.0;
  if (!calculator.Calculate(valueText, value)) return false;
  int digits = 0;
  if (!calculator.GetPrecision(valueText, digits)) {
    digits = kExpressionDigits;
    calculator.ResetError();  // not a failure: the value was an expression
  }
  double main = 0.0;
  if (IsNonLinear()) {
    calculator.SetVariable("x", value);
    if (!calculator.Calculate(toMainFormulas_.GetAt(fromUnit), main)) return false;
    calculator.SetVariable("x", main);
  } else {
    main = value / factors_.GetAt(fromUnit);
  }
  results.RemoveAll();
  for (int unit = 0; unit < unitCount_; ++unit) {
    double result = 0.0;
    if (IsNonLinear()) {
      if (!calculator.Calculate(fromMainFormulas_.GetAt(unit), result)) return false;
    } else {
      result = factors_.GetAt(unit) * main;
    }
    std::string line;
    FormatResult(line, result, digits, unit);
    results.Add(line);
  }
  return true;
}

}  // namespace tevo
