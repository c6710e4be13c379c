/*
 * Gives CIndexKeys its keys. The constructor decides once whether both files can be read through
 * views, KeyAt picks the viewed or the reading path, and LowerBound and PrefixEnd binary-search
 * positions through KeyAt. The viewed path unscrambles only the key field of the record into a
 * private buffer, while the reading path moves the table and normalises the field value it reads.
 * Both paths clear valid_ on a bad entry, after which KeyAt returns empty keys.
 */
#include "dictstore/index_keys.h"

#include <algorithm>
#include <string>

#include "platform/le_codec.h"

namespace tevo {

CIndexKeys::CIndexKeys(CDBF& table) : table_(table) {
  // An unopened table, or one without an active index, makes every probe empty.
  if (!table.IsOpen() || !table.IsIndexActive()) {
    valid_ = false;
    return;
  }
  count_ = table.GetRecordCount();
  field_ = table.GetIndexKeyField();
  const size_t tableEnd = static_cast<size_t>(table.GetHeaderLength()) +
                          static_cast<size_t>(count_) * static_cast<size_t>(table.GetRecordLength());
  const size_t indexEnd = inx::kHeaderSize + static_cast<size_t>(count_) * inx::kEntrySize;
  // Views are used only when both files are at least as long as their header and record count
  // imply; otherwise probes fall back to reading records.
  viewed_ = count_ > 0 && table.MapView(data_, CFileView::kProbes) && data_.size() >= tableEnd &&
            table.MapIndexView(index_, CFileView::kProbes) && index_.size() >= indexEnd;
}

std::string_view CIndexKeys::KeyAt(int32_t position) {
  if (!valid_ || position < 0 || position >= count_) return {};
  return viewed_ ? ViewedKeyAt(position) : ReadKeyAt(position);
}

std::string_view CIndexKeys::ViewedKeyAt(int32_t position) {
  const uint32_t record =
      DecodeFixed32(index_.data() + inx::kHeaderSize + static_cast<size_t>(position) * inx::kEntrySize);
  // An entry naming a record past the table is damaged; returning before the offset is built keeps
  // the view reads inside the file's checked length.
  if (record >= static_cast<uint32_t>(count_)) {
    valid_ = false;
    return {};
  }
  const size_t offset = static_cast<size_t>(table_.GetHeaderLength()) +
                        record * static_cast<size_t>(table_.GetRecordLength()) +
                        static_cast<size_t>(table_.GetFieldOffset(field_));
  const size_t width = static_cast<size_t>(table_.GetFieldWidth(field_));
  // The key run starts at the field's own file offset, so the XOR gives the plain bytes in every
  // scramble mode.
  CEncrypticFile::XorBytes(data_.data() + offset, table_.KeyRun(static_cast<uint32_t>(offset)), width, plain_);
  // NormalizeSlot writes into key_, and its result is taken as the key's length.
  return {key_, table_.NormalizeSlot(reinterpret_cast<const char*>(plain_), width, key_)};
}

std::string_view CIndexKeys::ReadKeyAt(int32_t position) {
  std::string value;
  if (!table_.GoTo(position) || !table_.GetCurrentField(field_, value)) {
    valid_ = false;
    return {};
  }
  value = table_.NormalizeKey(value);
  // A normalised key longer than key_ is cut to its size.
  const size_t length = std::min(value.size(), sizeof key_);
  std::copy_n(value.data(), length, key_);
  return {key_, length};
}

int32_t CIndexKeys::LowerBound(int32_t lo, int32_t hi, std::string_view key) {
  while (lo < hi) {
    const int32_t middle = lo + (hi - lo) / 2;
    // An empty key is below any non-empty key, so once valid_ is false a search for a non-empty
    // key drifts to hi.
    if (KeyAt(middle) < key) {
      lo = middle + 1;
    } else {
      hi = middle;
    }
  }
  return lo;
}

int32_t CIndexKeys::PrefixEnd(int32_t lo, int32_t hi, std::string_view prefix) {
  // Keys that begin with the prefix are not above it cut to its length.
  while (lo < hi) {
    const int32_t middle = lo + (hi - lo) / 2;
    // With prefix "ab", sorted keys "aa", "ab", "abz", "ac" cut to "aa", "ab", "ab", "ac", so the
    // search ends at "ac", position 3.
    if (KeyAt(middle).substr(0, prefix.size()) <= prefix) {
      lo = middle + 1;
    } else {
      hi = middle;
    }
  }
  return lo;
}

}  // namespace tevo
