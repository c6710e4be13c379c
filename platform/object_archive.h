// CArchive: the class-tagged object archive in which the measures file and
// the calculator's function table are stored, byte for byte as the
// framework it stands in for writes them.
//
// A storing archive appends to an owned byte buffer (bytes()); the caller
// writes the buffer to a file. A loading archive reads from a byte buffer it
// owns. Reading treats the bytes as hostile: every read is bounds-checked,
// and the first failure (truncation, unknown or unexpected class, wrong
// schema, bad tag, a count larger than the bytes left) marks the archive
// failed; later reads then fail at once. Nothing throws.
//
// Encoding (integers little-endian; WORD 16-bit, DWORD 32-bit):
//   count  : WORD n (n < 0xFFFF), else WORD 0xFFFF + DWORD n
//   string : BYTE n (n < 255), else 0xFF + WORD n (n < 0xFFFE),
//            else 0xFF + WORD 0xFFFF + DWORD n; then the bytes
//   object : class tag, then the body (the object's Serialize)
//   class tag: new-class record 0xFFFF, WORD schema, WORD length, name;
//            or 0x8000 + k for class number k (k < 0x7FFF), else
//            WORD 0x7FFF + DWORD 0x80000000 + k
//   WORD 0 : no object; a WORD below 0x7FFF without the 0x8000 bit (or
//            0x7FFF + DWORD) refers back to object number k.
// Classes and objects are numbered from one counter starting at 1: a new
// class record takes the next number, an object the next one right after
// its class tag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object_archive_registry.h"

namespace tevo {

class CArchive {
 public:
  enum Mode { store, load };

  // A storing archive with an empty buffer.
  CArchive();
  // A loading archive over a copy of these bytes.
  explicit CArchive(std::string bytes);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return mode_ == store; }
  bool IsLoading() const { return mode_ == load; }
  // False once a read failed or a writer refused its data.
  bool IsOk() const { return ok_; }
  // Marks the archive failed; returns false for convenience.
  bool Fail();
  // Storing: everything written so far. Loading: the bytes read from.
  const std::string& bytes() const { return buffer_; }
  size_t BytesRemaining() const { return ok_ ? buffer_.size() - position_ : 0; }
  bool AtEnd() const { return BytesRemaining() == 0; }

  void WriteByte(uint8_t value);
  void WriteWord(uint16_t value);
  void WriteDWord(uint32_t value);
  void WriteBytes(const void* data, size_t size);
  void WriteCount(uint32_t count);
  void WriteString(const std::string& text);

  bool ReadByte(uint8_t& value);
  bool ReadWord(uint16_t& value);
  bool ReadDWord(uint32_t& value);
  bool ReadBytes(void* data, size_t size);
  bool ReadBytes(std::string& out, size_t size);
  // Fails when count * minItemBytes exceeds the bytes left, so that a
  // damaged count never makes the caller allocate or loop for nothing.
  bool ReadCount(uint32_t& count, size_t minItemBytes);
  bool ReadString(std::string& text);

  // Writes a class tag and the object's body; null writes the no-object tag.
  void WriteObject(const CObject* object);
  // Reads one object whose class must be `expected` or derived from it, and
  // hands it over. The no-object tag gives true with a null object. A
  // reference back to an object already read is decoded and checked, then
  // refused: every object of this system has one owner, and a second one
  // would free it twice.
  bool ReadObject(const CRuntimeClass& expected, std::unique_ptr<CObject>& object);

  // Reads an object of class T (or derived); null only for the no-object tag.
  template <class T>
  bool ReadObjectAs(std::unique_ptr<T>& object) {
    std::unique_ptr<CObject> read;
    if (!ReadObject(T::RuntimeClass(), read)) return false;
    object.reset(static_cast<T*>(read.release()));
    return true;
  }

  // Objects nested deeper than this inside one another are refused.
  static constexpr int kMaxObjectNesting = 64;

 private:
  struct LoadedEntry {
    const CRuntimeClass* cls;
    bool isClass;
  };
  void WriteClassTag(const CRuntimeClass& cls);
  bool ReadClassTag(const CRuntimeClass*& cls);
  bool ReadNewClassRecord(const CRuntimeClass*& cls);

  Mode mode_;
  bool ok_ = true;
  std::string buffer_;
  size_t position_ = 0;
  uint32_t next_number_ = 1;
  int nesting_ = 0;
  std::map<const CRuntimeClass*, uint32_t> stored_classes_;
  std::vector<LoadedEntry> loaded_;  // index = number; entry 0 unused
};

}  // namespace tevo
