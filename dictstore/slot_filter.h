// SlotFilter: a quick test, on a stored key slot as it lies in a block of
// records (still scrambled), that rules out most entries of a fuzzy scan before their key is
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

  // Tests the stored slot, whose bytes XORed with keys give its plain
  // bytes. Reads up to reach::kSlotFilterReach bytes from slot and from
  // keys on, whatever the width (vector_reach.h: a stored block's slack and
  // a key run cover this).
  bool MayMatch(const unsigned char* slot, size_t width, const unsigned char* keys) const;

 private:
  bool usable_ = false;
  size_t length_ = 0;
  unsigned char first_ = 0, last_ = 0;
  unsigned char firstCaseBit_ = 0, lastCaseBit_ = 0;
};

}  // namespace tevo
