// libFuzzer target: any bytes as a unit table (the source of the delivered
// measures file). Reading either refuses the table with a reason or gives a
// list whose every category has units with usable factors or formulas, and
// which writes into a measures file that reads back to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/message_host.h"
#include "units/measures_file.h"
#include "units/unit_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tevo::RecordingMessageHost quiet;  // the formula check's messages
  std::unique_ptr<tevo::CMetroArrayEnhance> list;
  std::string error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!tevo::ReadUnitTable(text, list, error)) {
    if (list != nullptr || error.empty()) std::abort();
    return 0;
  }
  if (!list || list->GetCategoryCount() < 1) std::abort();
  for (int i = 0; i < list->GetCategoryCount(); ++i) {
    const tevo::CMetroClassEnhance& category = *list->GetAt(i);
    if (category.GetUnitCount() < 1) std::abort();
    for (int unit = 0; !category.IsNonLinear() && unit < category.GetUnitCount(); ++unit) {
      const double factor = category.GetFactor(unit);
      if (!std::isfinite(factor) || factor <= 0) std::abort();
    }
  }
  const std::string written = tevo::MeasuresBytes(*list);
  if (tevo::MeasuresBytes(*tevo::ReadMeasures(written)) != written) std::abort();
  return 0;
}
