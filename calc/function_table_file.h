// The function table in an archive file: the table is stored as the only
// object of the file (class tag of "CFDArray", then its body).
#pragma once

#include <string>

#include "calc/calculator.h"
#include "platform/file_status.h"

namespace tevo {

// Reads the table from the file (CCalculator::Serialize) and puts it in
// force for every calculator. False, with the current table kept, when the
// file cannot be read or is damaged. Bytes after the table are not read.
bool LoadFunctionTableFile(CCalculator& calculator, const std::string& path);
// Writes the table in force into a new file (an existing one is replaced,
// see output_target.h); the cause when it cannot.
FileStatus SaveFunctionTableFile(CCalculator& calculator, const std::string& path);

}  // namespace tevo
