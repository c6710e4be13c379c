// CDBF: building, opening and closing index files.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "dictstore/index_sort.h"
#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/record_text.h"
#include "platform/le_codec.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

// Shown through ShowMessage when the sort cache cannot be allocated; the index tests compare it
// byte for byte.
const char kMemoryShortMessage[] = "内 存 不 足， 此 项 操 作 不 能 继 续！";

// Index entries are encoded into a stack block of 4096 entries, 16384 bytes, and written out one
// block at a time.
constexpr size_t kWriteBlockEntries = 1 << 12;

// The items of all records, sorted; null when memory is short.
template <typename Item, typename MakeItem>
std::unique_ptr<Item[]> SortedItems(int32_t count, MakeItem makeItem) {
  // At least one item is allocated, so an empty table still gets a non-null array and
  // IndexQuicksort is called with the range 0 to -1. A null result therefore means only that
  // allocation failed.
  std::unique_ptr<Item[]> items(new (std::nothrow) Item[count > 0 ? count : 1]);
  if (!items) return items;
  for (int32_t r = 0; r < count; ++r) items[r] = makeItem(r);
  IndexQuicksort(items.get(), 0, count - 1);
  return items;
}

}  // namespace

// Reads field `field` of every record, normalised, into the sort cache.
bool CDBF::FillSortCache(int field) {
  // Each slot is one byte wider than the field, so a key of the full width still has room for its
  // terminator. On a failed read the cache stays allocated but inactive, and both callers free it.
  int width = fieldWidths_[field];
  if (!cache_.Create(recordCount_, width + 1, kSortCacheChunkSize)) {
    ShowMessage(kMemoryShortMessage);
    return false;
  }
  bool read = ForEachNormalizedKey(field, [this](int32_t record, const char* key) { cache_.Put(record, key); });
  if (!read) return false;
  // Recording the field and the count lets BuildIndex reuse this cache only while both still match
  // the table.
  cacheActive_ = true;
  cachedField_ = field;
  cachedCount_ = recordCount_;
  return true;
}

// Slot r holds record r's key, since FillSortCache stores each key under its record number.
const char* CDBF::CachedKey(int32_t record) const { return reinterpret_cast<const char*>(cache_.SlotData(record)); }

bool CDBF::SortAndWriteIndex(int field) {
  auto key = [this](int32_t r) { return CachedKey(r); };
  // Fields of type 'N' or 'n' sort by parsed value, so "9" comes before "10"; all others sort as
  // text. Either way each item carries its record number, so position p of the sorted array gives
  // the record written as entry p.
  if (fieldTypes_[field] == 'N' || fieldTypes_[field] == 'n') {
    auto items = SortedItems<NumberSortItem>(recordCount_, [&](int32_t r) {
      return NumberSortItem{ParseDecimalReal(key(r)), r};
    });
    return items && WriteIndexFile(field, [&](int32_t p) { return items[p].record; });
  }
  auto items = SortedItems<TextSortItem>(recordCount_, [&](int32_t r) { return MakeTextSortItem(key(r), r); });
  return items && WriteIndexFile(field, [&](int32_t p) { return items[p].record; });
}

// The header holds the magic, the record count at build time and the key field, followed by one
// 4-byte entry per record. With 5000 records the entries go out as blocks of 4096 and 904. A short
// write anywhere stops the build and returns false.
bool CDBF::WriteIndexFile(int field, const std::function<int32_t(int32_t)>& recordAt) {
  unsigned char header[inx::kHeaderSize];
  EncodeFixed32(header, inx::kMagic);
  EncodeFixed32(header + inx::kCountOffset, static_cast<uint32_t>(recordCount_));
  EncodeFixed32(header + inx::kKeyFieldOffset, static_cast<uint32_t>(field));
  if (indexFile_.Seek(0, begin) != 0 || indexFile_.Write(header, sizeof header) != sizeof header) return false;
  unsigned char block[kWriteBlockEntries * inx::kEntrySize];
  for (int32_t first = 0; first < recordCount_; first += static_cast<int32_t>(kWriteBlockEntries)) {
    size_t entries = std::min<size_t>(kWriteBlockEntries, static_cast<size_t>(recordCount_ - first));
    for (size_t k = 0; k < entries; ++k)
      EncodeFixed32(&block[k * inx::kEntrySize], static_cast<uint32_t>(recordAt(first + static_cast<int32_t>(k))));
    size_t bytes = entries * inx::kEntrySize;
    if (indexFile_.Write(block, bytes) != bytes) return false;
  }
  return true;
}

bool CDBF::BuildIndex(const std::string& name, int field) {
  if (!IsOpen() || !ValidField(field)) return false;
  // The index file object is reused for writing, so any open index is closed first and is no
  // longer active after a build.
  CloseIndex();
  failure_ = FileStatus::Ok();
  indexDamaged_ = false;
  if (!indexFile_.Open(IndexFilePath(name), modeCreate | modeWrite | typeBinary | shareDenyNone)) {
    failure_ = indexFile_.Status();
    return false;
  }
  bool filledHere = false;
  bool ok = true;
  // A cache held for this field is reused while the count is unchanged. Only a cache filled here
  // is freed afterwards, so a cache kept by HoldSortCache survives the build.
  if (!(cacheActive_ && cachedField_ == field && cachedCount_ == recordCount_)) {
    ok = FillSortCache(field);
    filledHere = true;
  }
  ok = ok && SortAndWriteIndex(field);
  if (filledHere) FreeSortCache();
  // On failure, the index file's own error is used when it has one, otherwise Status(). If that is
  // still ok, an EIO failure on the index path is recorded, so a failed build never leaves
  // failure_ ok.
  if (!ok) failure_ = indexFile_.Status().ok() ? Status() : indexFile_.Status();
  if (failure_.ok() && !ok) failure_ = FileStatus::Failed(IndexFilePath(name), EIO);
  // The index is written and closed but not opened; OpenIndex must be called to use it.
  indexFile_.Close();
  return ok;
}

// Fills the cache for later BuildIndex calls on the same field; on failure the partly filled
// storage is freed.
bool CDBF::HoldSortCache(int field) {
  if (!IsOpen() || !ValidField(field)) return false;
  FreeSortCache();
  if (FillSortCache(field)) return true;
  FreeSortCache();
  return false;
}

// Reverses the bytes of each cached key in place, so "abc" becomes "cba". The slot's last byte is
// forced to zero so strlen stops inside the slot. The 256-byte buffer holds a slot of the widest
// field, 255 + 1.
void CDBF::ReverseSortCache() {
  if (!cacheActive_) return;
  char key[dbf::kMaxFieldWidth + 1];
  for (int32_t r = 0; r < cachedCount_; ++r) {
    cache_.Get(r, key);
    key[cache_.GetSlotWidth() - 1] = '\0';
    std::reverse(key, key + std::strlen(key));
    cache_.Put(r, key);
  }
}

// A cachedField_ of -1 matches no field, so BuildIndex's reuse check fails after a free.
void CDBF::FreeSortCache() {
  cache_.Free();
  cacheActive_ = false;
  cachedField_ = -1;
}

// The current index is closed before anything else, so a failed open or a null name leaves no
// index active.
bool CDBF::OpenIndex(const char* name) {
  CloseIndex();
  if (name == nullptr || !IsOpen()) return false;
  if (!indexFile_.Open(IndexFilePath(name), modeRead | typeBinary | shareDenyNone)) return false;
  unsigned char header[inx::kHeaderSize] = {};
  bool ok = indexFile_.Seek(0, begin) == 0 && indexFile_.Read(header, sizeof header) == sizeof header;
  int32_t count = static_cast<int32_t>(DecodeFixed32(header + inx::kCountOffset));
  int keyField = static_cast<int32_t>(DecodeFixed32(header + inx::kKeyFieldOffset));
  // Besides the magic and the count, a sound index names a field of the
  // table and holds an entry for every record.
  ok = ok && DecodeFixed32(header) == inx::kMagic && count == recordCount_ && ValidField(keyField) &&
       indexFile_.GetLength() >= inx::kHeaderSize + static_cast<int64_t>(count) * inx::kEntrySize;
  // With three records the file must be at least 12 + 3 * 4 = 24 bytes long. Because the count
  // must equal the current recordCount_, an index built before an append is refused. The entries
  // themselves are not checked here.
  if (!ok) {
    indexFile_.Close();
    return false;
  }
  indexKeyField_ = keyField;
  indexActive_ = true;
  // Opening an index clears the end-of-table state left by an earlier walk.
  endOfTable_ = false;
  return true;
}

// Fails when no index is active, without touching the file.
bool CDBF::MapIndexView(CFileView& view, CFileView::Access access) {
  return indexActive_ && indexFile_.MapView(view, access);
}

void CDBF::CloseIndex() {
  indexFile_.Close();
  indexActive_ = false;
  indexKeyField_ = -1;
}

}  // namespace tevo
