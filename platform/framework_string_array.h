// CStringArray: the framework's array of strings (GBK bytes), serialisable
// under the class name "CStringArray" with schema 0. Its archived body is a
// count followed by every string with its length prefix.
#pragma once

#include <string>
#include <vector>

#include "platform/object_archive_registry.h"

namespace tevo {

class CStringArray : public CObject {
 public:
  CStringArray() = default;
  CStringArray(std::initializer_list<std::string> items) : items_(items) {}

  int GetSize() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  // Out-of-range indexes read as an empty string and are ignored by the
  // setters, so no caller can reach outside the array.
  const std::string& GetAt(int index) const;
  void SetAt(int index, const std::string& text);
  int Add(const std::string& text);
  void RemoveAt(int index);
  void RemoveAll() { items_.clear(); }
  void Copy(const CStringArray& other) { items_ = other.items_; }
  const std::vector<std::string>& items() const { return items_; }

  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 private:
  std::vector<std::string> items_;
};

}  // namespace tevo
