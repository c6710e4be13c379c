// The source table of the measures file: columns, categories in order of
// first appearance, exact factors, formula pairs, and a line number for
// every fault.
#include "units/unit_table.h"

#include <gtest/gtest.h>

#include "platform/message_host.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

// The table mixes CRLF and LF endings, a comment, a blank and a whitespace-only line, doubled
// tabs, a note that itself holds tabs, and no final newline; 土地 still comes first because its
// first line does.
TEST(UnitTable, BuildsCategoriesInOrderOfTheirFirstLine) {
  const std::string table =
      "# comment\r\n"
      "\n"
      "土地\t\t平方米\t1\tthe main unit\r\n"
      "温度\t摄氏度\t x ; x \n"
      "土地\t亩\t\t\t10000/15\t\tnote\twith\ttabs\n"
      "   \t  \n"
      "温度\t华氏度\t(x-32)/1.8 ; x*1.8+32";
  std::unique_ptr<CMetroArrayEnhance> list;
  std::string error;
  ASSERT_TRUE(ReadUnitTable(table, list, error)) << error;
  ASSERT_EQ(list->GetCategoryCount(), 2);
  const CMetroClassEnhance& land = *list->GetAt(0);
  EXPECT_EQ(land.GetName(), "土地");
  EXPECT_FALSE(land.IsNonLinear());
  ASSERT_EQ(land.GetUnitCount(), 2);
  EXPECT_EQ(land.GetUnitName(1), "亩");
  EXPECT_EQ(land.GetFactor(0), 1.0);
  // The stored factor is the reciprocal 15/10000, whose nearest double equals the literal 0.0015.
  EXPECT_EQ(land.GetFactor(1), 0.0015);
  const CMetroClassEnhance& temperature = *list->GetAt(1);
  EXPECT_TRUE(temperature.IsNonLinear());
  std::string toMain, fromMain;
  ASSERT_TRUE(temperature.GetFormulas(0, toMain, fromMain));
  // Blanks around ';' and around the whole definition are trimmed away.
  EXPECT_EQ(toMain + "|" + fromMain, "x|x");
  ASSERT_TRUE(temperature.GetFormulas(1, toMain, fromMain));
  EXPECT_EQ(toMain + "|" + fromMain, "(x-32)/1.8|x*1.8+32");
}

TEST(UnitTable, NamesTheLineOfTheFirstFault) {
  // Needed because CheckFormulaPair reports refused pairs through the message host.
  RecordingMessageHost host;  // the formula check's own messages
  struct Case {
    std::string table;
    std::string error;
  } cases[] = {
      {"", "the table holds no unit"},
      {"# only a comment\n\n", "the table holds no unit"},
      {"长\t米\n", "line 1: expected CATEGORY, UNIT and DEFINITION separated by tabs"},
      {"长 米 1\n", "line 1: expected CATEGORY, UNIT and DEFINITION separated by tabs"},
      {"长\t米\t1\n长\t尺\tabc\n", "line 2: expected a decimal number of at most 38 digits at 'abc'"},
      {"长\t米\t1\n长\t尺\t0\n", "line 2: the value is zero"},
      {"长\t米\t2\n", "line 1: the main unit's size must be 1"},
      {"长\t米\t1\n\n长\t米\t1/3\n", "line 3: the category already has this unit"},
      {"长\t米\t1\n长\t度\tx ; x\n", "line 2: formulas in a linear category: its main unit has a size"},
      {"温\t度\tx ; x\n温\t华\t(x-32)/1.8\n",
       "line 2: expected TO-MAIN ; FROM-MAIN formulas in a non-linear category"},
      {"温\t度\tx ; x\n温\t华\tx*2 ; x*2\n", "line 2: the formulas are refused by the formula check"},
      {"温\t度\tx ; x\n温\t华\tx+ ; x\n", "line 2: the formulas are refused by the formula check"},
      {"温\t度\tx*2 ; x/2\n", "line 1: the main unit's formulas must be x ; x"},
      {std::string(256, 'a') + "\t米\t1\n", "line 1: the category name is longer than 255 bytes"},
      {std::string("长\0度\t米\t1\n", 11), "line 1: a name holds a control character"},
      {"长\t米\x01\t1\n", "line 1: a name holds a control character"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CMetroArrayEnhance> list;
    std::string error;
    EXPECT_FALSE(ReadUnitTable(c.table, list, error)) << c.table;
    EXPECT_EQ(error, c.error) << c.table;
    // On failure the output list is left as it was, here still null.
    EXPECT_EQ(list, nullptr) << c.table;
  }
  // The refused pairs were explained through the message host, as in the unit dialog.
  EXPECT_EQ(host.Messages().front(), kFormulasNotInverseMessage);
}

}  // namespace
}  // namespace tevo
