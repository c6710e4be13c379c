// The byte-level half of CArchive: integers, counts and strings.
#include "platform/object_archive.h"

#include <cstring>

#include "platform/le_codec.h"

namespace tevo {

// Slot 0 of loaded_ is a placeholder, so that object and class numbers, which start at 1, index
// the vector directly.
CArchive::CArchive() : mode_(store) { loaded_.push_back({nullptr, false}); }

CArchive::CArchive(std::string bytes) : mode_(load), buffer_(std::move(bytes)) {
  loaded_.push_back({nullptr, false});
}

bool CArchive::Fail() {
  ok_ = false;
  return false;
}

void CArchive::WriteByte(uint8_t value) { buffer_.push_back(static_cast<char>(value)); }

void CArchive::WriteWord(uint16_t value) {
  unsigned char bytes[2];
  EncodeFixed16(bytes, value);
  WriteBytes(bytes, sizeof bytes);
}

void CArchive::WriteDWord(uint32_t value) {
  unsigned char bytes[4];
  EncodeFixed32(bytes, value);
  WriteBytes(bytes, sizeof bytes);
}

void CArchive::WriteBytes(const void* data, size_t size) { buffer_.append(static_cast<const char*>(data), size); }

void CArchive::WriteCount(uint32_t count) {
  // A count of 0xFFFF or more takes the escape word 0xFFFF and then the full DWORD; for example,
  // 70000 is written as FF FF 70 11 01 00.
  if (count < 0xFFFF) {
    WriteWord(static_cast<uint16_t>(count));
  } else {
    WriteWord(0xFFFF);
    WriteDWord(count);
  }
}

void CArchive::WriteString(const std::string& text) {
  const size_t size = text.size();
  // A 10-byte string gets the single byte 0x0A and a 300-byte string gets 0xFF then WORD 300.
  // Lengths of 0xFFFE and beyond get 0xFF, WORD 0xFFFF and a DWORD, since WORD 0xFFFE is reserved
  // as the wide-string marker.
  if (size < 0xFF) {
    WriteByte(static_cast<uint8_t>(size));
  } else if (size < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(static_cast<uint16_t>(size));
  } else {
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteDWord(static_cast<uint32_t>(size));
  }
  WriteBytes(text.data(), size);
}

bool CArchive::ReadBytes(void* data, size_t size) {
  // The test compares size with the bytes remaining rather than adding size to position_, so a
  // huge size cannot overflow. A storing archive or an already failed one refuses every read.
  if (!ok_ || mode_ != load || size > buffer_.size() - position_) return Fail();
  if (size > 0) std::memcpy(data, buffer_.data() + position_, size);
  position_ += size;
  return true;
}

bool CArchive::ReadBytes(std::string& out, size_t size) {
  if (!ok_ || mode_ != load || size > buffer_.size() - position_) return Fail();
  out.assign(buffer_, position_, size);
  position_ += size;
  return true;
}

bool CArchive::ReadByte(uint8_t& value) { return ReadBytes(&value, 1); }

bool CArchive::ReadWord(uint16_t& value) {
  unsigned char bytes[2];
  if (!ReadBytes(bytes, sizeof bytes)) return false;
  value = DecodeFixed16(bytes);
  return true;
}

bool CArchive::ReadDWord(uint32_t& value) {
  unsigned char bytes[4];
  if (!ReadBytes(bytes, sizeof bytes)) return false;
  value = DecodeFixed32(bytes);
  return true;
}

bool CArchive::ReadCount(uint32_t& count, size_t minItemBytes) {
  uint16_t word = 0;
  if (!ReadWord(word)) return false;
  count = word;
  if (word == 0xFFFF && !ReadDWord(count)) return false;
  // The product is taken in 64 bits, so a count near 2^32 times the item size cannot wrap; for
  // example, 1000 items of 4 bytes need at least 4000 bytes left.
  if (static_cast<uint64_t>(count) * minItemBytes > BytesRemaining()) return Fail();
  return true;
}

bool CArchive::ReadString(std::string& text) {
  uint8_t byte_length = 0;
  if (!ReadByte(byte_length)) return false;
  uint32_t length = byte_length;
  if (byte_length == 0xFF) {
    uint16_t word_length = 0;
    if (!ReadWord(word_length)) return false;
    // 0xFFFE announces a string of 16-bit characters, which this system
    // never writes.
    if (word_length == 0xFFFE) return Fail();
    length = word_length;
    if (word_length == 0xFFFF && !ReadDWord(length)) return false;
  }
  return ReadBytes(text, length);
}

}  // namespace tevo
