// CDBF: positioning, reading and writing fields.
#include <algorithm>
#include <cstring>
#include <limits>

#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/record_text.h"
#include "platform/le_codec.h"

namespace tevo {
namespace {

// Work buffer of GetCurrentField's string form.
constexpr size_t kFieldWorkBufferSize = 260;

}  // namespace

int64_t CDBF::RecordOffset(int32_t record) const {
  return headerLength_ + static_cast<int64_t>(record) * recordLength_;
}

// The physical record number at a logical position of the open index.
// False when the entry cannot be read or names no record of the table.
bool CDBF::ReadIndexEntry(int32_t position, int32_t& record) {
  unsigned char bytes[inx::kEntrySize];
  int64_t at = inx::kHeaderSize + static_cast<int64_t>(position) * inx::kEntrySize;
  if (indexFile_.Seek(at, begin) != at || indexFile_.Read(bytes, sizeof bytes) != sizeof bytes) return false;
  record = static_cast<int32_t>(DecodeFixed32(bytes));
  return record >= 0 && record < recordCount_;
}

bool CDBF::GoTo(int32_t position) {
  logicalPosition_ = position;
  if (!IsOpen() || position < 0 || position >= recordCount_) {
    endOfTable_ = true;
    return false;
  }
  int32_t record = position;
  if (indexActive_ && !ReadIndexEntry(position, record)) {
    // A damaged index: treat it as stale, as if it had never opened.
    CloseIndex();
    indexDamaged_ = true;
    endOfTable_ = true;
    return false;
  }
  int64_t at = RecordOffset(record);
  if (Seek(at, begin) != at || Read(recordBuffer_.data(), recordBuffer_.size()) != recordBuffer_.size()) {
    endOfTable_ = true;
    return false;
  }
  currentRecord_ = record;
  endOfTable_ = false;
  OnRecordRead(recordBuffer_.data());
  return true;
}

bool CDBF::SkipDeleted() {
  while (skipDeleted_ && currentDeleted_)
    if (!GoTo(logicalPosition_ + 1)) return false;
  return true;
}

bool CDBF::First() { return GoTo(0) && SkipDeleted(); }

bool CDBF::Next() {
  // Past the end the position stays at the count instead of counting on.
  int32_t next = logicalPosition_ < recordCount_ ? logicalPosition_ + 1 : recordCount_;
  return GoTo(next) && SkipDeleted();
}

bool CDBF::GetField(int32_t record, int field, char* buffer, bool keepTrailing) {
  if (!IsOpen() || !ValidField(field) || record < 0 || record >= recordCount_) return false;
  int width = fieldWidths_[field];
  unsigned char slot[dbf::kMaxFieldWidth];
  int64_t at = RecordOffset(record) + slotOffsets_[field];
  if (Seek(at, begin) != at || Read(slot, static_cast<size_t>(width)) != static_cast<size_t>(width)) return false;
  SlotToText(slot, width, buffer, keepTrailing);
  lastField_ = field;
  return true;
}

bool CDBF::GetField(int32_t record, int field, std::string& out, bool keepTrailing) {
  char buffer[dbf::kMaxFieldWidth + 1];
  out.clear();
  if (!GetField(record, field, buffer, keepTrailing)) return false;
  out = buffer;
  return true;
}

bool CDBF::GetCurrentField(int field, char* buffer) { return GetField(currentRecord_, field, buffer, false); }

bool CDBF::GetCurrentField(int field, std::string& out) {
  char buffer[kFieldWorkBufferSize];
  out.clear();
  if (!GetCurrentField(field, buffer)) return false;
  out = buffer;
  return true;
}

bool CDBF::GetNumber(int32_t record, int field, int32_t& value) {
  char buffer[dbf::kMaxFieldWidth + 1];
  if (GetFieldType(field) != 'N' || !GetField(record, field, buffer, false)) return false;
  value = ParseDecimalInteger(buffer);
  return true;
}

bool CDBF::GetReal(int32_t record, int field, float& value) {
  char buffer[dbf::kMaxFieldWidth + 1];
  if (GetFieldType(field) != 'N' || !GetField(record, field, buffer, false)) return false;
  value = ParseDecimalReal(buffer);
  return true;
}

bool CDBF::PutField(int32_t record, int field, const std::string& value) {
  if (!IsOpen() || !ValidField(field) || record < 0 || record > recordCount_) return false;
  if (record == recordCount_) {
    if (recordCount_ == std::numeric_limits<int32_t>::max()) return false;
    // A new record: live flag, then zero bytes; counted only once written.
    std::vector<unsigned char> fresh(static_cast<size_t>(recordLength_), 0);
    fresh[0] = dbf::kLiveFlag;
    int64_t at = RecordOffset(record);
    if (Seek(at, begin) != at || Write(fresh.data(), fresh.size()) != fresh.size()) return false;
    ++recordCount_;
    headerDirty_ = true;
  }
  // The value cut to the width, a terminating zero when shorter, zero bytes
  // after it.
  int width = fieldWidths_[field];
  unsigned char slot[dbf::kMaxFieldWidth] = {};
  std::memcpy(slot, value.data(), std::min(value.size(), static_cast<size_t>(width)));
  int64_t at = RecordOffset(record) + slotOffsets_[field];
  lastField_ = field;
  return Seek(at, begin) == at && Write(slot, static_cast<size_t>(width)) == static_cast<size_t>(width);
}

bool CDBF::SetRecordCount(int32_t count) {
  if (!IsOpen() || count < 0) return false;
  recordCount_ = count;
  headerDirty_ = true;
  return true;
}

}  // namespace tevo
