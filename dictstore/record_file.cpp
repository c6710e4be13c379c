// CDBF: opening, creating and closing tables, and the field definitions.
#include "dictstore/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "dictstore/record_format.h"
#include "platform/le_codec.h"

namespace tevo {

// Opens, creates and closes the table's data file and keeps the field definitions in parallel
// arrays (names, types, widths, decimals, slot offsets). OpenTable closes whatever is open, opens
// the data file, then ReadHeader checks the prefix, the descriptors and the record length before
// ResetPosition sizes the record buffer; when the header is refused, the definitions and count are
// cleared so the object describes no table. CreateTable runs the virtual DefineFields, checks the
// definitions, derives the header length, record length and slot offsets, and writes a fresh
// header with a zero count. Close writes a changed count back before closing the index and then
// the data file.
CDBF::CDBF() { indexFile_.SetScrambleMode(kScramblePlain); }

CDBF::~CDBF() { Close(); }

void CDBF::SetExtensions(const std::string& dataExtension, const std::string& indexExtension) {
  dataExtension_ = dataExtension;
  indexExtension_ = indexExtension;
}

// For directory "data", name "words" and extension "dbf" the result is "data/words.dbf"; a name
// such as "a.b" gets no extension, and an extension already starting with '.' gets no second dot.
std::string CDBF::MakePath(const std::string& name, const std::string& extension) const {
  std::string path = directory_;
  if (!path.empty() && path.back() != '/') path += "/";
  path += name;
  if (name.find('.') == std::string::npos) {
    if (extension.empty() || extension[0] != '.') path += ".";
    path += extension;
  }
  return path;
}

std::string CDBF::DataFilePath(const std::string& name) const { return MakePath(name, dataExtension_); }
std::string CDBF::IndexFilePath(const std::string& name) const { return MakePath(name, indexExtension_); }

unsigned CDBF::OpenFlags() const {
  return modeReadWrite | typeBinary | (shareExclusive_ ? shareExclusive : shareDenyNone);
}

// False when no name is remembered, as after OpenTable(nullptr).
bool CDBF::GetTableName(std::string& out) const {
  out = tableName_;
  return !out.empty();
}

// The four arrays grow together and fieldCount_ follows the widths; slotOffsets_ is not touched
// here, so ComputeSlotOffsets must run before fields are read.
void CDBF::AddField(const std::string& name, char type, int width, int decimals) {
  fieldNames_.push_back(name);
  fieldTypes_.push_back(type);
  fieldWidths_.push_back(width);
  fieldDecimals_.push_back(decimals);
  fieldCount_ = static_cast<int>(fieldWidths_.size());
}

void CDBF::DefineFields() { AddField("INT", 'N', 10, 0); }

// Byte 0 of every record is its deletion flag.
void CDBF::OnRecordRead(const unsigned char* record) { currentDeleted_ = record[0] == dbf::kDeletedFlag; }

int CDBF::GetFieldWidth(int field) const { return ValidField(field) ? fieldWidths_[field] : 0; }
char CDBF::GetFieldType(int field) const { return ValidField(field) ? fieldTypes_[field] : '\0'; }
std::string CDBF::GetFieldName(int field) const { return ValidField(field) ? fieldNames_[field] : ""; }
int CDBF::GetFieldOffset(int field) const { return ValidField(field) ? slotOffsets_[field] : 0; }

void CDBF::ClearFieldDefinitions() {
  fieldNames_.clear();
  fieldTypes_.clear();
  fieldWidths_.clear();
  fieldDecimals_.clear();
  slotOffsets_.clear();
  fieldCount_ = 0;
}

// Offsets start at 1, past the deletion flag: widths 10, 4, 6 give offsets 1, 11, 15.
void CDBF::ComputeSlotOffsets() {
  slotOffsets_.assign(fieldWidths_.size(), 1);
  for (size_t i = 1; i < fieldWidths_.size(); ++i) slotOffsets_[i] = slotOffsets_[i - 1] + fieldWidths_[i - 1];
}

void CDBF::ResetPosition() {
  // Needs recordLength_ already set, since the buffer holds one whole record.
  recordBuffer_.assign(static_cast<size_t>(recordLength_), 0);
  currentRecord_ = 0;
  logicalPosition_ = 0;
  lastField_ = 0;
  endOfTable_ = false;
  headerDirty_ = false;
  currentDeleted_ = false;
}

// Only the 32-bit count is rewritten; headerDirty_ stays set when the seek or write fails, so a
// later call tries again.
bool CDBF::FlushHeader() {
  if (!headerDirty_ || !IsOpen()) return true;
  unsigned char bytes[4];
  EncodeFixed32(bytes, static_cast<uint32_t>(recordCount_));
  if (Seek(dbf::kCountOffset, begin) != dbf::kCountOffset || Write(bytes, sizeof bytes) != sizeof bytes)
    return false;
  headerDirty_ = false;
  return true;
}

// Leaves the table closed with failure_ marked damaged for its data file path, so IsDamaged
// reports true.
void CDBF::CloseAsDamaged() {
  const std::string path = DataFilePath(tableName_);
  Close();
  failure_ = FileStatus::Damaged(path);
}

void CDBF::Close() {
  // The result is ignored and headerDirty_ is cleared anyway, so a count that could not be written
  // is not retried after closing.
  FlushHeader();
  headerDirty_ = false;
  CloseIndex();
  CEncrypticFile::Close();
  endOfTable_ = true;
}

bool CDBF::OpenTable(const char* name) {
  Close();
  tableName_ = name ? name : "";
  // Both flags are reset first so they describe only this open.
  failure_ = FileStatus::Ok();
  indexDamaged_ = false;
  if (name == nullptr) return true;
  if (!Open(DataFilePath(tableName_), OpenFlags())) {
    failure_ = Status();
    return false;
  }
  if (!ReadHeader()) {
    failure_ = FileStatus::Damaged(DataFilePath(tableName_));
    // The data file is closed directly rather than through Close, so nothing is flushed into a
    // file whose header was refused.
    CEncrypticFile::Close();
    ClearFieldDefinitions();
    recordCount_ = 0;
    return false;
  }
  ResetPosition();
  return true;
}

// Reads and checks the header. Everything that does not describe a table
// this class can read safely is refused; a count larger than the file
// holds is cut to the records present.
bool CDBF::ReadHeader() {
  ClearFieldDefinitions();
  recordCount_ = 0;
  int64_t length = GetLength();
  unsigned char prefix[dbf::kPrefixSize];
  if (length < dbf::kPrefixSize || Seek(0, begin) != 0 || Read(prefix, sizeof prefix) != sizeof prefix)
    return false;
  if (prefix[0] != dbf::kVersion && prefix[0] != dbf::kVersionWithMemo) return false;
  int32_t count = static_cast<int32_t>(DecodeFixed32(prefix + dbf::kCountOffset));
  // Both lengths are taken as signed 16-bit, so a stored value above 32767 turns negative and
  // fails the checks below.
  int header = static_cast<int16_t>(DecodeFixed16(prefix + dbf::kHeaderLengthOffset));
  int record = static_cast<int16_t>(DecodeFixed16(prefix + dbf::kRecordLengthOffset));
  int fields = (header - dbf::kHeaderOverhead) / dbf::kDescriptorSize;
  // A negative count is never written: taking it as an empty table would
  // let the next append overwrite the first record.
  if (count < 0) return false;
  // The header length must be exactly that of a whole number of descriptors; a record needs the
  // flag byte plus at least one data byte.
  if (fields < 1 || header != dbf::HeaderLengthFor(fields) || record < 2 || length < header) return false;

  std::vector<unsigned char> descriptors(static_cast<size_t>(fields) * dbf::kDescriptorSize);
  if (Read(descriptors.data(), descriptors.size()) != descriptors.size() || !ReadDescriptors(descriptors)) {
    ClearFieldDefinitions();
    return false;
  }
  int widthSum = 0;
  for (int width : fieldWidths_) widthSum += width;
  // The stored record length must equal the flag byte plus every width: widths 10 and 20 require
  // 31.
  if (record != 1 + widthSum) {
    ClearFieldDefinitions();
    return false;
  }
  headerLength_ = header;
  recordLength_ = record;
  ComputeSlotOffsets();
  // Fewer records than the count says (a file cut short) is damage: the
  // table would silently lose its tail. More (an append whose count was
  // never written) is not: the count holds.
  const int64_t present = (length - header) / record;
  if (count < 0 || count > present) {
    ClearFieldDefinitions();
    return false;
  }
  recordCount_ = count;
  return true;
}

bool CDBF::ReadDescriptors(const std::vector<unsigned char>& descriptors) {
  for (size_t at = 0; at < descriptors.size(); at += dbf::kDescriptorSize) {
    const unsigned char* d = descriptors.data() + at;
    // One byte larger and zero-filled, so a name that fills every descriptor name byte still ends
    // in a zero.
    char name[dbf::kDescriptorNameSize + 1] = {};
    std::memcpy(name, d, dbf::kDescriptorNameSize);
    int width = d[dbf::kDescriptorWidthOffset];
    // A zero width is refused; the width is a single byte, so it never exceeds 255.
    if (width == 0) return false;
    AddField(name, static_cast<char>(d[dbf::kDescriptorTypeOffset]), width, d[dbf::kDescriptorDecimalsOffset]);
  }
  return true;
}

bool CDBF::FieldDefinitionsUsable() const {
  if (fieldCount_ < 1 || fieldCount_ > dbf::kMaxFields) return false;
  // Starts at 1 for the deletion flag: three fields of width 255 sum to 766.
  int sum = 1;
  for (int width : fieldWidths_) {
    if (width < 1 || width > dbf::kMaxFieldWidth) return false;
    sum += width;
  }
  return sum <= dbf::kMaxHeaderOrRecordLength;
}

bool CDBF::CreateTable(const std::string& name) {
  Close();
  tableName_ = name;
  ClearFieldDefinitions();
  recordCount_ = 0;
  // DefineFields starts from an empty definition list and a zero count.
  DefineFields();
  failure_ = FileStatus::Ok();
  if (!FieldDefinitionsUsable()) {
    failure_ = FileStatus::Failed(DataFilePath(name), EINVAL);
    return false;
  }
  headerLength_ = dbf::HeaderLengthFor(fieldCount_);
  // One byte for the deletion flag, then every width is added.
  recordLength_ = 1;
  for (int width : fieldWidths_) recordLength_ += width;
  ComputeSlotOffsets();
  if (!Open(DataFilePath(name), OpenFlags() | modeCreate)) {
    failure_ = Status();
    return false;
  }
  // On a failed write the data file is closed without flushing a header.
  if (!WriteNewHeader()) {
    failure_ = Status();
    CEncrypticFile::Close();
    return false;
  }
  ResetPosition();
  return true;
}

// The header image covers offsets 0 .. H + 1. Bytes that hold no value are
// filler: zero for a plain file, time-seeded noise for a scrambled one.
bool CDBF::WriteNewHeader() {
  // The image runs kFillerPastHeader bytes past the header length, every byte prefilled before the
  // values are placed.
  std::vector<unsigned char> header(static_cast<size_t>(headerLength_ + dbf::kFillerPastHeader), 0);
  if (GetScrambleMode() != kScramblePlain) {
    std::minstd_rand noise(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    // Fills every byte from a generator seeded with the current time, taking the bits above the
    // lowest seven of each draw.
    for (unsigned char& byte : header) byte = static_cast<unsigned char>(noise() >> 7);
  }
  header[0] = dbf::kVersion;
  EncodeFixed32(&header[dbf::kCountOffset], 0);
  EncodeFixed16(&header[dbf::kHeaderLengthOffset], static_cast<uint16_t>(headerLength_));
  EncodeFixed16(&header[dbf::kRecordLengthOffset], static_cast<uint16_t>(recordLength_));
  for (int i = 0; i < fieldCount_; ++i) {
    unsigned char* d = &header[static_cast<size_t>(dbf::kPrefixSize + dbf::kDescriptorSize * i)];
    const std::string& fieldName = fieldNames_[i];
    for (int k = 0; k < dbf::kDescriptorNameSize; ++k)
      d[k] = k < static_cast<int>(fieldName.size()) ? static_cast<unsigned char>(fieldName[k]) : 0;
    d[dbf::kDescriptorTypeOffset] = static_cast<unsigned char>(fieldTypes_[i]);
    // Stored as one byte; FieldDefinitionsUsable has kept every width within 1..kMaxFieldWidth.
    d[dbf::kDescriptorWidthOffset] = static_cast<unsigned char>(fieldWidths_[i]);
    d[dbf::kDescriptorDecimalsOffset] = static_cast<unsigned char>(fieldDecimals_[i]);
  }
  return Seek(0, begin) == 0 && Write(header.data(), header.size()) == header.size();
}

}  // namespace tevo
