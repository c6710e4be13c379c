// CDBF: passes over every record of the table in blocks (for the sort
// cache and for full scans), and the logical positions of chosen records.
#include <algorithm>
#include <functional>

#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/record_text.h"
#include "platform/le_codec.h"

namespace tevo {
namespace {

// Tables and indexes are read in blocks of about this many bytes instead of
// one seek and read per record: small enough to stay in the cache.
constexpr size_t kBlockBytes = 1 << 16;

}  // namespace

bool CDBF::ForEachRecordBlock(const RecordBlockTaker& take) {
  if (!IsOpen() || recordLength_ <= 0) return false;
  const size_t recordBytes = static_cast<size_t>(recordLength_);
  const size_t recordsPerBlock = std::max<size_t>(1, kBlockBytes / recordBytes);
  std::vector<unsigned char> block(recordsPerBlock * recordBytes + kRecordBlockSlack);
  if (Seek(headerLength_, begin) != headerLength_) return false;
  for (int32_t first = 0; first < recordCount_;) {
    size_t records = std::min<size_t>(recordsPerBlock, static_cast<size_t>(recordCount_ - first));
    size_t bytes = records * recordBytes;
    if (Read(block.data(), bytes) != bytes) return false;
    if (!take(first, block.data(), records)) return true;
    first += static_cast<int32_t>(records);
  }
  return true;
}

bool CDBF::ForEachNormalizedKey(int field, const std::function<void(int32_t, const char*)>& take) {
  const int width = fieldWidths_[field];
  const size_t recordBytes = static_cast<size_t>(recordLength_);
  const size_t offset = static_cast<size_t>(slotOffsets_[field]);
  char text[dbf::kMaxFieldWidth + 1];
  return ForEachRecordBlock([&](int32_t first, const unsigned char* records, size_t count) {
    for (size_t k = 0; k < count; ++k) {
      SlotToText(records + k * recordBytes + offset, width, text, true);
      NormalizeText(text);
      take(first + static_cast<int32_t>(k), text);
    }
    return true;
  });
}

bool CDBF::LogicalPositionsOf(const std::vector<bool>& chosen, std::vector<int32_t>& positions) {
  positions.clear();
  const int32_t count = recordCount_;
  if (!IsOpen() || chosen.size() != static_cast<size_t>(count)) return false;
  if (indexActive_) {
    std::vector<unsigned char> entries(kBlockBytes);
    const size_t perBlock = kBlockBytes / inx::kEntrySize;
    bool sound = indexFile_.Seek(inx::kHeaderSize, begin) == inx::kHeaderSize;
    for (int32_t first = 0; sound && first < count;) {
      size_t n = std::min<size_t>(perBlock, static_cast<size_t>(count - first));
      sound = indexFile_.Read(entries.data(), n * inx::kEntrySize) == n * inx::kEntrySize;
      for (size_t k = 0; sound && k < n; ++k) {
        int32_t record = static_cast<int32_t>(DecodeFixed32(&entries[k * inx::kEntrySize]));
        sound = record >= 0 && record < count;
        if (sound && chosen[static_cast<size_t>(record)]) positions.push_back(first + static_cast<int32_t>(k));
      }
      first += static_cast<int32_t>(n);
    }
    if (sound) return true;
    // An entry naming no record makes the index stale, as positioning would;
    // the records are then visited in physical order.
    positions.clear();
    CloseIndex();
  }
  for (int32_t record = 0; record < count; ++record)
    if (chosen[static_cast<size_t>(record)]) positions.push_back(record);
  return true;
}

}  // namespace tevo
