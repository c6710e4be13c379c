// CDBF: reading one field of every record, normalised, in one pass over
// the table in blocks (for the sort cache and for full scans).
#include <algorithm>
#include <functional>

#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/record_text.h"
#include "platform/le_codec.h"

namespace tevo {
namespace {

// The table is read in blocks of about this many bytes instead of one seek
// and read per record.
constexpr size_t kBlockBytes = 1 << 16;

}  // namespace

bool CDBF::ForEachNormalizedKey(int field, const std::function<void(int32_t, const char*)>& take) {
  const int width = fieldWidths_[field];
  const size_t recordBytes = static_cast<size_t>(recordLength_);
  size_t recordsPerBlock = std::max<size_t>(1, kBlockBytes / recordBytes);
  std::vector<unsigned char> block(recordsPerBlock * recordBytes);
  char text[dbf::kMaxFieldWidth + 1];
  if (Seek(headerLength_, begin) != headerLength_) return false;
  for (int32_t first = 0; first < recordCount_;) {
    size_t records = std::min<size_t>(recordsPerBlock, static_cast<size_t>(recordCount_ - first));
    size_t bytes = records * recordBytes;
    if (Read(block.data(), bytes) != bytes) return false;
    for (size_t k = 0; k < records; ++k) {
      SlotToText(&block[k * recordBytes + static_cast<size_t>(slotOffsets_[field])], width, text, true);
      NormalizeText(text);
      take(first + static_cast<int32_t>(k), text);
    }
    first += static_cast<int32_t>(records);
  }
  return true;
}

bool CDBF::ReadNormalizedColumn(int field, NormalizedColumn& column) {
  column.Clear();
  if (!IsOpen() || !ValidField(field)) return false;
  const int32_t count = recordCount_;
  column.offsets.reserve(static_cast<size_t>(count));
  column.keys.reserve(static_cast<size_t>(count) * 8);
  bool read = ForEachNormalizedKey(field, [&column](int32_t, const char* key) {
    column.offsets.push_back(static_cast<uint32_t>(column.keys.size()));
    column.keys.append(key);
    column.keys.push_back('\0');
  });
  if (!read) return false;

  column.order.resize(static_cast<size_t>(count));
  bool inIndexOrder = indexActive_;
  if (inIndexOrder) {
    std::vector<unsigned char> entries(static_cast<size_t>(count) * inx::kEntrySize);
    inIndexOrder = indexFile_.Seek(inx::kHeaderSize, begin) == inx::kHeaderSize &&
                   indexFile_.Read(entries.data(), entries.size()) == entries.size();
    for (int32_t p = 0; inIndexOrder && p < count; ++p) {
      int32_t record = static_cast<int32_t>(DecodeFixed32(&entries[static_cast<size_t>(p) * inx::kEntrySize]));
      inIndexOrder = record >= 0 && record < count;
      column.order[static_cast<size_t>(p)] = record;
    }
    // An entry naming no record makes the index stale, as positioning would.
    if (!inIndexOrder) CloseIndex();
  }
  if (!inIndexOrder)
    for (int32_t p = 0; p < count; ++p) column.order[static_cast<size_t>(p)] = p;
  column.field = field;
  column.count = count;
  return true;
}

}  // namespace tevo
