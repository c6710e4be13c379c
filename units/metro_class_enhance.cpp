// CMetroClassEnhance: construction and the unit operations.
#include "units/metro_class_enhance.h"

#include <new>

#include "platform/gbk_walk.h"

namespace tevo {
namespace {

// The factory for the category's class record. nothrow makes a failed allocation return null
// instead of throwing.
CObject* CreateCategory() { return new (std::nothrow) CMetroClassEnhance; }

const CRuntimeClass kCategoryClass = {"CMetroClassEnhance", 100, CreateCategory, &CObject::RuntimeClass()};

}  // namespace

const CRuntimeClass& CMetroClassEnhance::RuntimeClass() { return kCategoryClass; }

// The name is cut to 255 bytes at a character boundary. The new category has no units and is not
// modified.
CMetroClassEnhance::CMetroClassEnhance(const std::string& name, bool nonLinear)
    : categoryName_(GbkPrefix(name, kMaxNameBytes)), nonLinear_(nonLinear ? 1 : 0) {}

CMetroClassEnhance::CMetroClassEnhance(const std::string& name, int unitCount, const DefaultUnit* units)
    : CMetroClassEnhance(name) {
  // The main unit's factor is forced to 1.0, whatever the table gives.
  for (int i = 0; i < unitCount; ++i) AddLinearUnit(units[i].name, i == 0 ? 1.0 : units[i].factor);
  // AddLinearUnit marked the category modified, but a built-in category is not a change.
  modified_ = 0;
}

void CMetroClassEnhance::SetName(const std::string& name) {
  categoryName_ = GbkPrefix(name, kMaxNameBytes);
  modified_ = 1;
}

bool CMetroClassEnhance::GetFormulas(int index, std::string& toMain, std::string& fromMain) const {
  // A linear category has no formula arrays, so it returns false for every index.
  if (!IsUnit(index) || !IsNonLinear()) return false;
  toMain = toMainFormulas_.GetAt(index);
  fromMain = fromMainFormulas_.GetAt(index);
  return true;
}

bool CMetroClassEnhance::AddLinearUnit(const std::string& name, double factor) {
  if (IsNonLinear() || !CanAddUnit()) return false;
  // The name and the factor are appended together, so both arrays keep unitCount_ entries.
  unitNames_.Add(name);
  factors_.Add(factor);
  ++unitCount_;
  modified_ = 1;
  return true;
}

bool CMetroClassEnhance::AddNonLinearUnit(const std::string& name, const std::string& toMain,
                                          const std::string& fromMain) {
  if (!IsNonLinear() || !CanAddUnit()) return false;
  unitNames_.Add(name);
  toMainFormulas_.Add(toMain);
  fromMainFormulas_.Add(fromMain);
  ++unitCount_;
  modified_ = 1;
  return true;
}

bool CMetroClassEnhance::SetLinearUnit(int index, const std::string& name, double factor) {
  if (IsNonLinear() || !IsUnit(index)) return false;
  unitNames_.SetAt(index, name);
  // Keeps unit 0 as the main unit with factor 1.0.
  factors_.SetAt(index, index == 0 ? 1.0 : factor);
  modified_ = 1;
  return true;
}

bool CMetroClassEnhance::SetNonLinearUnit(int index, const std::string& name, const std::string& toMain,
                                          const std::string& fromMain) {
  if (!IsNonLinear() || !IsUnit(index)) return false;
  unitNames_.SetAt(index, name);
  toMainFormulas_.SetAt(index, toMain);
  fromMainFormulas_.SetAt(index, fromMain);
  modified_ = 1;
  return true;
}

bool CMetroClassEnhance::RenameUnit(int index, const std::string& name) {
  // Works on either kind of category, since only the name array is touched.
  if (!IsUnit(index)) return false;
  unitNames_.SetAt(index, name);
  modified_ = 1;
  return true;
}

bool CMetroClassEnhance::DeleteUnit(int index) {
  // Index 0 is refused so every category keeps its main unit. Removal shifts each later unit down
  // one index.
  if (index <= 0 || index >= unitCount_) return false;
  unitNames_.RemoveAt(index);
  // Only the arrays of the category's own kind hold entries to remove.
  if (IsNonLinear()) {
    toMainFormulas_.RemoveAt(index);
    fromMainFormulas_.RemoveAt(index);
  } else {
    factors_.RemoveAt(index);
  }
  --unitCount_;
  modified_ = 1;
  return true;
}

}  // namespace tevo
