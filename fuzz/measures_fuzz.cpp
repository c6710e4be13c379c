// libFuzzer target: any bytes as a measures file. Reading must always give
// a usable category list (the file's or the built-in one); every category
// must convert without reaching past its arrays, and the list must write
// back into bytes that read again to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_file.h"
#include "units/measures_file.h"

namespace {

// Conversions per input are bounded: formulas may be slow to evaluate.
constexpr int kMaxCategories = 4;
constexpr int kMaxUnits = 4;

void ConvertEveryUnit(const tevo::CMetroClassEnhance& category) {
  const int units = category.GetUnitCount();
  for (int unit = -1; unit <= units && unit < kMaxUnits; ++unit) {
    tevo::CStringArray results;
    const bool converted = category.Convert(unit, "1.5", results);
    if (results.GetSize() > units || (converted && results.GetSize() != units)) std::abort();
    for (const std::string& line : results.items()) {
      if (line.size() > tevo::CMetroClassEnhance::kMaxResultBytes) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Through a real file, as the application reads it.
  if (!tevo::fuzz::WriteScratch("tevo.met", data, size)) return 0;
  std::unique_ptr<tevo::CMetroArrayEnhance> list;
  tevo::LoadMeasuresFile(tevo::fuzz::ScratchDirectory() + "/tevo.met", list);
  if (!list || list->GetCategoryCount() < 1 || list->IsModified()) std::abort();
  for (int i = 0; i < list->GetCategoryCount() && i < kMaxCategories; ++i) {
    const tevo::CMetroClassEnhance* category = list->GetAt(i);
    if (category == nullptr || category->GetUnitCount() < 1) std::abort();
    ConvertEveryUnit(*category);
  }
  const std::string written = tevo::MeasuresBytes(*list);
  if (tevo::MeasuresBytes(*tevo::ReadMeasures(written)) != written) std::abort();
  return 0;
}
