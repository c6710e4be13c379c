// The category and the category list: the built-in list, the unit
// operations with their refusals, and the modified flags.
#include "units/metro_class_enhance.h"

#include <gtest/gtest.h>

#include <memory>

#include "units/metro_array_enhance.h"

namespace tevo {
namespace {

// Non-linear, with the main unit and one further unit.
std::unique_ptr<CMetroClassEnhance> Temperature() {
  auto category = std::make_unique<CMetroClassEnhance>("温度", true);
  category->AddNonLinearUnit("摄氏度", "x", "x");
  category->AddNonLinearUnit("华氏度", "(x-32)/1.8", "x*1.8+32");
  return category;
}

TEST(DefaultList, HoldsTheThreeBuiltInCategoriesUnmodified) {
  CMetroArrayEnhance list;
  ASSERT_EQ(list.GetCategoryCount(), 3);
  // Building the built-in categories is not a change.
  EXPECT_FALSE(list.IsModified());
  struct Expected {
    const char* category;
    std::vector<std::pair<const char*, double>> units;
  } expected[] = {
      {"长度", {{"米", 1}, {"分米", 10}, {"厘米", 100}, {"毫米", 1000}, {"微米", 1000000}, {"千米", 0.001}}},
      {"面积", {{"平方米", 1}, {"平方分米", 100}, {"平方厘米", 10000}}},
      {"体积(容积)", {{"立方米", 1}, {"立方分米", 1000}, {"立方厘米", 1000000}}},
  };
  for (int c = 0; c < 3; ++c) {
    const CMetroClassEnhance* category = list.GetAt(c);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetName(), expected[c].category);
    EXPECT_FALSE(category->IsNonLinear());
    ASSERT_EQ(category->GetUnitCount(), static_cast<int>(expected[c].units.size()));
    for (int u = 0; u < category->GetUnitCount(); ++u) {
      EXPECT_EQ(category->GetUnitName(u), expected[c].units[u].first) << c << "/" << u;
      // The built-in table's factors read back exactly.
      EXPECT_EQ(category->GetFactor(u), expected[c].units[u].second) << c << "/" << u;
    }
  }
  // Indexes past the end and below zero both give null.
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
}

TEST(LinearCategory, UnitOperationsKeepTheArraysInStep) {
  CMetroClassEnhance category("长度");
  // A new named category has no units and is not modified until a unit is added.
  EXPECT_FALSE(category.IsModified());
  EXPECT_TRUE(category.AddLinearUnit("米", 1.0));
  EXPECT_TRUE(category.IsModified());
  EXPECT_TRUE(category.AddLinearUnit("厘米", 100));
  EXPECT_TRUE(category.AddLinearUnit("毫米", 1000));

  // The main unit keeps its factor 1.0; only its name changes.
  EXPECT_TRUE(category.SetLinearUnit(0, "公尺", 5));
  EXPECT_EQ(category.GetUnitName(0), "公尺");
  EXPECT_EQ(category.GetFactor(0), 1.0);
  EXPECT_TRUE(category.SetLinearUnit(1, "cm", 99));
  EXPECT_EQ(category.GetFactor(1), 99);

  // Refused: the main unit, index 3 (equal to the unit count) and a negative index.
  EXPECT_FALSE(category.DeleteUnit(0));
  EXPECT_FALSE(category.DeleteUnit(3));
  EXPECT_FALSE(category.DeleteUnit(-1));
  EXPECT_TRUE(category.DeleteUnit(1));
  ASSERT_EQ(category.GetUnitCount(), 2);
  // Deleting unit 1 moves "毫米" from index 2 to index 1, along with its factor.
  EXPECT_EQ(category.GetUnitName(1), "毫米");
  EXPECT_EQ(category.GetFactor(1), 1000);

  // Operations of the other kind or outside the units change nothing.
  std::string to, from;
  EXPECT_FALSE(category.GetFormulas(0, to, from));
  EXPECT_FALSE(category.AddNonLinearUnit("x", "x", "x"));
  EXPECT_FALSE(category.SetNonLinearUnit(1, "x", "x", "x"));
  // Index 2 is out of range after the delete.
  EXPECT_FALSE(category.SetLinearUnit(2, "x", 1));
  EXPECT_FALSE(category.RenameUnit(2, "x"));
  EXPECT_EQ(category.GetUnitCount(), 2);
}

TEST(NonLinearCategory, UnitOperationsKeepBothFormulaArraysInStep) {
  auto category = Temperature();
  // The units are now 摄氏度, 华氏度 and 开, at indexes 0 to 2.
  EXPECT_TRUE(category->AddNonLinearUnit("开", "x-273.15", "x+273.15"));
  std::string to, from;
  ASSERT_TRUE(category->GetFormulas(1, to, from));
  EXPECT_EQ(to, "(x-32)/1.8");
  EXPECT_EQ(from, "x*1.8+32");

  // Deleting unit 1 shifts 开 and its two formulas down to index 1.
  EXPECT_TRUE(category->DeleteUnit(1));
  ASSERT_TRUE(category->GetFormulas(1, to, from));
  EXPECT_EQ(category->GetUnitName(1), "开");
  EXPECT_EQ(to, "x-273.15");
  // Only two units remain, so index 2 is refused.
  EXPECT_FALSE(category->GetFormulas(2, to, from));

  EXPECT_TRUE(category->SetNonLinearUnit(1, "K", "x-273", "x+273"));
  ASSERT_TRUE(category->GetFormulas(1, to, from));
  EXPECT_EQ(from, "x+273");
  EXPECT_FALSE(category->AddLinearUnit("米", 1));
  EXPECT_FALSE(category->SetLinearUnit(1, "米", 1));
  EXPECT_EQ(category->GetUnitCount(), 2);
  // A non-linear category has no factors, so GetFactor reads the out-of-range value 0.0.
  EXPECT_EQ(category->GetFactor(0), 0.0);
}

TEST(CategoryName, IsCutAt255BytesBeforeAWholeCharacter) {
  std::string chinese;
  // 200 characters at two bytes each make 400 bytes, over the 255-byte limit.
  for (int i = 0; i < 200; ++i) chinese += "长";
  CMetroClassEnhance category(chinese);
  // Cut to 127 whole characters, 254 bytes, because a 128th character would need bytes 254 and
  // 255.
  EXPECT_EQ(category.GetName().size(), 254u);
  // The constructor does not mark the category modified.
  EXPECT_FALSE(category.IsModified());
  category.SetName("a" + chinese);
  // With one leading byte, 127 characters end exactly at 255 bytes.
  EXPECT_EQ(category.GetName().size(), 255u);
  // The last character fills bytes 253 and 254, so it is kept whole.
  EXPECT_EQ(category.GetName().substr(253), "长");
  EXPECT_TRUE(category.IsModified());
}

TEST(ListFlags, EveryKindOfChangeMakesTheListModified) {
  using Change = void (*)(CMetroArrayEnhance&);
  // Each change runs on its own fresh, unmodified list, so that change alone must set the flag.
  // Changes to a category count through IsModified's scan of the categories.
  const std::pair<const char*, Change> changes[] = {
      {"append", [](CMetroArrayEnhance& l) { l.AppendCategory(Temperature()); }},
      {"remove", [](CMetroArrayEnhance& l) { l.RemoveCategories(1, 1); }},
      {"remove all", [](CMetroArrayEnhance& l) { l.RemoveAllCategories(); }},
      {"rename category", [](CMetroArrayEnhance& l) { l.GetAt(2)->SetName("容积"); }},
      {"rename unit", [](CMetroArrayEnhance& l) { l.GetAt(0)->RenameUnit(1, "dm"); }},
      {"add unit", [](CMetroArrayEnhance& l) { l.GetAt(1)->AddLinearUnit("亩", 0.0015); }},
      {"set unit", [](CMetroArrayEnhance& l) { l.GetAt(1)->SetLinearUnit(1, "dm2", 100); }},
      {"delete unit", [](CMetroArrayEnhance& l) { l.GetAt(0)->DeleteUnit(5); }},
      {"structure", [](CMetroArrayEnhance& l) { l.SetStructureModified(); }},
  };
  for (const auto& change : changes) {
    CMetroArrayEnhance list;
    change.second(list);
    EXPECT_TRUE(list.IsModified()) << change.first;
  }
}

TEST(ListOperations, RemoveAndAppendKeepTheCountAndOrder) {
  CMetroArrayEnhance list;
  // A null category is refused and nothing is added.
  EXPECT_EQ(list.AppendCategory(nullptr), -1);
  // After the three built-ins, the new category takes index 3.
  EXPECT_EQ(list.AppendCategory(Temperature()), 3);
  // Drops 长度 and 面积, leaving 体积(容积) and 温度.
  list.RemoveCategories(0, 2);
  ASSERT_EQ(list.GetCategoryCount(), 2);
  EXPECT_EQ(list.GetAt(0)->GetName(), "体积(容积)");
  EXPECT_EQ(list.GetAt(1)->GetName(), "温度");
  list.RemoveCategories(1, 5);  // only what exists goes
  EXPECT_EQ(list.GetCategoryCount(), 1);
  list.RemoveAllCategories();
  EXPECT_EQ(list.GetCategoryCount(), 0);
  // Removal sets the structure flag even when it leaves the list empty.
  EXPECT_TRUE(list.IsModified());
}

}  // namespace
}  // namespace tevo
