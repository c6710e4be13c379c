// Cutting GBK text to a byte limit without splitting a double-byte
// character: a lead byte (0x81..0xFE) and the byte after it stay together.
#pragma once

#include <cstddef>
#include <string>

namespace tevo {

// The length of the longest prefix of text that holds at most maxBytes
// bytes and ends on a character boundary.
inline size_t GbkPrefixLength(const std::string& text, size_t maxBytes) {
  size_t length = 0;
  while (length < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[length]);
    const size_t width = (c >= 0x81 && c <= 0xFE && length + 1 < text.size()) ? 2 : 1;
    if (length + width > maxBytes) break;
    length += width;
  }
  return length;
}

inline std::string GbkPrefix(const std::string& text, size_t maxBytes) {
  return text.substr(0, GbkPrefixLength(text, maxBytes));
}

}  // namespace tevo
