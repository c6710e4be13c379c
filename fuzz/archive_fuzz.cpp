// libFuzzer target: any bytes as an archived function table. Reading must
// fail cleanly or yield a table that writes back and evaluates safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/calculator.h"
#include "platform/object_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tevo::CCalculator calc;
  calc.showErrors = false;
  tevo::CArchive in(std::string(reinterpret_cast<const char*>(data), size));
  if (calc.Serialize(in)) {
    tevo::CArchive out;
    calc.Serialize(out);
    const tevo::FunctionTablePtr table = tevo::CurrentFunctionTable();
    for (int i = 0; i < table->GetSize() && i < 4; ++i) {
      double result = 0;
      calc.Calculate(table->GetDefinition(i)->name() + "(1,2)", result);
    }
  }
  return 0;
}
