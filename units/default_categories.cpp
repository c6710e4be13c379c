/*
 * Defines the three built-in categories. Each is a name, a unit count and a table whose first
 * unit, the main unit, has factor 1.
 */
#include "units/default_categories.h"

namespace tevo {
namespace {

// Factors: how many of the unit make one main unit.
const CMetroClassEnhance::DefaultUnit kLengthUnits[] = {
    {"米", 1}, {"分米", 10}, {"厘米", 100}, {"毫米", 1000}, {"微米", 1000000}, {"千米", 0.001},
};
const CMetroClassEnhance::DefaultUnit kAreaUnits[] = {
    {"平方米", 1},
    {"平方分米", 100},
    {"平方厘米", 10000},
};
const CMetroClassEnhance::DefaultUnit kVolumeUnits[] = {
    {"立方米", 1},
    {"立方分米", 1000},
    {"立方厘米", 1000000},
};

// Takes the count from the array type, so each entry's count always matches its table; kAreaUnits,
// for example, gives 3.
template <size_t N>
constexpr int CountOf(const CMetroClassEnhance::DefaultUnit (&)[N]) {
  return static_cast<int>(N);
}

}  // namespace

const DefaultCategory kDefaultCategories[kDefaultCategoryCount] = {
    {"长度", CountOf(kLengthUnits), kLengthUnits},
    {"面积", CountOf(kAreaUnits), kAreaUnits},
    {"体积(容积)", CountOf(kVolumeUnits), kVolumeUnits},
};

}  // namespace tevo
