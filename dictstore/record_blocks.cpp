// CDBF: passes over every record of the table in blocks (for the sort
// cache and for full scans), and the logical positions of chosen records.
// A pass reads the table through a view of the file where it can, so that
// its bytes are not copied out of the file cache first.
#include <algorithm>
#include <cassert>
#include <functional>

#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/vector_reach.h"
#include "platform/le_codec.h"

namespace tevo {
namespace {

// Tables and indexes are read in blocks of about this many bytes instead of
// one seek and read per record: small enough to stay in the cache.
constexpr size_t kBlockBytes = 1 << 16;

}  // namespace

// Records followed by at least the slack inside the view are handed in
// place; the last few are copied into a buffer that has the slack. Without
// a view the stored bytes are read in blocks.
bool CDBF::ForEachStoredBlock(const StoredBlockTaker& take) {
  if (!IsOpen() || recordLength_ <= 0) return false;
  const size_t recordBytes = static_cast<size_t>(recordLength_);
  const size_t header = static_cast<size_t>(headerLength_);
  const size_t recordsPerBlock = std::max<size_t>(1, kBlockBytes / recordBytes);
  const int32_t count = recordCount_;
  const size_t tableEnd = header + static_cast<size_t>(count) * recordBytes;
  auto offsetOf = [&](int32_t first) {
    return static_cast<int64_t>(header + static_cast<size_t>(first) * recordBytes);
  };
  std::vector<unsigned char> buffer;

  CFileView view;
  if (MapView(view) && view.size() >= tableEnd) {
    const size_t roomy =
        view.size() >= header + kRecordBlockSlack ? (view.size() - header - kRecordBlockSlack) / recordBytes : 0;
    const int32_t inPlace = static_cast<int32_t>(std::min<size_t>(roomy, static_cast<size_t>(count)));
    for (int32_t first = 0; first < count;) {
      const size_t limit = static_cast<size_t>(first < inPlace ? inPlace : count);
      const size_t records = std::min(recordsPerBlock, limit - static_cast<size_t>(first));
      const unsigned char* stored = view.data() + header + static_cast<size_t>(first) * recordBytes;
      if (first >= inPlace) {
        buffer.assign(stored, stored + records * recordBytes);
        buffer.resize(records * recordBytes + kRecordBlockSlack);
        stored = buffer.data();
      }
      assert(first >= inPlace || stored + records * recordBytes + kRecordBlockSlack <= view.data() + view.size());
      if (!take(first, stored, records, offsetOf(first))) return true;
      first += static_cast<int32_t>(records);
    }
    return true;
  }

  buffer.assign(recordsPerBlock * recordBytes + kRecordBlockSlack, 0);
  bool sound = Seek(headerLength_, begin) == headerLength_;
  for (int32_t first = 0; sound && first < count;) {
    const size_t records = std::min<size_t>(recordsPerBlock, static_cast<size_t>(count - first));
    sound = CStdioFile::Read(buffer.data(), records * recordBytes) == records * recordBytes;
    if (sound && !take(first, buffer.data(), records, offsetOf(first))) break;
    first += static_cast<int32_t>(records);
  }
  // The reads above went round the scrambling layer: bring its position
  // counter back in step with the file.
  Seek(GetPosition(), begin);
  return sound;
}

// Each slot is unscrambled on its own: the rest of the record is not read.
bool CDBF::ForEachNormalizedKey(int field, const std::function<void(int32_t, const char*)>& take) {
  const size_t width = static_cast<size_t>(fieldWidths_[field]);
  const size_t recordBytes = static_cast<size_t>(recordLength_);
  const size_t offset = static_cast<size_t>(slotOffsets_[field]);
  unsigned char plain[dbf::kMaxFieldWidth];
  char text[dbf::kMaxFieldWidth + reach::kNormalizeOutputRoom + 1];
  return ForEachStoredBlock([&](int32_t first, const unsigned char* records, size_t count, int64_t blockOffset) {
    for (size_t k = 0; k < count; ++k) {
      const size_t at = k * recordBytes + offset;
      XorBytes(records + at, KeyRun(static_cast<uint32_t>(blockOffset + static_cast<int64_t>(at))), width, plain);
      text[NormalizeSlot(reinterpret_cast<const char*>(plain), width, text)] = '\0';
      take(first + static_cast<int32_t>(k), text);
    }
    return true;
  });
}

bool CDBF::LogicalPositionsOf(const std::vector<uint8_t>& chosen, std::vector<int32_t>& positions) {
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
        const uint32_t record = DecodeFixed32(&entries[k * inx::kEntrySize]);
        if (record >= static_cast<uint32_t>(count)) {
          sound = false;
        } else if (chosen[record]) {
          positions.push_back(first + static_cast<int32_t>(k));
        }
      }
      first += static_cast<int32_t>(n);
    }
    if (sound) return true;
    // An entry naming no record makes the index stale, as positioning would;
    // the records are then visited in physical order.
    positions.clear();
    CloseIndex();
    indexDamaged_ = true;
  }
  for (int32_t record = 0; record < count; ++record)
    if (chosen[static_cast<size_t>(record)]) positions.push_back(record);
  return true;
}

}  // namespace tevo
