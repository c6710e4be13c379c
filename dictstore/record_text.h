// Small text helpers of the record file: turning a field slot into its
// text, comparing texts as the record file does, and reading the decimal
// text of numeric fields. Internal to dictstore.
#pragma once

#include <cstdint>

namespace tevo {

// Writes the text of a slot of `width` bytes into out (width + 1 bytes):
// spaces at the end of the slot dropped, zero-terminated after the width so
// that the text ends at its first zero byte; then, unless keepTrailing is
// set, trailing spaces of that text dropped as well.
void SlotToText(const unsigned char* slot, int width, char* out, bool keepTrailing);

// Sign (-1, 0, 1) of the byte-wise comparison of two zero-terminated texts
// on unsigned byte values; a text that is a prefix of the other sorts first.
int CompareTexts(const char* a, const char* b);

// Decimal text as stored in numeric fields: leading spaces skipped, an
// optional sign, reading stops at the first character that does not fit.
// Independent of the locale. Integers saturate at the 32-bit limits.
int32_t ParseDecimalInteger(const char* text);
float ParseDecimalReal(const char* text);

}  // namespace tevo
