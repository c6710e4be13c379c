// CDoubleArray and CFloatArray: arrays of floating-point values kept in a
// 32-bit word array, so that they are archived exactly as a word array.
//
// CDoubleArray ("CDoubleArray", schema 100) keeps each double in two
// consecutive words, the low-order word first: the words hold the value's
// 8-byte IEEE-754 little-endian image, and the word count is always twice
// the value count. A value is assembled through one scratch double.
// CFloatArray ("CFloatArray", schema 100) keeps one float per word.
//
// Out-of-range indexes read as 0 and are ignored by the setters. Reading a
// CDoubleArray whose stored word count is odd fails: half a value cannot
// be read.
#pragma once

#include "platform/framework_word_array.h"

namespace tevo {

class CDoubleArray : public CDWordArray {
 public:
  int GetSize() const { return GetWordCount() / 2; }
  double GetAt(int index) const;
  void SetAt(int index, double value);
  int Add(double value);
  void RemoveAt(int index) { RemoveWords(2 * index, 2); }
  void Copy(const CDoubleArray& other) { CopyWords(other); }

  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 private:
  mutable double scratch_ = 0.0;
};

class CFloatArray : public CDWordArray {
 public:
  int GetSize() const { return GetWordCount(); }
  float GetAt(int index) const;
  void SetAt(int index, float value);
  int Add(float value);
  void RemoveAt(int index) { RemoveWords(index, 1); }

  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 private:
  mutable float scratch_ = 0.0f;
};

}  // namespace tevo
