// The process-wide function table that all calculators share, and the count
// of live calculators.
//
// The first calculator to attach builds the table of the twelve built-ins;
// when the last one detaches, the table is released, and the next
// calculator starts again from the built-ins. Reading a table from an
// archive replaces it for everyone. Calculators may live on different
// threads: the table pointer is guarded by a mutex and handed out as a
// shared snapshot, so a calculator that is evaluating keeps the table it
// started with even if another thread replaces it meanwhile; the live count
// is atomic.
#pragma once

#include <memory>

#include "calc/user_function.h"

namespace tevo {

using FunctionTablePtr = std::shared_ptr<const CFDArray>;

// Counts a new calculator in, building the built-in table if there is none;
// returns the table in force.
FunctionTablePtr AttachCalculator();
// Counts a calculator out; the last one releases the table.
void DetachCalculator();
int LiveCalculators();

FunctionTablePtr CurrentFunctionTable();
void ReplaceFunctionTable(FunctionTablePtr replacement);

// A fresh table holding the twelve built-ins in their fixed order.
std::unique_ptr<CFDArray> MakeBuiltinTable();

}  // namespace tevo
