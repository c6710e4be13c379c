// Near spellings: the whole keys of a sorted index within a small edit
// distance of a word (insertions, deletions, substitutions and swaps of
// two neighbouring letters each count one).
//
// The sorted keys are walked as a tree of shared prefixes: the keys that
// share a prefix lie together, so each branch is one range of positions,
// split by binary search on the next byte. A branch is left as soon as
// every alignment of the word with its prefix costs more than the limit,
// so a search reads only the few keys near the word's own branch, not
// every key of the dictionary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dictstore/index_keys.h"

namespace tevo {

struct NearSpelling {
  int32_t position;  // the first position in the index holding the key
  int distance;
  std::string key;
};

// Which first bytes a search walks: only the word's own, or every other.
enum class FirstByte { kSame, kOthers };

// The distinct keys within maxDistance of `word`, in index order.
std::vector<NearSpelling> FindNearSpellings(CIndexKeys& keys, const std::string& word, int maxDistance,
                                            FirstByte firstByte);

}  // namespace tevo
