// ASCII case folding, the one the whole system compares texts with: the
// letters A-Z become a-z and no other byte changes. Two forms, because the
// stored files were built with both:
// - byte by byte (FoldAsciiCase): every byte, the second byte of a
//   double-byte character too. The index keys, the headword list's prefix
//   test and the dictionary's normalisation fold this way, and a key folded
//   any other way would sort and compare differently from the keys stored.
// - character by character (FoldAsciiCaseGbk): the second byte of a GBK
//   character is kept, so that a Chinese character never turns into
//   another. The calculator's names fold this way.
#pragma once

#include <string>
#include <string_view>

#include "platform/gbk_walk.h"

namespace tevo {

constexpr char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string FoldAsciiCase(std::string text) {
  for (char& c : text) c = FoldAsciiCase(c);
  return text;
}

inline std::string FoldAsciiCaseGbk(std::string_view text) {
  std::string folded(text);
  for (size_t i = 0; i < folded.size(); i += GbkCharWidth(folded, i)) folded[i] = FoldAsciiCase(folded[i]);
  return folded;
}
}  // namespace tevo
