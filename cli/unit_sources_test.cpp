// tevo-cli units --from-table and --merge: a list read from a unit table,
// and the delivered categories merged into a user's own measures file
// without touching what the user has.
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "platform/gbk_text.h"
#include "units/measures_file.h"

namespace tevo {
namespace {

const std::string kDeliveredFile = TEVO_SOURCE_DIR "/data/tevo.met";

std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

// The user's own file: the built-in categories with a unit added to 长度,
// their own 质量 with two units, and a category of their own.
std::string UserFile() {
  CMetroArrayEnhance list;
  list.GetAt(0)->AddLinearUnit("尺", 3);
  auto mass = std::make_unique<CMetroClassEnhance>("质量");
  mass->AddLinearUnit("千克", 1);
  mass->AddLinearUnit("斤", 2);
  list.AppendCategory(std::move(mass));
  auto own = std::make_unique<CMetroClassEnhance>("饲料");
  own->AddLinearUnit("袋", 1);
  list.AppendCategory(std::move(own));
  return MeasuresBytes(list);
}

TEST(CliUnitsFromTable, ListsAndSavesTheTablesCategories) {
  TestDir dir;
  WriteFileBytes(dir.Path("units.tsv"), "\xEF\xBB\xBF" + U("面积\t平方米\t1\n面积\t亩\t10000/15\n"));
  CliResult r = RunCli(dir, "units --from-table units.tsv");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, U("0\t面积\tlinear\n\t0\t平方米\t1\n\t1\t亩\t0.0015\n"));

  WriteFileBytes(dir.Path("bad.tsv"), U("面积\t平方米\t1\n面积\t亩\t10000/0\n"));
  r = RunCli(dir, "units --from-table bad.tsv --save out.met");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tevo-cli: bad.tsv: line 2: the value is zero\n");
  EXPECT_EQ(ReadFileBytes(dir.Path("out.met")), "<unopenable>");
  // A name that GBK cannot hold is refused, not stored as '?'.
  WriteFileBytes(dir.Path("foreign.tsv"), U("面积\t平方米\t1\n") + "\n" + U("面积\t") + "m\xC2\xB2\t1/100\n");
  r = RunCli(dir, "units --from-table foreign.tsv");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "tevo-cli: foreign.tsv: line 3: holds a character that GBK cannot hold\n");
  EXPECT_EQ(RunCli(dir, "units --from-table missing.tsv").status, 1);
  EXPECT_EQ(RunCli(dir, "units --from-table units.tsv --met x.met").status, 2);
}

TEST(CliUnitsMerge, AddsWhatTheUserLacksAndNothingElse) {
  TestDir dir;
  const std::string own = UserFile();
  WriteFileBytes(dir.Path("tevo.met"), own);
  CliResult r = RunCli(dir, "units --merge '" + kDeliveredFile + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // 质量 is the user's already; every other delivered category is new.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1) + 1), U("土地面积\n容量(液体、谷物)\n"));
  EXPECT_EQ(r.out.find(U("质量")), std::string::npos);
  const std::string merged = ReadFileBytes(dir.Path("tevo.met"));
  // The user's five categories are still there byte for byte, first.
  EXPECT_EQ(merged.substr(0, 88), own.substr(0, 88));
  EXPECT_EQ(merged.substr(90, own.size() - 90), own.substr(90));
  CliResult listed = RunCli(dir, "units");
  EXPECT_NE(listed.out.find(U("3\t质量\tlinear\n\t0\t千克\t1\n\t1\t斤\t2\n4\t饲料")), std::string::npos);
  EXPECT_NE(listed.out.find(U("\t温度\tnon-linear\n")), std::string::npos);

  // A second merge finds nothing missing and leaves the file alone.
  r = RunCli(dir, "units --merge '" + kDeliveredFile + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(ReadFileBytes(dir.Path("tevo.met")) == merged);
}

TEST(CliUnitsMerge, WithoutAFileStartsFromTheBuiltInCategories) {
  TestDir dir;
  CliResult r = RunCli(dir, "units --met mine.met --merge '" + kDeliveredFile + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The delivered file is the built-in categories followed by the new ones.
  EXPECT_TRUE(ReadFileBytes(dir.Path("mine.met")) == ReadFileBytes(kDeliveredFile));
}

TEST(CliUnitsMerge, DamagedFilesAreLeftAloneAndNothingIsWritten) {
  TestDir dir;
  std::string damaged = UserFile();
  damaged.resize(damaged.size() - 5);
  WriteFileBytes(dir.Path("damaged.met"), damaged);
  std::string foreign = UserFile();
  foreign[30] = 'X';  // inside the signature
  WriteFileBytes(dir.Path("foreign.met"), foreign);
  WriteFileBytes(dir.Path("tevo.met"), UserFile());
  struct Case {
    std::string args;
    std::string file;  // the file that must stay as it was
    std::string bytes;
  } cases[] = {
      {"units --merge '" + kDeliveredFile + "' --met damaged.met", "damaged.met", damaged},
      {"units --merge '" + kDeliveredFile + "' --met foreign.met", "foreign.met", foreign},
      {"units --merge damaged.met", "tevo.met", UserFile()},
      {"units --merge missing.met", "tevo.met", UserFile()},
  };
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find("tevo-cli: "), std::string::npos) << c.args;
    EXPECT_TRUE(ReadFileBytes(dir.Path(c.file)) == c.bytes) << c.args;
  }
  EXPECT_EQ(RunCli(dir, "units --merge a.met --save b.met").status, 2);
}

}  // namespace
}  // namespace tevo
