/*
 * Merges one category list into another by name. AppendMissingCategories first collects the names
 * already in `into`, then appends a copy made by CopyCategory of each category of `from` whose
 * name is new. It stops at the first append that fails.
 */
#include "units/category_merge.h"

#include <memory>
#include <set>

namespace tevo {
namespace {

// Rebuilds each unit by its kind: a unit that yields formulas is added as non-linear, any other by
// its factor.
std::unique_ptr<CMetroClassEnhance> CopyCategory(const CMetroClassEnhance& source) {
  auto copy = std::make_unique<CMetroClassEnhance>(source.GetName(), source.IsNonLinear());
  for (int unit = 0; unit < source.GetUnitCount(); ++unit) {
    std::string toMain, fromMain;
    if (source.GetFormulas(unit, toMain, fromMain)) {
      copy->AddNonLinearUnit(source.GetUnitName(unit), toMain, fromMain);
    } else {
      copy->AddLinearUnit(source.GetUnitName(unit), source.GetFactor(unit));
    }
  }
  return copy;
}

}  // namespace

std::vector<std::string> AppendMissingCategories(CMetroArrayEnhance& into, const CMetroArrayEnhance& from) {
  std::set<std::string> present;
  for (int i = 0; i < into.GetCategoryCount(); ++i) present.insert(into.GetAt(i)->GetName());
  std::vector<std::string> added;
  for (int i = 0; i < from.GetCategoryCount(); ++i) {
    const CMetroClassEnhance& category = *from.GetAt(i);
    // Because the name also goes into `present`, a name that appears twice in `from` is copied
    // only once.
    if (!present.insert(category.GetName()).second) continue;
    if (into.AppendCategory(CopyCategory(category)) < 0) break;  // the list is full
    added.push_back(category.GetName());
  }
  return added;
}

}  // namespace tevo
