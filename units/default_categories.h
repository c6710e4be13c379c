// The built-in unit categories: what a new category list holds, and what
// the converter falls back to when the measures file is missing or damaged.
#pragma once

#include "units/metro_class_enhance.h"

namespace tevo {

struct DefaultCategory {
  const char* name;
  int unitCount;
  const CMetroClassEnhance::DefaultUnit* units;  // the first is the main unit
};

constexpr int kDefaultCategoryCount = 3;
extern const DefaultCategory kDefaultCategories[kDefaultCategoryCount];

}  // namespace tevo
