// Walking GBK text one character at a time: a lead byte (0x81..0xFE) and
// the byte after it form one double-byte character; every other byte,
// including 0x80 (the euro sign) and 0xFF, is a character of its own. A
// lead byte at the very end of the text stands alone. Every layer that
// steps over, cuts or folds GBK text uses these, so that all of them agree
// on where a character ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tevo {

constexpr bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The byte length (1 or 2) of the character that starts at text[at].
inline size_t GbkCharWidth(std::string_view text, size_t at) {
  return IsGbkLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// The length of the longest prefix of text that holds at most maxBytes
// bytes and ends on a character boundary.
inline size_t GbkPrefixLength(std::string_view text, size_t maxBytes) {
  size_t length = 0;
  while (length < text.size()) {
    const size_t width = GbkCharWidth(text, length);
    if (length + width > maxBytes) break;
    length += width;
  }
  return length;
}

inline std::string GbkPrefix(std::string_view text, size_t maxBytes) {
  return std::string(text.substr(0, GbkPrefixLength(text, maxBytes)));
}

}  // namespace tevo
