/*
 * Gives CObArray its registered class record and its owning element operations. Serialize writes a
 * count and then each element through the archive's object writer. On load it builds a fresh
 * vector and swaps it in only after every element has been read, so a failed read leaves the
 * current elements as they were.
 */
#include "platform/framework_object_array.h"

#include <new>

#include "platform/object_archive.h"

namespace tevo {
namespace {

CObject* CreateObjectArray() { return new (std::nothrow) CObArray; }
const CRuntimeClass kObjectArrayClass = {"CObArray", 0, CreateObjectArray, &CObject::RuntimeClass()};

}  // namespace

const CRuntimeClass& CObArray::RuntimeClass() { return kObjectArrayClass; }

CObject* CObArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return items_[index].get();
}

int CObArray::Add(std::unique_ptr<CObject> object) {
  if (!object) return -1;
  items_.push_back(std::move(object));
  return GetSize() - 1;
}

void CObArray::RemoveAt(int index, int count) {
  if (index < 0 || count <= 0 || index >= GetSize()) return;
  // The range is clamped to the end: with 5 elements, RemoveAt(3, 10) gives end 5 and erases
  // elements 3 and 4.
  const int end = count > GetSize() - index ? GetSize() : index + count;
  items_.erase(items_.begin() + index, items_.begin() + end);
}

bool CObArray::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteCount(static_cast<uint32_t>(items_.size()));
    for (const auto& item : items_) archive.WriteObject(item.get());
    return true;
  }
  uint32_t count = 0;
  if (!archive.ReadCount(count, 2)) return false;  // each element has a 2-byte tag
  std::vector<std::unique_ptr<CObject>> items;
  items.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<CObject> item;
    if (!archive.ReadObject(ElementClass(), item)) return false;
    if (!item) return archive.Fail();
    items.push_back(std::move(item));
  }
  items_.swap(items);
  return true;
}

}  // namespace tevo
