/*
 * Keeps one function table shared by all calculators behind a mutex, with an atomic count of live
 * calculators. Attaching builds the built-ins when no calculator is live or no table exists, then
 * counts in; detaching counts out and drops the table at zero. Readers get a shared_ptr copy, so a
 * replaced table lives on until its last holder releases it.
 */
#include "calc/function_table.h"

#include <atomic>

#include "calc/builtin_functions.h"
#include "platform/mutex.h"

namespace tevo {
namespace {

Mutex table_mutex;
FunctionTablePtr table GUARDED_BY(table_mutex);
std::atomic<int> live_calculators{0};

}  // namespace

std::unique_ptr<CFDArray> MakeBuiltinTable() {
  auto builtins = std::make_unique<CFDArray>();
  for (int i = 0; i < kBuiltinCount; ++i) {
    const BuiltinFunction& builtin = GetBuiltin(i);
    // Each entry takes its name and parameter count from the built-in list, in index order.
    builtins->Add(std::make_unique<CFunctionDefine>(builtin.name, static_cast<uint16_t>(builtin.paramCount)));
  }
  return builtins;
}

FunctionTablePtr AttachCalculator() {
  MutexLock lock(table_mutex);
  if (live_calculators.load() == 0 || !table) table = MakeBuiltinTable();
  ++live_calculators;
  return table;
}

void DetachCalculator() {
  MutexLock lock(table_mutex);
  if (--live_calculators == 0) table.reset();
}

int LiveCalculators() { return live_calculators.load(); }

FunctionTablePtr CurrentFunctionTable() {
  MutexLock lock(table_mutex);
  return table;
}

void ReplaceFunctionTable(FunctionTablePtr replacement) {
  MutexLock lock(table_mutex);
  table = std::move(replacement);
}

}  // namespace tevo
