// Where the units command gets a category list other than from the
// measures file itself: the readable source table that the delivered
// tevo.met is written from, and another measures file merged into the
// user's own.
#pragma once

#include <memory>
#include <string>

#include "units/metro_array_enhance.h"

namespace tevo::cli {

// Reads a unit table (UTF-8 text, see units/unit_table.h) into `list`.
// False after printing the reason on standard error.
bool LoadUnitTableFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list);

// Appends to the measures file `intoPath` the categories of the measures
// file `fromPath` that it lacks, prints their names, and writes `intoPath`
// only when something was added. A missing `intoPath` starts from the
// built-in categories. Nothing is written when either file is unreadable
// or damaged. Returns the exit status.
int MergeMeasuresFiles(const std::string& fromPath, const std::string& intoPath);

}  // namespace tevo::cli
