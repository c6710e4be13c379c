// Bringing new categories into a user's own category list: the categories
// of another list whose names the user's list lacks are appended as copies;
// a category the user already has, by name, is left exactly as it is, even
// when its units differ.
#pragma once

#include <string>
#include <vector>

#include "units/metro_array_enhance.h"

namespace tevo {

// Appends to `into` a copy of every category of `from` whose name no
// category of `into` has, in `from`'s order, and returns the names added.
// Nothing added leaves `into` untouched and unmodified.
std::vector<std::string> AppendMissingCategories(CMetroArrayEnhance& into, const CMetroArrayEnhance& from);

}  // namespace tevo
