// CFixedSlotStore: a number of fixed-width byte slots kept in chunks of
// about 100000 bytes, so that a large store never needs one huge block.
// BuildIndex keeps the normalised keys of a whole table in one.
//
// Slot a lies in chunk a / slotsPerChunk at byte (a mod slotsPerChunk) x
// width. The store owns its chunks and frees them on Free, on a new Create
// and on destruction. A failed allocation frees everything and reports
// failure; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tevo {

class CFixedSlotStore {
 public:
  CFixedSlotStore() = default;
  ~CFixedSlotStore();
  CFixedSlotStore(const CFixedSlotStore&) = delete;
  CFixedSlotStore& operator=(const CFixedSlotStore&) = delete;

  // Allocates slotCount slots of slotWidth bytes. chunkSize is used when it
  // exceeds 1000, else 100000 bytes. False (and an empty store) when memory
  // runs out or a slot cannot fit in a chunk.
  bool Create(int32_t slotCount, int32_t slotWidth, int32_t chunkSize);
  void Free();

  // Copy exactly one slot's width of bytes; false for a slot number outside
  // 0 .. slotCount - 1.
  bool Get(int32_t slot, void* out) const;
  bool Put(int32_t slot, const void* in);
  // The slot's bytes in place, or nullptr for a slot number out of range.
  const unsigned char* SlotData(int32_t slot) const;

  int32_t GetSlotCount() const { return slotCount_; }
  int32_t GetSlotWidth() const { return slotWidth_; }
  int32_t GetSlotsPerChunk() const { return slotsPerChunk_; }
  int32_t GetChunkSize() const { return chunkSize_; }
  size_t GetChunkCount() const { return chunks_.size(); }

  // Test hook: after this many more chunk allocations every allocation
  // fails, as when memory is short; a negative value switches it off.
  // Process-wide.
  static void InjectAllocationFailureAfter(int64_t chunks);

 private:
  unsigned char* SlotAddress(int32_t slot) const;

  int32_t slotCount_ = 0;
  int32_t slotWidth_ = 0;
  int32_t slotsPerChunk_ = 0;
  std::vector<unsigned char*> chunks_;
  int32_t chunkSize_ = 0;
};

}  // namespace tevo
