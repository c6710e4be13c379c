// Merging categories into a user's list: only missing names are added, as
// copies; the user's own categories stay exactly as they were.
#include "units/category_merge.h"

#include <gtest/gtest.h>

#include "units/measures_file.h"

namespace tevo {
namespace {

std::unique_ptr<CMetroClassEnhance> Temperature() {
  auto category = std::make_unique<CMetroClassEnhance>("温度", true);
  category->AddNonLinearUnit("摄氏度", "x", "x");
  category->AddNonLinearUnit("华氏度", "(x-32)/1.8", "x*1.8+32");
  return category;
}

std::unique_ptr<CMetroClassEnhance> Mass() {
  auto category = std::make_unique<CMetroClassEnhance>("质量");
  category->AddLinearUnit("千克", 1);
  category->AddLinearUnit("斤", 2);
  return category;
}

TEST(CategoryMerge, AddsCopiesOfMissingCategoriesOnly) {
  CMetroArrayEnhance own;  // the built-in three, the user's length changed
  own.GetAt(0)->AddLinearUnit("尺", 3);
  own.AppendCategory(Mass());
  own.GetAt(3)->AddLinearUnit("两", 20);
  CMetroArrayEnhance incoming;
  incoming.AppendCategory(Temperature());
  incoming.AppendCategory(Mass());
  const std::string ownBefore = MeasuresBytes(own);

  const std::vector<std::string> added = AppendMissingCategories(own, incoming);
  EXPECT_EQ(added, std::vector<std::string>{"温度"});
  EXPECT_TRUE(own.IsModified());
  ASSERT_EQ(own.GetCategoryCount(), 5);
  EXPECT_EQ(own.GetAt(0)->GetUnitCount(), 7);  // the user's length, unchanged
  EXPECT_EQ(own.GetAt(3)->GetUnitCount(), 3);  // the user's mass, not replaced
  // The copy is a whole category of its own.
  incoming.RemoveAllCategories();
  std::string toMain, fromMain;
  ASSERT_TRUE(own.GetAt(4)->GetFormulas(1, toMain, fromMain));
  EXPECT_EQ(own.GetAt(4)->GetUnitName(1) + toMain + fromMain, "华氏度(x-32)/1.8x*1.8+32");
  // What was there before is still there byte for byte, before the new category.
  const std::string ownAfter = MeasuresBytes(own);
  EXPECT_EQ(ownAfter.substr(90, ownBefore.size() - 90), ownBefore.substr(90));
}

TEST(CategoryMerge, NothingMissingChangesNothing) {
  CMetroArrayEnhance own;
  CMetroArrayEnhance incoming;
  EXPECT_TRUE(AppendMissingCategories(own, incoming).empty());
  EXPECT_FALSE(own.IsModified());
  EXPECT_EQ(own.GetCategoryCount(), 3);
}

}  // namespace
}  // namespace tevo
