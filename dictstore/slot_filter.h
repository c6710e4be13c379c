// SlotFilter: a quick test, on a stored key slot as it lies in a block of
// records, that rules out most entries of a fuzzy scan before their key is
// normalised and searched.
//
// MayMatch is false only when the slot's normalised text cannot hold the
// needle: the slot holds no byte that normalisation deletes (so its text
// folds byte for byte onto the normalised text) and nowhere holds the
// needle's first and last bytes, folded, the needle's length apart. Every
// slot it lets through still needs the exact test. Without vector
// instructions, or for a needle it cannot test (empty, or searched
// reversed), it lets every slot through.
#pragma once

#include <cstddef>
#include <string_view>

namespace tevo {

class SlotFilter {
 public:
  SlotFilter(std::string_view needle, bool foldCase, bool reversed);

  // Reads up to 2 * 255 + 16 bytes from slot on, whatever the width (a
  // record block's slack covers this).
  bool MayMatch(const char* slot, size_t width) const;

 private:
  bool usable_ = false;
  size_t length_ = 0;
  unsigned char first_ = 0, last_ = 0;
  unsigned char firstCaseBit_ = 0, lastCaseBit_ = 0;
};

}  // namespace tevo
