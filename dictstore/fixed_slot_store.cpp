/*
 * Implements CFixedSlotStore: Create allocates all the chunks the slots need up front, and
 * SlotAddress maps a slot number to its chunk and offset. Get, Put and SlotData all go through
 * SlotAddress for their range check. A process-wide budget counter lets tests make chunk
 * allocation fail after a set number of chunks.
 */
#include "dictstore/fixed_slot_store.h"

#include <atomic>
#include <cstring>
#include <new>

namespace tevo {
namespace {

constexpr int32_t kDefaultChunkSize = 100000;
constexpr int32_t kSmallestCallerChunkSize = 1000;

// -1 means no limit; a value n of 0 or more lets n more chunks be allocated.
std::atomic<int64_t> allocation_budget{-1};

// One chunk, or nullptr when memory is short (or the test hook says so).
unsigned char* AllocateChunk(size_t bytes) {
  int64_t budget = allocation_budget.load();
  // A failed compare-exchange reloads budget and retries, so racing threads each take one unit; a
  // negative value ends the loop with no limit.
  while (budget >= 0) {
    if (budget == 0) return nullptr;
    if (allocation_budget.compare_exchange_weak(budget, budget - 1)) break;
  }
  // nothrow new yields nullptr when memory runs out instead of throwing.
  return new (std::nothrow) unsigned char[bytes];
}

}  // namespace

CFixedSlotStore::~CFixedSlotStore() { Free(); }

void CFixedSlotStore::InjectAllocationFailureAfter(int64_t chunks) {
  allocation_budget.store(chunks < 0 ? -1 : chunks);
}

bool CFixedSlotStore::Create(int32_t slotCount, int32_t slotWidth, int32_t chunkSize) {
  Free();
  // A chunkSize of 1000 or less, including 0, falls back to 100000.
  chunkSize_ = chunkSize > kSmallestCallerChunkSize ? chunkSize : kDefaultChunkSize;
  // Checked after Free, so a rejected call still leaves the store empty.
  if (slotCount < 0 || slotWidth <= 0 || slotWidth > chunkSize_) return false;
  slotWidth_ = slotWidth;
  slotsPerChunk_ = chunkSize_ / slotWidth;
  // Chunks are rounded to whole 32-bit words plus one spare word.
  size_t chunkBytes = static_cast<size_t>(chunkSize_) / 4 * 4 + 4;
  int64_t held = 0;
  // Chunks are added until they hold at least slotCount slots: 1640 slots of 61 bytes at 1639 per
  // chunk take 2, and zero slots take none.
  while (held < slotCount) {
    unsigned char* chunk = AllocateChunk(chunkBytes);
    if (chunk == nullptr) {
      Free();
      return false;
    }
    chunks_.push_back(chunk);
    held += slotsPerChunk_;
  }
  slotCount_ = slotCount;
  return true;
}

void CFixedSlotStore::Free() {
  for (unsigned char* chunk : chunks_) delete[] chunk;
  chunks_.clear();
  // slotWidth_, slotsPerChunk_ and chunkSize_ are kept; slotCount_ of 0 alone puts every slot
  // number out of range.
  slotCount_ = 0;
}

unsigned char* CFixedSlotStore::SlotAddress(int32_t slot) const {
  if (slot < 0 || slot >= slotCount_) return nullptr;
  // Slot 1639 with 1639 slots per chunk and width 61 is chunk 1, offset 0.
  return chunks_[static_cast<size_t>(slot / slotsPerChunk_)] +
         static_cast<size_t>(slot % slotsPerChunk_) * static_cast<size_t>(slotWidth_);
}

const unsigned char* CFixedSlotStore::SlotData(int32_t slot) const { return SlotAddress(slot); }

bool CFixedSlotStore::Get(int32_t slot, void* out) const {
  const unsigned char* at = SlotAddress(slot);
  if (at == nullptr) return false;
  std::memcpy(out, at, static_cast<size_t>(slotWidth_));
  return true;
}

bool CFixedSlotStore::Put(int32_t slot, const void* in) {
  unsigned char* at = SlotAddress(slot);
  if (at == nullptr) return false;
  std::memcpy(at, in, static_cast<size_t>(slotWidth_));
  return true;
}

}  // namespace tevo
