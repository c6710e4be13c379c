// CLzwPairTable: the compressor's lookup from a (prefix code, byte) pair to
// the code the pair was given since the dictionary was last emptied.
//
// Which pairs exist, and the code of each, is decided by the compressor
// alone; this table only finds them again, so the code stream does not
// depend on how it is organised. Each input byte costs one lookup whose
// result is the next lookup's prefix, so the lookup's memory latency is
// what limits the packer: the tables are kept small. Pairs of two bytes,
// the first step of every phrase, have a directly indexed table of their
// own. Longer pairs go to a table at most half full: a slot (4 bytes, 65536 of them, linear probing) holds a code
// and a 17-bit fingerprint of its pair; the pair itself, kept by code, is compared only when the fingerprint
// matches, a comparison the processor can make beside the next lookup.
//
// Owned by one codec; allocates its 512 KiB once, in the constructor.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "dictstore/zpk_format.h"

namespace tevo {

class CLzwPairTable {
 public:
  CLzwPairTable()
      : slots_(new uint32_t[kSlotCount]),
        pairs_(new uint32_t[zpk::kMaxCode + 1]),
        bytePairs_(new uint16_t[kBytePairCount]) {
    Clear();
  }
  CLzwPairTable(const CLzwPairTable&) = delete;
  CLzwPairTable& operator=(const CLzwPairTable&) = delete;

  // Forgets every pair.
  void Clear() {
    std::memset(slots_.get(), 0, kSlotCount * sizeof(uint32_t));
    std::memset(bytePairs_.get(), 0, kBytePairCount * sizeof(uint16_t));
  }

  // The code of (prefix, byte), or -1 when the pair is absent; then the
  // slot where it belongs is remembered for InsertAtMiss.
  int32_t Find(int32_t prefix, int byte) {
    const uint32_t pair = (static_cast<uint32_t>(prefix) << 8) | static_cast<uint32_t>(byte);
    if (pair < kBytePairCount) {
      missPair_ = pair;
      const uint32_t code = bytePairs_[pair];
      return code != 0 ? static_cast<int32_t>(code) : -1;
    }
    const uint64_t hash = pair * 0x9E3779B97F4A7C15ull;
    const uint32_t fingerprint = static_cast<uint32_t>(hash >> 20) & ~kCodeMask;
    for (uint32_t slot = static_cast<uint32_t>(hash >> 48);; slot = (slot + 1) & kSlotMask) {
      const uint32_t content = slots_[slot];
      if (content == 0) {
        missPair_ = pair;
        missContent_ = fingerprint;
        missSlot_ = slot;
        return -1;
      }
      const uint32_t code = content & kCodeMask;
      if ((content & ~kCodeMask) == fingerprint && pairs_[code] == pair) return static_cast<int32_t>(code);
    }
  }

  // Gives the pair of the last failed Find the code (never 0: codes of
  // pairs start above the byte values).
  void InsertAtMiss(int32_t code) {
    if (missPair_ < kBytePairCount) {
      bytePairs_[missPair_] = static_cast<uint16_t>(code);
      return;
    }
    slots_[missSlot_] = missContent_ | static_cast<uint32_t>(code);
    pairs_[code] = missPair_;
  }

 private:
  // A slot: the fingerprint in the top 17 bits, the code in the low 15;
  // 0 is a free slot.
  static constexpr uint32_t kCodeMask = zpk::kMaxCode;
  static constexpr uint32_t kSlotCount = 1u << 16;
  static constexpr uint32_t kSlotMask = kSlotCount - 1;
  static constexpr uint32_t kBytePairCount = 1u << 16;
  static_assert(2 * (zpk::kMaxCode - zpk::kFirstFreeCode + 1) <= static_cast<int32_t>(kSlotCount),
                "the table stays at most half full, so a free slot is always found");

  std::unique_ptr<uint32_t[]> slots_;
  std::unique_ptr<uint32_t[]> pairs_;      // by code
  std::unique_ptr<uint16_t[]> bytePairs_;  // by pair: the code, or 0
  uint32_t missPair_ = 0;
  uint32_t missContent_ = 0;
  uint32_t missSlot_ = 0;
};

}  // namespace tevo
