/*
 * Registers CDWordArray and implements its bounds-checked word access and its archived body. A
 * load reads into a separate vector sized from the count and swaps it in only when every word has
 * arrived, so a truncated archive leaves the existing words untouched.
 */
#include "platform/framework_word_array.h"

#include <new>

#include "platform/object_archive.h"

namespace tevo {
namespace {

CObject* CreateWordArray() { return new (std::nothrow) CDWordArray; }
const CRuntimeClass kWordArrayClass = {"CDWordArray", 0, CreateWordArray, &CObject::RuntimeClass()};

}  // namespace

const CRuntimeClass& CDWordArray::RuntimeClass() { return kWordArrayClass; }

uint32_t CDWordArray::GetWordAt(int index) const {
  if (index < 0 || index >= GetWordCount()) return 0;
  return words_[index];
}

void CDWordArray::SetWordAt(int index, uint32_t word) {
  if (index >= 0 && index < GetWordCount()) words_[index] = word;
}

void CDWordArray::RemoveWords(int index, int count) {
  if (index < 0 || count <= 0 || index >= GetWordCount()) return;
  const int end = count > GetWordCount() - index ? GetWordCount() : index + count;
  words_.erase(words_.begin() + index, words_.begin() + end);
}

bool CDWordArray::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteCount(static_cast<uint32_t>(words_.size()));
    for (uint32_t word : words_) archive.WriteDWord(word);
    return true;
  }
  uint32_t count = 0;
  // Each word takes four bytes, so ReadCount refuses a count that needs more bytes than remain,
  // which bounds the vector allocated next by the archive's size.
  if (!archive.ReadCount(count, 4)) return false;
  std::vector<uint32_t> words(count);
  for (uint32_t& word : words) {
    if (!archive.ReadDWord(word)) return false;
  }
  words_.swap(words);
  return true;
}

}  // namespace tevo
