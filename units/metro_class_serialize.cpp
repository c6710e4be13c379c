// CMetroClassEnhance in the object archive: writing a category, and reading
// one with its arrays checked against unitCount.
#include "units/metro_class_enhance.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/object_archive.h"

namespace tevo {
namespace {

// Reads one array object of class T and copies it into `into`. A missing
// object (the no-object tag) counts as damage: a category has every array.
template <class T>
bool ReadArray(CArchive& archive, T& into) {
  std::unique_ptr<T> read;
  if (!archive.ReadObjectAs(read)) return false;
  if (!read) return archive.Fail();
  into.Copy(*read);
  return true;
}

}  // namespace

bool CMetroClassEnhance::Serialize(CArchive& archive) {
  bool ok = true;
  if (archive.IsStoring()) {
    Store(archive);
  } else {
    ok = Load(archive);
  }
  modified_ = 0;
  return ok;
}

void CMetroClassEnhance::Store(CArchive& archive) const {
  archive.WriteWord(unitCount_);
  char field[kNameFieldBytes] = {};
  std::memcpy(field, categoryName_.data(), std::min(categoryName_.size(), kMaxNameBytes));
  archive.WriteBytes(field, sizeof field);
  archive.WriteObject(&unitNames_);
  archive.WriteWord(nonLinear_);
  if (IsNonLinear()) {
    archive.WriteObject(&toMainFormulas_);
    archive.WriteObject(&fromMainFormulas_);
  } else {
    archive.WriteObject(&factors_);
  }
}

bool CMetroClassEnhance::Load(CArchive& archive) {
  char field[kNameFieldBytes];
  if (!archive.ReadWord(unitCount_) || !archive.ReadBytes(field, sizeof field)) return false;
  categoryName_.assign(field, strnlen(field, kMaxNameBytes));
  if (!ReadArray(archive, unitNames_) || !archive.ReadWord(nonLinear_)) return false;
  const bool arraysRead = IsNonLinear()
                              ? ReadArray(archive, toMainFormulas_) && ReadArray(archive, fromMainFormulas_)
                              : ReadArray(archive, factors_);
  if (!arraysRead) return false;
  // The stored unitCount is only trusted when every array agrees with it,
  // so that no later conversion can reach past an array.
  return IsConsistent() || archive.Fail();
}

bool CMetroClassEnhance::IsConsistent() const {
  const int count = unitCount_;
  if (count < 1 || unitNames_.GetSize() != count) return false;
  if (IsNonLinear()) {
    return factors_.GetSize() == 0 && toMainFormulas_.GetSize() == count && fromMainFormulas_.GetSize() == count;
  }
  return factors_.GetSize() == count && toMainFormulas_.IsEmpty() && fromMainFormulas_.IsEmpty();
}

}  // namespace tevo
