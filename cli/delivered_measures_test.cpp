// The delivered measures file (data/tevo.met): written from its table,
// opening with the built-in categories, converting cases worked out by
// hand, and holding only formula pairs that the unit dialog accepts.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/calculator.h"
#include "cli/cli_test_support.h"
#include "platform/gbk_text.h"
#include "platform/message_host.h"
#include "units/formula_pair_check.h"
#include "units/measures_file.h"

namespace tevo {
namespace {

const std::string kDeliveredFile = TEVO_SOURCE_DIR "/data/tevo.met";
const std::string kTable = TEVO_SOURCE_DIR "/data/units.tsv";
// The archive's class record and signature block come before the WORD count
// of categories; the categories follow it.
constexpr size_t kCountOffset = 6 + 18 + 64;
constexpr size_t kCategoriesOffset = kCountOffset + 2;

std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

std::unique_ptr<CMetroArrayEnhance> Delivered() {
  std::unique_ptr<CMetroArrayEnhance> list;
  RecordingMessageHost host;
  EXPECT_TRUE(LoadMeasuresFile(kDeliveredFile, list));
  EXPECT_TRUE(host.Messages().empty());
  return list;
}

TEST(DeliveredMeasures, IsWrittenFromItsTable) {
  TestDir dir;
  CliResult r = RunCli(dir, "units --from-table '" + kTable + "' --save made.met");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(ReadFileBytes(dir.Path("made.met")) == ReadFileBytes(kDeliveredFile))
      << "data/tevo.met is not what data/units.tsv makes: run\n"
         "tevo-cli units --from-table data/units.tsv --save data/tevo.met";
}

TEST(DeliveredMeasures, OpensWithTheBuiltInCategoriesByteForByte) {
  CMetroArrayEnhance defaults;
  const std::string builtIn = MeasuresBytes(defaults);
  const std::string delivered = ReadFileBytes(kDeliveredFile);
  ASSERT_GT(delivered.size(), builtIn.size());
  EXPECT_EQ(delivered.substr(0, kCountOffset), builtIn.substr(0, kCountOffset));
  EXPECT_EQ(delivered.substr(kCategoriesOffset, builtIn.size() - kCategoriesOffset),
            builtIn.substr(kCategoriesOffset));
}

// Each line expected was worked out by hand from the unit's definition
// and the converter's rounding (as many significant digits as typed).
TEST(DeliveredMeasures, ConvertsCasesWorkedOutByHand) {
  TestDir dir;
  WriteFileBytes(dir.Path("tevo.met"), ReadFileBytes(kDeliveredFile));
  struct Case {
    const char* category;
    const char* unit;
    const char* value;
    const char* line;
  } cases[] = {
      {"长度", "千米", "1.0", "1000 米"},
      {"面积", "平方厘米", "10000", "1.0 平方米"},
      {"体积(容积)", "立方分米", "1000", "1.0 立方米"},
      {"质量", "斤", "1.000", "0.5000 千克"},
      {"质量", "磅", "100.00", "45.359 千克"},    // 100 × 0.45359237 kg
      {"质量", "短吨", "1.0000", "907.18 千克"},  // 2000 lb
      {"质量", "担", "1", "100 斤"},
      {"土地面积", "亩", "1.0000", "666.67 平方米"},  // 10000/15 m²
      {"土地面积", "亩", "15", "1.00 公顷"},
      {"土地面积", "顷", "1", "100 亩"},
      {"土地面积", "英亩", "1.0000", "4046.9 平方米"},
      {"土地面积", "英亩", "1.0000", "6.07028 亩"},  // 4046.8564224 / 666.67
      {"容量(液体、谷物)", "美制加仑", "1.0000", "3.78541 升"},
      {"容量(液体、谷物)", "英制蒲式耳", "1.0000", "36.369 升"},  // 8 × 4.54609 L
      {"容量(液体、谷物)", "美制蒲式耳", "1.0000", "35.239 升"},
      {"长度(英制、市制)", "英里", "1.0000", "1609.3 米"},
      {"长度(英制、市制)", "里", "1", "500 米"},
      {"长度(英制、市制)", "尺", "3.0", "1.00 米"},
      {"长度(英制、市制)", "英尺", "1.0000", "30.480 厘米"},
      {"温度", "华氏度", "98.6", "37.0 摄氏度"},
      {"温度", "摄氏度", "-40", "-40 华氏度"},
      {"温度", "开尔文", "300.00", "26.850 摄氏度"},
      // 100 bu × 60 lb × 0.45359237 kg / 0.40468564224 ha = 6725.1 kg/ha
      {"小麦、大豆产量", "蒲式耳/英亩", "100.0", "6.7251 吨/公顷"},
      {"玉米产量", "蒲式耳/英亩", "100.0", "6.2768 吨/公顷"},  // 56 lb
      {"大麦产量", "蒲式耳/英亩", "100.0", "5.3801 吨/公顷"},  // 48 lb
      {"燕麦产量", "蒲式耳/英亩", "100.0", "3.5867 吨/公顷"},  // 32 lb
      {"稻谷产量", "蒲式耳/英亩", "100.0", "5.0438 吨/公顷"},  // 45 lb
      {"稻谷产量", "斤/亩", "1000", "7500 千克/公顷"},
      {"单产与施用量", "斤/亩", "1000", "7.5 吨/公顷"},
      {"单产与施用量", "千克/亩", "10.00", "150.0 千克/公顷"},
      {"单产与施用量", "磅/英亩", "100.0", "112.1 千克/公顷"},
      {"单产与施用量", "克/平方米", "1.0", " 10 千克/公顷"},
      {"灌溉流量", "升/秒", "10.0", "36.0 立方米/小时"},
      {"灌溉流量", "美制加仑/分钟", "100.00", "22.712 立方米/小时"},
      {"压力", "磅/平方英寸", "1.0000", "6.89476 千帕"},
      {"压力", "毫米汞柱", "760.00", "101.33 千帕"},
      {"压力", "标准大气压", "1.0000", "1.01325 巴"},
      {"功率", "英制马力", "1.0000", "0.74570 千瓦"},
      {"功率", "米制马力", "1.0000", "0.73550 千瓦"},
      {"速度", "节", "1.0000", "1.85200 千米/小时"},
      {"速度", "米/秒", "10.0", "36.0 千米/小时"},
  };
  for (const Case& c : cases) {
    const std::string args = "convert '" + U(c.category) + "' '" + U(c.unit) + "' " + c.value;
    CliResult r = RunCli(dir, args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_NE(("\n" + r.out).find("\n" + U(c.line) + "\n"), std::string::npos)
        << args << "\nexpected the line " << U(c.line) << " in\n"
        << r.out;
  }
}

// Every formula pair passes the unit dialog's own check, and goes there and
// back at more points than the check's single x = 1.
TEST(DeliveredMeasures, EveryFormulaPairIsAcceptedByTheUnitDialog) {
  RecordingMessageHost host;
  std::unique_ptr<CMetroArrayEnhance> list = Delivered();
  int pairs = 0;
  for (int i = 0; i < list->GetCategoryCount(); ++i) {
    const CMetroClassEnhance& category = *list->GetAt(i);
    std::string toMain, fromMain;
    for (int unit = 0; category.GetFormulas(unit, toMain, fromMain); ++unit) {
      EXPECT_TRUE(CheckFormulaPair(toMain, fromMain)) << category.GetName() << " " << unit;
      for (double x : {-40.0, 0.0, 37.0, 1000.0}) {
        CCalculator calculator;
        double main = 0, back = 0;
        calculator.SetVariable("x", x);
        ASSERT_TRUE(calculator.Calculate(toMain, main));
        calculator.SetVariable("x", main);
        ASSERT_TRUE(calculator.Calculate(fromMain, back));
        EXPECT_NEAR(back, x, 1e-9) << toMain << " ; " << fromMain;
      }
      ++pairs;
    }
  }
  EXPECT_GE(pairs, 3);  // the temperature category at least
  EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace tevo
