// The measures file ("tevo.met"): the category list stored as the only
// object of an object archive.
#pragma once

#include <memory>
#include <string>

#include "platform/file_status.h"

#include "units/metro_array_enhance.h"

namespace tevo {

// The list in archive form, exactly as the measures file holds it. Clears
// the list's modified flags, as writing does.
std::string MeasuresBytes(CMetroArrayEnhance& list);

// Reads the list from archive bytes. A wrong signature or bytes that do not
// hold a whole, consistent list give the built-in categories after the
// message kMeasuresReadErrorMessage. Never null; the list is unmodified.
std::unique_ptr<CMetroArrayEnhance> ReadMeasures(const std::string& bytes);
// Reads the file strictly, for a file the user named: the cause when it
// cannot be read or does not hold a whole list (marked damaged); no
// message is shown and `list` is left as it was.
FileStatus ReadMeasuresFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list);

// Reads the file into `list`. False, with `list` holding the built-in
// categories and no message shown, when the file cannot be opened or read:
// the caller reports that (kConverterInitErrorMessage). True otherwise, with
// the file's categories or, after the message, the built-in ones.
bool LoadMeasuresFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list);

// Writes the list as the file `path` (see output_target.h: a failed write
// never costs the file saved before). The cause (nothing shown) when it
// cannot be written; the list then still reports itself modified.
FileStatus SaveMeasuresFile(CMetroArrayEnhance& list, const std::string& path);

}  // namespace tevo
