// CObArray: an array of objects, serialisable under the class name
// "CObArray" with schema 0. Unlike the framework's pointer array it owns its
// elements: removing an element or destroying the array deletes them.
// Its archived body is a count followed by every element as an object.
//
// Derived arrays narrow what they hold by overriding ElementClass(): reading
// refuses any element of another class, and also the no-object tag, since
// the arrays of this system hold no empty slots.
#pragma once

#include <memory>
#include <vector>

#include "platform/object_archive_registry.h"

namespace tevo {

class CObArray : public CObject {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  // Null for an out-of-range index.
  CObject* GetAt(int index) const;
  // Takes ownership; a null object is not added (returns -1).
  int Add(std::unique_ptr<CObject> object);
  // Deletes `count` elements from `index` on, as far as they exist.
  void RemoveAt(int index, int count = 1);
  void RemoveAll() { items_.clear(); }

  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 protected:
  virtual const CRuntimeClass& ElementClass() const { return CObject::RuntimeClass(); }

 private:
  std::vector<std::unique_ptr<CObject>> items_;
};

}  // namespace tevo
