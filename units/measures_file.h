// The measures file ("tevo.met"): the category list stored as the only
// object of an object archive.
#pragma once

#include <memory>
#include <string>

#include "units/metro_array_enhance.h"

namespace tevo {

// The list in archive form, exactly as the measures file holds it. Clears
// the list's modified flags, as writing does.
std::string MeasuresBytes(CMetroArrayEnhance& list);

// Reads the list from archive bytes. A wrong signature or bytes that do not
// hold a whole, consistent list give the built-in categories after the
// message kMeasuresReadErrorMessage. Never null; the list is unmodified.
std::unique_ptr<CMetroArrayEnhance> ReadMeasures(const std::string& bytes);

// Reads the file into `list`. False, with `list` holding the built-in
// categories and no message shown, when the file cannot be opened or read:
// the caller reports that (kConverterInitErrorMessage). True otherwise, with
// the file's categories or, after the message, the built-in ones.
bool LoadMeasuresFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list);

// Writes the list into a new file beside `path` and puts it in the place
// of the old one only once it is complete, so that a failed write never
// costs the file saved before. False (nothing shown) when it cannot be
// written; the list then still reports itself modified.
bool SaveMeasuresFile(CMetroArrayEnhance& list, const std::string& path);

}  // namespace tevo
