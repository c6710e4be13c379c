// CMetroArrayEnhance: the converter's list of unit categories. The
// application owns one for the whole run; the converter window and the
// maintenance dialogs work on it.
//
// The list owns its categories and deletes them when they are removed and
// when it is destroyed. A new list holds the three built-in categories
// (length, area, volume). `structureModified` is set when categories are
// appended, removed or renamed; IsModified also reports changed categories.
// Building, reading and writing leave the list unmodified.
//
// Archived as "CMetroArrayEnhance", schema 100: the 64-byte signature
// block, WORD N, then the N categories as objects. Reading a wrong
// signature shows the measures error message and keeps the built-in
// categories; reading a damaged list after a good signature fails and also
// keeps them (the caller reports it, see measures_file.h).
#pragma once

#include <memory>

#include "platform/framework_object_array.h"
#include "units/metro_class_enhance.h"

namespace tevo {

class CMetroArrayEnhance : public CObArray {
 public:
  static constexpr int kMaxCategories = 0xFFFF;

  CMetroArrayEnhance();

  int GetCategoryCount() const { return GetSize(); }
  // Null for an index that is not a category.
  CMetroClassEnhance* GetAt(int index) const;

  // Takes ownership; returns the new index, or -1 (nothing added) for a
  // null category or a full list.
  int AppendCategory(std::unique_ptr<CMetroClassEnhance> category);
  // Deletes n categories from index on, as far as they exist.
  void RemoveCategories(int index, int n);
  void RemoveAllCategories();

  bool IsModified() const;
  bool IsStructureModified() const { return structureModified_ != 0; }
  // Set by the rename dialog, which changes a category's name in place.
  void SetStructureModified() { structureModified_ = 1; }

  bool Serialize(CArchive& archive) override;
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }
  static const CRuntimeClass& RuntimeClass();

 protected:
  const CRuntimeClass& ElementClass() const override { return CMetroClassEnhance::RuntimeClass(); }

 private:
  void BuildDefaults();
  void Store(CArchive& archive);
  bool Load(CArchive& archive);

  uint32_t structureModified_ = 0;
};

}  // namespace tevo
