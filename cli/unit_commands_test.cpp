// End-to-end checks of tevo-cli units and convert: the measures file in the
// --dir directory (or --met), the built-in categories when it is missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_test_support.h"
#include "platform/gbk_text.h"
#include "platform/object_archive_file.h"
#include "units/measures_file.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

// Source literals are compiled to GBK; the terminal speaks UTF-8.
std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

// A measures file with a temperature category whose third unit's from-main
// formula fails, and a one-unit linear category.
std::string TemperatureFile() {
  CMetroArrayEnhance list;
  list.RemoveAllCategories();
  auto temperature = std::make_unique<CMetroClassEnhance>("温度", true);
  temperature->AddNonLinearUnit("摄氏度", "x", "x");
  temperature->AddNonLinearUnit("华氏度", "(x-32)/1.8", "x*1.8+32");
  temperature->AddNonLinearUnit("坏", "x", "x+");
  list.AppendCategory(std::move(temperature));
  auto single = std::make_unique<CMetroClassEnhance>("件");
  single->AddLinearUnit("个", 1);
  list.AppendCategory(std::move(single));
  return MeasuresBytes(list);
}

TEST(CliUnits, ListsTheBuiltInCategoriesWithoutAFile) {
  TestDir dir;
  CliResult r = RunCli(dir, "units");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.substr(0, r.out.find(U("\t2\t"))), U("0\t长度\tlinear\n\t0\t米\t1\n\t1\t分米\t10\n"));
  EXPECT_NE(r.out.find(U("\t5\t千米\t0.001\n1\t面积\tlinear\n")), std::string::npos);
  EXPECT_NE(r.out.find(U("2\t体积(容积)\tlinear\n")), std::string::npos);
}

TEST(CliUnits, SaveWritesTheMeasuresFileAndReadsItBack) {
  TestDir dir;
  ASSERT_EQ(RunCli(dir, "units --save out.met").status, 0);
  std::string saved;
  ASSERT_TRUE(ReadArchiveFile(dir.Path("out.met"), saved));
  CMetroArrayEnhance defaults;
  EXPECT_EQ(saved, MeasuresBytes(defaults));

  WriteFileBytes(dir.Path("tevo.met"), TemperatureFile());
  ASSERT_EQ(RunCli(dir, "units --save copy.met").status, 0);
  ASSERT_TRUE(ReadArchiveFile(dir.Path("copy.met"), saved));
  EXPECT_EQ(saved, TemperatureFile());
  std::filesystem::create_directory(dir.Path("empty"));
  EXPECT_EQ(RunCli(dir, "units --met out.met").out, RunCli(dir, "units --dir empty").out);
  EXPECT_EQ(RunCli(dir, "units --save no/such/dir/x.met").status, 1);
}

// A measures file the user names must be read whole: missing, unreadable
// or damaged is an error with its cause, never the built-in list.
TEST(CliUnits, ANamedMeasuresFileThatCannotBeReadIsAnError) {
  TestDir dir;
  std::string damaged = TemperatureFile();
  damaged.resize(damaged.size() - 3);
  WriteFileBytes(dir.Path("cut.met"), damaged);
  std::filesystem::create_directory(dir.Path("folder.met"));
  struct Case {
    const char* args;
    const char* cause;
  } cases[] = {
      {"units --met missing.met", "missing.met: not found"},
      {"units --met cut.met", "cut.met: damaged"},
      {"units --met folder.met", "folder.met: is a directory"},
      {"convert --met missing.met 0 0 1", "not found"},
  };
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.cause), std::string::npos) << c.args << ": " << r.err;
  }
}

// units --save writes devices as they are: /dev/stdout stays the link it is.
TEST(CliUnits, SaveToStandardOutputWritesTheBytes) {
  TestDir dir;
  CliResult r = RunCli(dir, "units --save /dev/stdout");
  EXPECT_EQ(r.status, 0) << r.err;
  CMetroArrayEnhance defaults;
  EXPECT_EQ(r.out, MeasuresBytes(defaults));
  EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
}

TEST(CliUnits, ListsFormulasOfNonLinearCategories) {
  TestDir dir;
  WriteFileBytes(dir.Path("tevo.met"), TemperatureFile());
  CliResult r = RunCli(dir, "units");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, U("0\t温度\tnon-linear\n\t0\t摄氏度\tx\tx\n\t1\t华氏度\t(x-32)/1.8\tx*1.8+32\n"
                     "\t2\t坏\tx\tx+\n1\t件\tlinear\n\t0\t个\t1\n"));
}

TEST(CliUnits, DamagedFileGivesTheMessageAndTheBuiltInCategories) {
  TestDir dir;
  std::string damaged = TemperatureFile();
  damaged.resize(damaged.size() - 3);
  WriteFileBytes(dir.Path("tevo.met"), damaged);
  CliResult r = RunCli(dir, "units");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, U(kMeasuresReadErrorMessage) + "\n");
  std::filesystem::create_directory(dir.Path("empty"));
  EXPECT_EQ(r.out, RunCli(dir, "units --dir empty").out);
}

TEST(CliConvert, ResultLinesAsTheConverterListsThem) {
  TestDir dir;
  WriteFileBytes(dir.Path("temperature.met"), TemperatureFile());
  struct Case {
    std::string args;
    int status;
    std::string out;
  } cases[] = {
      {"convert " + U("长度 米") + " 1.0", 0,
       U("1.00 米\n 10 分米\n100 厘米\n1000 毫米\n1000000 微米\n0.00100 千米\n")},
      {"convert 0 3 1000", 0, U("1.0 米\n10 分米\n100 厘米\n1000 毫米\n1000000 微米\n0.0010 千米\n")},
      {"convert 1 " + U("平方分米") + " '2*3'", 0,
       U("0.060000000 平方米\n6.00000000 平方分米\n600.00000 平方厘米\n")},
      // The third unit's formula fails after the first two lines.
      {"convert --met temperature.met " + U("温度 华氏度") + " 212", 1, U(" 100 摄氏度\n 212 华氏度\n")},
      {"convert --met temperature.met 1 0 7", 0, U("7.0 个\n")},
      {"convert 0 0 '1+'", 1, ""},
      {"convert 3 0 1", 1, ""},
      {"convert 0 " + U("英尺") + " 1", 1, ""},
      {"convert 0 0", 2, ""},
  };
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err.empty(), c.status == 0) << c.args << "\n" << r.err;
  }
}

}  // namespace
}  // namespace tevo
