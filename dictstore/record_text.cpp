/*
 * Helpers that turn a fixed-width slot into zero-terminated text, compare texts byte-wise as a
 * sign, and read the decimal text of numeric fields without using the locale.
 */
#include "dictstore/record_text.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tevo {

void SlotToText(const unsigned char* slot, int width, char* out, bool keepTrailing) {
  int end = width;
  while (end > 0 && slot[end - 1] == ' ') --end;
  std::memcpy(out, slot, static_cast<size_t>(end));
  // Zeros fill the rest of the width plus one, e.g. width 5 slot "ab   ": end 2, then 4 zero bytes
  // follow "ab".
  std::memset(out + end, 0, static_cast<size_t>(width - end + 1));
  if (keepTrailing) return;
  // strlen stops at the first zero inside the slot, so spaces before an embedded zero are trimmed
  // only here.
  size_t length = std::strlen(out);
  while (length > 0 && out[length - 1] == ' ') out[--length] = '\0';
}

int CompareTexts(const char* a, const char* b) {
  int d = std::strcmp(a, b);  // compares as unsigned char
  // strcmp promises only the sign, so it is reduced to -1, 0 or 1.
  return (d > 0) - (d < 0);
}

namespace {

const char* SkipSpacesAndSign(const char* text, bool& negative) {
  while (*text == ' ') ++text;
  negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int32_t ParseDecimalInteger(const char* text) {
  bool negative;
  text = SkipSpacesAndSign(text, negative);
  // A negative limit of 2147483648 lets -value reach INT32_MIN. Clamping at each digit keeps int64
  // from overflowing.
  const int64_t limit =
      negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; IsDigit(*text); ++text) {
    value = value * 10 + (*text - '0');
    if (value > limit) value = limit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

float ParseDecimalReal(const char* text) {
  bool negative;
  text = SkipSpacesAndSign(text, negative);
  double value = 0;
  for (; IsDigit(*text); ++text) value = value * 10 + (*text - '0');
  if (*text == '.') {
    double scale = 0.1;
    for (++text; IsDigit(*text); ++text, scale /= 10) value += (*text - '0') * scale;
  }
  if (*text == 'e' || *text == 'E') {
    const char* digits = text + 1;
    bool negativeExponent = *digits == '-';
    if (*digits == '-' || *digits == '+') ++digits;
    int exponent = 0;
    // The exponent stops growing once it reaches 1000, so a long digit run cannot overflow int.
    for (; IsDigit(*digits); ++digits) exponent = exponent < 1000 ? exponent * 10 + (*digits - '0') : exponent;
    value *= std::pow(10.0, negativeExponent ? -exponent : exponent);
  }
  return static_cast<float>(negative ? -value : value);
}

}  // namespace tevo
