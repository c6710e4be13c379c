// Writing the function table into an object archive and reading it back.
#include "calc/calculator.h"
#include "platform/object_archive.h"

namespace tevo {

bool CCalculator::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    if (FunctionTablePtr current = CurrentFunctionTable()) table_ = std::move(current);
    archive.WriteObject(table_.get());
    return archive.IsOk();
  }
  std::unique_ptr<CFDArray> read;
  if (!archive.ReadObjectAs(read)) return false;
  if (!read) return archive.Fail();  // the no-object tag is no table
  table_ = FunctionTablePtr(std::move(read));
  ReplaceFunctionTable(table_);
  return true;
}

}  // namespace tevo
