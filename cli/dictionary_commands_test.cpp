// End-to-end checks of tevo-cli's dictionary commands: terminal text is
// UTF-8 while the files keep GBK.
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "platform/gbk_text.h"

namespace tevo {
namespace {

// Source literals are compiled to GBK; the terminal speaks UTF-8.
std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

class CliDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(dir.Path("in.txt"), "soil;土壤\r\ntopsoil;表土\r\nsoil science;土壤学\r\nsoil;泥土\r\n");
    CliResult imported = RunCli(dir, "import in.txt");
    ASSERT_EQ(imported.status, 0) << imported.err;
    ASSERT_EQ(imported.out, U("追加了4个词条，现有词条4\n"));
  }
  TestDir dir;
};

TEST_F(CliDictionaryTest, LookupInEveryMode) {
  struct Case {
    std::string args;
    std::string out;
  } cases[] = {
      {"lookup --dict diuse soil", "soil\nsoil science\n"},
      {"lookup --dict 2 --suffix soil", "soil\ntopsoil\n"},
      {"lookup --fuzzy --all --dict 2 oil", "soil\nsoil science\ntopsoil\n"},
      {"lookup --dict 2 " + U("土"), U("土壤\n土壤学\n")},
      {"lookup --dict 2 clay", ""},
  };
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
}

TEST_F(CliDictionaryTest, AMissSaysSoAndSuggestsOnStandardError) {
  CliResult miss = RunCli(dir, "lookup --dict 2 siol");
  EXPECT_EQ(miss.status, 0);  // nothing found is not a failure
  EXPECT_EQ(miss.out, "");
  EXPECT_EQ(miss.err, "tevo-cli: \"siol\" was not found; did you mean:\n  soil\n");

  CliResult quiet = RunCli(dir, "lookup --dict 2 --no-suggest siol");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out + quiet.err, "");

  CliResult far = RunCli(dir, "lookup --dict 2 qqqqqq");
  EXPECT_EQ(far.err, "tevo-cli: \"qqqqqq\" was not found\n");
  // Suffix and fuzzy searches say nothing about a miss.
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 --suffix siol").err, "");
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 --fuzzy siol").err, "");
}

TEST_F(CliDictionaryTest, SuggestPrintsOnStandardOutput) {
  const struct {
    std::string args, out;
  } cases[] = {
      {"suggest --dict 2 siol", "soil\n"},
      {"suggest --dict 2 soils", "soil\n"},
      {"suggest --dict 2 " + U("土壤学家"), U("土壤学\n")},
      {"suggest --dict 2 qqqqqq", ""},
  };
  for (const auto& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
  EXPECT_EQ(RunCli(dir, "suggest").status, 2);
}

TEST_F(CliDictionaryTest, TranslateFollowsTheHeadwordsLanguage) {
  CliResult english = RunCli(dir, "translate --dict 2 soil");
  EXPECT_EQ(english.status, 0);
  EXPECT_TRUE(english.out == U("土壤\n泥土\n") || english.out == U("泥土\n土壤\n")) << english.out;
  EXPECT_EQ(RunCli(dir, "translate --dict 2 " + U("表土")).out, "topsoil\n");
}

TEST_F(CliDictionaryTest, AddExportAndIndex) {
  CliResult added = RunCli(dir, "add clay " + U("粘土"));
  EXPECT_EQ(added.status, 0) << added.err;
  CliResult again = RunCli(dir, "add clay " + U("粘土"));
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, U("要添加的词条已经存在!\n"));
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 cl").out, "clay\n");

  ASSERT_EQ(RunCli(dir, "export out.txt").status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path("out.txt")),
            "soil;土壤\r\ntopsoil;表土\r\nsoil science;土壤学\r\nsoil;泥土\r\nclay;粘土\r\n");

  std::remove(dir.Path("diuseeo.dcx").c_str());
  EXPECT_EQ(RunCli(dir, "index --dict diuse").status, 0);
  EXPECT_NE(ReadFileBytes(dir.Path("diuseeo.dcx")), "<unopenable>");
}

TEST_F(CliDictionaryTest, UsageErrorsAndFailures) {
  struct Case {
    std::string args;
    int status;
  } cases[] = {
      {"lookup", 2},
      {"lookup --dict 7 soil", 2},
      {"lookup --suffix --fuzzy soil", 2},
      {"lookup --bogus soil", 2},
      {"frobnicate", 2},
      {"add onlyone", 2},
      {"lookup --dict 0 soil", 1},  // no delivered dictionary here
      {"import missing.txt", 1},
      {"lookup --help", 0},
      {"--help", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RunCli(dir, c.args).status, c.status) << c.args;
  EXPECT_EQ(RunCli(dir, "import missing.txt").err, U("指定的文件不能打开\n"));
}

// translate takes a headword as the list shows it: a word that only
// begins one is not translated as that other word.
TEST_F(CliDictionaryTest, TranslateOnlyWholeHeadwords) {
  CliResult whole = RunCli(dir, "translate --dict 2 SOIL");
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_NE(whole.out.find(U("土壤\n")), std::string::npos) << whole.out;
  EXPECT_NE(whole.out.find(U("泥土\n")), std::string::npos) << whole.out;
  EXPECT_EQ(whole.out.size(), U("土壤\n泥土\n").size());
  for (const char* partial : {"translate --dict 2 so", "translate --dict 2 topsoi", "translate --dict 2 clay"}) {
    CliResult r = RunCli(dir, partial);
    EXPECT_EQ(r.status, 1) << partial;
    EXPECT_EQ(r.out, "") << partial;
    EXPECT_NE(r.err.find("not a headword"), std::string::npos) << partial << r.err;
  }
}

// Before install, a lookup says what to do instead of blaming damage.
TEST(CliDictionary, BeforeInstallALookupSaysToInstall) {
  TestDir dir;
  CliResult r = RunCli(dir, "lookup soil");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("tevo-cli install"), std::string::npos) << r.err;
}

// An index entry naming no record makes the index damaged: the lookup
// rebuilds the indexes and searches again instead of finding nothing.
TEST_F(CliDictionaryTest, ADamagedIndexIsRebuiltAndTheLookupStillFinds) {
  std::string index = ReadFileBytes(dir.Path("diuseeo.dcx"));
  ASSERT_EQ(index.size(), 12u + 4 * 4);
  index[12] = '\x10';  // entry 0 names record 16 of 4
  ASSERT_TRUE(WriteFileBytes(dir.Path("diuseeo.dcx"), index));
  CliResult r = RunCli(dir, "lookup --dict 2 soil");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "soil\nsoil science\n");
  EXPECT_NE(r.err.find("rebuilding"), std::string::npos) << r.err;
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 soil").err, "");
}

// A data file shorter than its header says is damaged: refused, never
// listed in part.
TEST_F(CliDictionaryTest, ATruncatedDictionaryIsRefused) {
  std::string data = ReadFileBytes(dir.Path("diuse.dct"));
  ASSERT_TRUE(WriteFileBytes(dir.Path("diuse.dct"), data.substr(0, data.size() - 10)));
  CliResult r = RunCli(dir, "lookup --dict 2 soil");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace tevo
