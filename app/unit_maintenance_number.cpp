/*
 * Parses a unit value: optional blanks, an optional sign, a plain decimal number with optional
 * fraction and exponent, then optional blanks. Anything else, and any non-finite result, is
 * refused.
 */
#include "app/unit_maintenance_number.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tevo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(const std::string& text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The end of the decimal number that starts at `at` (after its sign), or
// `at` itself when none starts there.
size_t ScanDecimal(const std::string& text, size_t at) {
  size_t end = SkipDigits(text, at);
  bool digits = end > at;
  if (end < text.size() && text[end] == '.') {
    size_t fraction = SkipDigits(text, end + 1);
    digits = digits || fraction > end + 1;
    end = fraction;
  }
  // A lone point such as "." has no digits and counts as no number.
  if (!digits) return at;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;  // "1e" reads as 1 followed by "e"
  }
  return end;
}

}  // namespace

bool ParseUnitValue(const std::string& text, double& value) {
  size_t begin = 0;
  while (begin < text.size() && IsBlank(text[begin])) ++begin;
  size_t numberBegin = begin;
  bool negative = false;
  if (begin < text.size() && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  size_t end = ScanDecimal(text, begin);
  // No digits where the number should start, as in "abc", "inf" or an empty text.
  if (end == begin) return false;
  size_t rest = end;
  while (rest < text.size() && IsBlank(text[rest])) ++rest;
  // Trailing text other than blanks refuses the whole value, e.g. "12 kg" or "1e".
  if (rest != text.size()) return false;

  double magnitude = 0.0;
  // The sign was consumed above, since from_chars does not take a leading plus.
  auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, magnitude);
  if (error != std::errc() || stop != text.data() + end || !std::isfinite(magnitude)) return false;
  // A zero result passes only when the first non-blank character is the digit 0, as in "0.0";
  // other texts that read as zero are refused.
  if (magnitude == 0.0 && text[numberBegin] != '0') return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace tevo
