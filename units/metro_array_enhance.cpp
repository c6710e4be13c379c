// CMetroArrayEnhance: the category list, its built-in contents and its
// archived form with the signature block.
#include "units/metro_array_enhance.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/message_host.h"
#include "platform/object_archive.h"
#include "units/default_categories.h"
#include "units/measures_format.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

// The factory that the list's class record points to. nothrow makes a failed allocation return
// null instead of throwing.
CObject* CreateList() { return new (std::nothrow) CMetroArrayEnhance; }

// Schema 100 is what the file records for the list; CObArray is its base class.
const CRuntimeClass kListClass = {"CMetroArrayEnhance", 100, CreateList, &CObArray::RuntimeClass()};

}  // namespace

const CRuntimeClass& CMetroArrayEnhance::RuntimeClass() { return kListClass; }

CMetroArrayEnhance::CMetroArrayEnhance() { BuildDefaults(); }

void CMetroArrayEnhance::BuildDefaults() {
  RemoveAll();
  for (const DefaultCategory& category : kDefaultCategories) {
    AppendCategory(std::make_unique<CMetroClassEnhance>(category.name, category.unitCount, category.units));
  }
  // AppendCategory set the structure flag for each built-in category. Building is not a change, so
  // the flag is reset here.
  structureModified_ = 0;
}

// dynamic_cast gives null for an element that is not a CMetroClassEnhance.
CMetroClassEnhance* CMetroArrayEnhance::GetAt(int index) const {
  return dynamic_cast<CMetroClassEnhance*>(CObArray::GetAt(index));
}

int CMetroArrayEnhance::AppendCategory(std::unique_ptr<CMetroClassEnhance> category) {
  // The cap keeps the category count within the WORD that Store writes.
  if (!category || GetSize() >= kMaxCategories) return -1;
  const int index = Add(std::move(category));
  structureModified_ = 1;
  return index;
}

void CMetroArrayEnhance::RemoveCategories(int index, int n) {
  RemoveAt(index, n);
  structureModified_ = 1;
}

void CMetroArrayEnhance::RemoveAllCategories() {
  RemoveAll();
  structureModified_ = 1;
}

bool CMetroArrayEnhance::IsModified() const {
  if (structureModified_) return true;
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i) != nullptr && GetAt(i)->IsModified()) return true;
  }
  return false;
}

bool CMetroArrayEnhance::Serialize(CArchive& archive) {
  bool ok = true;
  if (archive.IsStoring()) {
    Store(archive);
  } else {
    ok = Load(archive);
  }
  // Cleared after writing and after reading, including a failed read. Per the header, the
  // categories clear their own flags in their Serialize.
  structureModified_ = 0;
  return ok;
}

void CMetroArrayEnhance::Store(CArchive& archive) {
  char block[kSignatureBlockBytes] = {};
  // sizeof includes the terminator, so the copied text ends in a zero, and the rest of the block
  // stays zero from the initializer.
  std::memcpy(block, kMeasuresSignature, sizeof kMeasuresSignature);
  archive.WriteBytes(block, sizeof block);
  archive.WriteWord(static_cast<uint16_t>(GetSize()));
  for (int i = 0; i < GetSize(); ++i) archive.WriteObject(GetAt(i));
}

// The categories are read aside and replace the current ones only when all
// of them were read whole: a damaged file leaves the list as it was.
bool CMetroArrayEnhance::Load(CArchive& archive) {
  char block[kSignatureBlockBytes];
  if (!archive.ReadBytes(block, sizeof block)) return false;
  // Forces a terminator so strcmp never runs past the block. A block with no zero byte compares as
  // its first 63 bytes.
  block[sizeof block - 1] = '\0';
  if (std::strcmp(block, kMeasuresSignature) != 0) {
    ShowMessage(kMeasuresReadErrorMessage);
    // A wrong signature is reported here and counts as a successful read, so the list stays as it
    // was.
    return true;
  }
  uint16_t count = 0;
  if (!archive.ReadWord(count)) return false;
  if (count == 0) return archive.Fail();  // the converter needs a category
  std::vector<std::unique_ptr<CMetroClassEnhance>> read;
  for (uint16_t i = 0; i < count; ++i) {
    std::unique_ptr<CMetroClassEnhance> category;
    if (!archive.ReadObjectAs(category)) return false;
    // A null object reference reads without error but is not a category, so it is treated as
    // damage.
    if (!category) return archive.Fail();
    read.push_back(std::move(category));
  }
  // The current categories are dropped only at this point. The appends set the structure flag,
  // which Serialize then clears.
  RemoveAllCategories();
  for (auto& category : read) AppendCategory(std::move(category));
  return true;
}

}  // namespace tevo
