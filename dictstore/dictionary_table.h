// The three dictionaries of the system, in the order of their numbers (the
// number the settings, the selector and the CLI use), with their file base
// names, display names and how their data files are scrambled.
#pragma once

#include <cstdint>

#include "dictstore/encryptic_file.h"

namespace tevo {

struct DictionaryInfo {
  const char* baseName;
  const char* displayName;  // GBK
  int32_t scrambleMode;
};

constexpr int kDictionaryCount = 3;
constexpr int kUserDictionary = 2;
constexpr int kDeliveredDictionaryCount = 2;

inline const DictionaryInfo& Dictionary(int number) {
  static const DictionaryInfo table[kDictionaryCount] = {
      {"diagr", "普通农业学", kScramblePositionTable},
      {"digen", "常用词汇", kScramblePositionTable},
      {"diuse", "自定义", kScrambleKeyByte},
  };
  return table[number >= 0 && number < kDictionaryCount ? number : 0];
}

// The index suffixes: English/Chinese side, plain/byte-reversed keys.
constexpr const char* kIndexSuffixes[4] = {"eo", "er", "co", "cr"};

}  // namespace tevo
