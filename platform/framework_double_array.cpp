/*
 * Stores doubles and floats in a 32-bit word array, copied bit for bit with memcpy. A double takes
 * two words, low half first; a float takes one word. Indexes count values, so a double at index i
 * sits in words 2i and 2i+1. Serialize reuses the word array's archive form, and on loading it
 * refuses an odd word count. The runtime-class records give each type a creator for the archive
 * and name CDWordArray as its base.
 */
#include "platform/framework_double_array.h"

#include <cstring>
#include <new>

#include "platform/object_archive.h"

namespace tevo {
namespace {

// nothrow makes a failed allocation return null instead of throwing.
CObject* CreateDoubleArray() { return new (std::nothrow) CDoubleArray; }
CObject* CreateFloatArray() { return new (std::nothrow) CFloatArray; }
const CRuntimeClass kDoubleArrayClass = {"CDoubleArray", 100, CreateDoubleArray, &CDWordArray::RuntimeClass()};
const CRuntimeClass kFloatArrayClass = {"CFloatArray", 100, CreateFloatArray, &CDWordArray::RuntimeClass()};

void SplitDouble(double value, uint32_t& low, uint32_t& high) {
  uint64_t image = 0;
  // memcpy takes the bit image without breaking aliasing rules; 1.0 gives low 0 and high
  // 0x3FF00000.
  std::memcpy(&image, &value, sizeof image);
  low = static_cast<uint32_t>(image);
  high = static_cast<uint32_t>(image >> 32);
}

}  // namespace

const CRuntimeClass& CDoubleArray::RuntimeClass() { return kDoubleArrayClass; }
const CRuntimeClass& CFloatArray::RuntimeClass() { return kFloatArrayClass; }

double CDoubleArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return 0.0;
  // Index 1 joins words 3 (high) and 2 (low) back into one 64-bit image.
  const uint64_t image = (static_cast<uint64_t>(GetWordAt(2 * index + 1)) << 32) | GetWordAt(2 * index);
  std::memcpy(&scratch_, &image, sizeof scratch_);
  return scratch_;
}

void CDoubleArray::SetAt(int index, double value) {
  // An index outside the values is ignored; only Add grows the array.
  if (index < 0 || index >= GetSize()) return;
  uint32_t low = 0, high = 0;
  SplitDouble(value, low, high);
  SetWordAt(2 * index, low);
  SetWordAt(2 * index + 1, high);
}

int CDoubleArray::Add(double value) {
  uint32_t low = 0, high = 0;
  SplitDouble(value, low, high);
  AddWord(low);
  AddWord(high);
  // Returns the new value's index, so the third Add returns 2.
  return GetSize() - 1;
}

bool CDoubleArray::Serialize(CArchive& archive) {
  if (!CDWordArray::Serialize(archive)) return false;
  // The check comes after the base has loaded every word. An odd count leaves half a value, so the
  // array is emptied and the archive's failure result is returned.
  if (archive.IsLoading() && GetWordCount() % 2 != 0) {
    RemoveAll();
    return archive.Fail();
  }
  return true;
}

float CFloatArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return 0.0f;
  // One word per value, so the value index is the word index.
  const uint32_t word = GetWordAt(index);
  std::memcpy(&scratch_, &word, sizeof scratch_);
  return scratch_;
}

void CFloatArray::SetAt(int index, float value) {
  uint32_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  SetWordAt(index, word);
}

int CFloatArray::Add(float value) {
  uint32_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  AddWord(word);
  return GetSize() - 1;
}

}  // namespace tevo
