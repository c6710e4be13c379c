#include "platform/framework_string_array.h"

#include <new>

#include "platform/object_archive.h"

namespace tevo {
namespace {

CObject* CreateStringArray() { return new (std::nothrow) CStringArray; }
const CRuntimeClass kStringArrayClass = {"CStringArray", 0, CreateStringArray, &CObject::RuntimeClass()};
const std::string kEmpty;

}  // namespace

const CRuntimeClass& CStringArray::RuntimeClass() { return kStringArrayClass; }

const std::string& CStringArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return kEmpty;
  return items_[index];
}

void CStringArray::SetAt(int index, const std::string& text) {
  if (index >= 0 && index < GetSize()) items_[index] = text;
}

int CStringArray::Add(const std::string& text) {
  items_.push_back(text);
  return GetSize() - 1;
}

void CStringArray::RemoveAt(int index) {
  if (index >= 0 && index < GetSize()) items_.erase(items_.begin() + index);
}

bool CStringArray::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteCount(static_cast<uint32_t>(items_.size()));
    for (const std::string& item : items_) archive.WriteString(item);
    return true;
  }
  uint32_t count = 0;
  if (!archive.ReadCount(count, 1)) return false;  // each string takes >= 1 byte
  // Grown as strings arrive: an empty string takes one byte in the archive
  // but far more in memory, so nothing is allocated ahead from the count.
  std::vector<std::string> items;
  for (uint32_t i = 0; i < count; ++i) {
    std::string item;
    if (!archive.ReadString(item)) return false;
    items.push_back(std::move(item));
  }
  items_.swap(items);
  return true;
}

}  // namespace tevo
