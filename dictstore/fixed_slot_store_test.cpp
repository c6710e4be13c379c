/*
 * Tests CFixedSlotStore: its chunk arithmetic from a table of cases, that slot contents survive
 * across chunk boundaries, and that a failed allocation leaves an empty store that can be created
 * again.
 */
#include "dictstore/fixed_slot_store.h"

#include <gtest/gtest.h>

#include <string>

namespace tevo {
namespace {

TEST(FixedSlotStore, ChunkLayoutFollowsTheChunkSize) {
  struct Case {
    int32_t slots, width, chunkSize;
    int32_t usedChunkSize, slotsPerChunk;
    size_t chunks;
  } cases[] = {
      {10, 61, 0, 100000, 1639, 1},                                              // small or no chunk size: 100000
      {10, 61, 1000, 100000, 1639, 1},     {1639, 61, 100000, 100000, 1639, 1},  // exactly one chunk's worth
      {1640, 61, 100000, 100000, 1639, 2}, {100, 10, 1001, 1001, 100, 1},        // the caller's size above 1000
      {0, 10, 0, 100000, 10000, 0},
  };
  // 61-byte slots give 100000 / 61 = 1639 slots per chunk, so 1639 slots fit one chunk and 1640
  // need two; a caller size of 1001 is kept and gives 100 slots of 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slots) + " x " + std::to_string(c.width) + " / " + std::to_string(c.chunkSize));
    CFixedSlotStore store;
    ASSERT_TRUE(store.Create(c.slots, c.width, c.chunkSize));
    EXPECT_EQ(store.GetChunkSize(), c.usedChunkSize);
    EXPECT_EQ(store.GetSlotsPerChunk(), c.slotsPerChunk);
    EXPECT_EQ(store.GetChunkCount(), c.chunks);
  }
  CFixedSlotStore store;
  EXPECT_FALSE(store.Create(10, 0, 0));
  EXPECT_FALSE(store.Create(10, 100001, 0));  // a slot wider than a chunk
  // A negative slot count is refused.
  EXPECT_FALSE(store.Create(-1, 10, 0));
}

TEST(FixedSlotStore, SlotsKeepTheirBytesAcrossChunks) {
  CFixedSlotStore store;
  const int32_t slots = 5000;
  // A 2000-byte chunk holds 285 slots of 7 bytes, so 5000 slots span 18 chunks and many slots sit
  // at chunk starts and ends.
  ASSERT_TRUE(store.Create(slots, 7, 2000));
  for (int32_t a = 0; a < slots; ++a) {
    // The digits of a times 7919, padded with # or cut to 7 bytes, give the slots varied contents,
    // so a slot mapped to the wrong place shows.
    std::string bytes = std::to_string(a * 7919);
    bytes.resize(7, '#');
    ASSERT_TRUE(store.Put(a, bytes.data()));
  }
  char out[7];
  for (int32_t a = 0; a < slots; ++a) {
    ASSERT_TRUE(store.Get(a, out));
    std::string expected = std::to_string(a * 7919);
    expected.resize(7, '#');
    ASSERT_EQ(std::string(out, 7), expected);
  }
  EXPECT_FALSE(store.Get(slots, out));
  EXPECT_FALSE(store.Put(-1, out));
  EXPECT_EQ(store.SlotData(slots), nullptr);
}

TEST(FixedSlotStore, FailedAllocationLeavesNothingBehind) {
  CFixedSlotStore store;
  CFixedSlotStore::InjectAllocationFailureAfter(2);
  // 10000 slots of 100 bytes at 1000 per chunk need 10 chunks, and a budget of 2 makes the third
  // allocation fail.
  EXPECT_FALSE(store.Create(10000, 100, 0));  // needs 10 chunks
  CFixedSlotStore::InjectAllocationFailureAfter(-1);
  EXPECT_EQ(store.GetChunkCount(), 0u);
  EXPECT_EQ(store.GetSlotCount(), 0);
  char out[100];
  EXPECT_FALSE(store.Get(0, out));
  // With the hook off, the same store can be created again.
  EXPECT_TRUE(store.Create(10000, 100, 0));
  EXPECT_EQ(store.GetChunkCount(), 10u);
}

}  // namespace
}  // namespace tevo
