// How far the full scan's vector code reaches past the bytes it uses, and
// the room its buffers keep for that. The scan loads and stores 16 bytes at
// a time without trimming the last vector to the text, so every buffer it
// touches must have room beyond the text: these numbers are that contract,
// in one place, checked against each other when this header compiles.
//
//   SlotFilter::MayMatch   reads a key slot and its key run up to
//                          kSlotFilterReach bytes from the slot's start,
//                          that is at most kSlotFilterReachPastSlot bytes
//                          past the slot's end.
//   CDBF::ForEachStoredBlock  hands blocks followed by kStoredBlockSlack
//                          readable bytes, so the filter may read past the
//                          last record of a block.
//   CEncrypticFile::KeyRun gives kKeyRunLength keys from any offset, so the
//                          filter may read a slot's keys as far as its bytes.
//   NormalizeSlot          writes up to kNormalizeOutputRoom bytes past the
//                          length it returns, so its output buffer holds
//                          width + kNormalizeOutputRoom bytes.
#pragma once

#include <cstddef>

#include "dictstore/record_format.h"

namespace tevo {
namespace reach {

// One SSE2 load or store.
constexpr size_t kVectorBytes = 16;
// The widest key slot a table may have.
constexpr size_t kMaxSlotWidth = static_cast<size_t>(dbf::kMaxFieldWidth);

// The filter tests every start in the slot (the last vector starts below
// the width) and loads the needle's last byte from there on, a needle at
// most as long as the slot: width + width + one vector from the slot's start.
constexpr size_t kSlotFilterReach = 2 * kMaxSlotWidth + kVectorBytes;
constexpr size_t kSlotFilterReachPastSlot = kSlotFilterReach - kMaxSlotWidth;

constexpr size_t kStoredBlockSlack = 512;
constexpr size_t kKeyRunLength = 1024;
constexpr size_t kNormalizeOutputRoom = kVectorBytes;

// A slot lies inside its block: what the filter reads past the slot's end
// stays inside the block's slack.
static_assert(kSlotFilterReachPastSlot <= kStoredBlockSlack,
              "the stored block's slack must cover the slot filter's reach past a slot");
// The filter reads the keys of a slot as far as the slot's own bytes.
static_assert(kSlotFilterReach <= kKeyRunLength, "a key run must cover the slot filter's reach");
// The normaliser's last store is one whole vector.
static_assert(kNormalizeOutputRoom >= kVectorBytes, "the normaliser's output needs room for one vector store");

}  // namespace reach
}  // namespace tevo
