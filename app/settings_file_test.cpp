/*
 * Tests the settings file's reading, writing and path rules, and the query history's order and
 * limit. The files live in a temporary directory.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/query_history.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

TEST(SettingsFile, FirstRunReadsDefaultsAndWritesTheThreeKeys) {
  TestDir dir;
  std::string path = dir.Path("conf/tevo/tevo.INI");
  ProgramOptions options;
  ReadOptions(path, options);
  // 15262924 is the default 0x00E8E4CC written in decimal.
  EXPECT_EQ(options.backgroundColor, 15262924);
  EXPECT_EQ(options.currentDictionary, 0);
  EXPECT_EQ(options.autoShowResult, 1);
  ASSERT_TRUE(WriteOptions(path, options));
  // The layout follows WriteOptions' calls on an empty file: AUTOSHOWRESULT lands inside [OPTION],
  // before the appended [FILE].
  EXPECT_EQ(ReadFileBytes(path), "[OPTION]\r\nCOLOR=15262924\r\nAUTOSHOWRESULT=1\r\n[FILE]\r\nDICT=0\r\n");
}

TEST(SettingsFile, ReadsValuesAsTheProfileConvertsThem) {
  struct Case {
    const char* color;
    int32_t expected;
  } cases[] = {
      {"255", 255}, {"  -16", -16}, {"+42xyz", 42}, {"abc", 0}, {"", 0}, {"4294967295", -1},
  };
  TestDir dir;
  for (const Case& c : cases) {
    // The section and key are spelled in other cases, with blanks around '=', and the lines end in
    // LF only.
    WriteFileBytes(dir.Path("t.INI"), std::string("[option]\nColor = ") + c.color + "\n[FILE]\nDICT=7\n");
    ProgramOptions options;
    ReadOptions(dir.Path("t.INI"), options);
    EXPECT_EQ(options.backgroundColor, c.expected) << "COLOR=" << c.color;
    EXPECT_EQ(options.currentDictionary, 7);
    EXPECT_EQ(options.autoShowResult, 1) << "absent key keeps its default";
  }
}

TEST(SettingsFile, WritingKeepsOtherLinesAndUpdatesInPlace) {
  TestDir dir;
  std::string path = dir.Path("t.INI");
  // The comment line before any section, OTHER=x, the blank line and [MORE] must all survive
  // unchanged.
  WriteFileBytes(path, "; note\r\n[OPTION]\r\nCOLOR=1\r\nOTHER=x\r\n\r\n[MORE]\r\nA=1\r\n");
  ProgramOptions options;
  options.backgroundColor = -2;
  options.currentDictionary = 2;
  options.autoShowResult = 0;
  ASSERT_TRUE(WriteOptions(path, options));
  EXPECT_EQ(ReadFileBytes(path),
            "; note\r\n[OPTION]\r\nCOLOR=-2\r\nOTHER=x\r\nAUTOSHOWRESULT=0\r\n\r\n[MORE]\r\nA=1\r\n"
            "[FILE]\r\nDICT=2\r\n");
}

TEST(SettingsFile, PathFollowsXdgConfigHome) {
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(SettingsFilePath("tevo"), "/tmp/xdg/tevo/tevo.INI");
  // An empty XDG_CONFIG_HOME counts as unset, so HOME decides the path.
  setenv("XDG_CONFIG_HOME", "", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(SettingsFilePath("tevo"), "/home/u/.config/tevo/tevo.INI");
}

TEST(QueryHistory, KeepsTwentyNineDistinctQueriesNewestFirst) {
  QueryHistory history;
  // q0 to q30 are 31 queries. The limit of 29 drops q0 and q1, which leaves q30 at the front and
  // q2 at the back.
  for (int i = 0; i < 31; ++i) history.Record("q" + std::to_string(i));
  history.Record("q20");  // a repeat moves to the front, nothing is dropped
  history.Record("");     // empty queries are not recorded
  ASSERT_EQ(history.Entries().size(), 29u);
  EXPECT_EQ(history.Entries().front(), "q20");
  EXPECT_EQ(history.Entries()[1], "q30");
  EXPECT_EQ(history.Entries().back(), "q2");
  std::vector<std::string> dropDown = history.DropDownOrder();
  EXPECT_EQ(dropDown.front(), "q2");
  EXPECT_EQ(dropDown.back(), "q20");
  history.Record("Q20");  // case matters
  EXPECT_EQ(history.Entries().size(), 29u);
  // Q20 is a new query, so the full history drops q2, and the earlier q20 moves to second place.
  EXPECT_EQ(history.Entries()[1], "q20");
}

}  // namespace
}  // namespace tevo
