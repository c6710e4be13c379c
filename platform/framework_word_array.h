// CDWordArray: the framework's array of 32-bit words, serialisable under the
// class name "CDWordArray" with schema 0. Its archived body is a count
// followed by every word, 4 bytes little-endian. CDoubleArray and
// CFloatArray build on it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object_archive_registry.h"

namespace tevo {

class CDWordArray : public CObject {
 public:
  int GetWordCount() const { return static_cast<int>(words_.size()); }
  // Out-of-range indexes read as 0 and are ignored by the setters.
  uint32_t GetWordAt(int index) const;
  void SetWordAt(int index, uint32_t word);
  void AddWord(uint32_t word) { words_.push_back(word); }
  // Removes `count` words from `index` on, as far as they exist.
  void RemoveWords(int index, int count);
  void RemoveAll() { words_.clear(); }
  void CopyWords(const CDWordArray& other) { words_ = other.words_; }

  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 private:
  std::vector<uint32_t> words_;
};

}  // namespace tevo
