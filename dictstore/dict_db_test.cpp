/*
 * Exercises CDictDB from a line of text to the index files: parsing and validating import text,
 * appending and importing entries, building and checking the four indexes, and searching them.
 * Each test works in its own TestDir, building a table directly or through the DictFixture and
 * MakeDictionary helpers, and compares results, messages or raw file bytes. Read options are set
 * for a scope with CDBF::ScopedReadOptions, since normalisation and index order depend on them.
 * The two namespace blocks share no state.
 */
#include "dictstore/dict_db.h"

#include <gtest/gtest.h>

#include "dictstore/dict_test_support.h"
#include "dictstore/record_format.h"
#include "platform/message_host.h"
#include "platform/thread_start.h"

namespace tevo {
namespace {

// Only spaces are trimmed, so a tab or CR stays part of its side. Further ';' go to the Chinese
// side, and a side that is empty after trimming makes the line no entry. The two fields are
// checked only for lines that are entries.
TEST(DictDb, ParseEntryLine) {
  struct Case {
    const char* line;
    bool entry;
    const char* english;
    const char* chinese;
  } cases[] = {
      {"apple;苹果", true, "apple", "苹果"},
      {"  apple  ;  苹果 \n", true, "apple", "苹果"},
      {"a;b;中", true, "a", "b;中"},
      {"tab\t;\t中\r", true, "tab\t", "\t中\r"},
      {"apple;", false, "", ""},
      {";苹果", false, "", ""},
      {"apple", false, "", ""},
      {"   ;   \n", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string english, chinese;
    EXPECT_EQ(CDictDB::ParseEntryLine(c.line, english, chinese), c.entry) << c.line;
    if (c.entry) {
      EXPECT_EQ(english, c.english) << c.line;
      EXPECT_EQ(chinese, c.chinese) << c.line;
    }
  }
}

// The threshold is a byte above 150: 0x96 is exactly 150 and stays English, while 0x97 is 151 and
// makes the query Chinese. An empty query counts as English.
TEST(DictDb, QueryLanguageAndNormalisation) {
  EXPECT_EQ(CDictDB::QueryLanguage("rice"), CDictDB::kEnglish);
  EXPECT_EQ(CDictDB::QueryLanguage(""), CDictDB::kEnglish);
  EXPECT_EQ(CDictDB::QueryLanguage("\x96"), CDictDB::kEnglish);
  EXPECT_EQ(CDictDB::QueryLanguage("a\x97"), CDictDB::kChinese);
  EXPECT_EQ(CDictDB::QueryLanguage("DNA 水稻"), CDictDB::kChinese);

  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  // With case folded, "(Soil)-[Test]" loses its brackets and hyphen to give "soiltest". Outer
  // spaces are trimmed but the inner one is kept.
  EXPECT_EQ(db.NormalizeKey("(Soil)-[Test]"), "soiltest");
  EXPECT_EQ(db.NormalizeKey("  apple (fruit) "), "apple fruit");
  {
    CDBF::ScopedReadOptions reversed(db, kLookupReadOptions.WithReverseText(true));
    // Folded and reversed, the text becomes "]tset[-)lios(". Deletion then leaves "tsetlios",
    // since reversal comes before deletion.
    EXPECT_EQ(db.NormalizeKey("(Soil)-[Test]"), "tsetlios");
  }
  // A trail byte equal to '[' or ']' goes too: deletion is byte-wise.
  EXPECT_EQ(db.NormalizeKey("\xB0\x5B\xB0\x5D"), "\xB0\xB0");
}

// Lines handed out from a list, as an expanding package would.
class ListedLines : public ILineSource {
 public:
  explicit ListedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // bufferSize is ignored. Returning false after the last line is what ends the import.
  bool ReadLine(std::string& line, size_t /*bufferSize*/) override {
    if (next_ == lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// The import goes on a thread, or, when the system refuses one, on the
// caller's before StartImportThread returns: either way every line is read.
TEST(DictDb, ImportRunsEvenWhenNoThreadCanBeStarted) {
  // In the refused pass, the test hook denies the thread start, so the import must already be done
  // when StartImportThread returns. In both passes every line must be counted and written.
  for (const bool refused : {false, true}) {
    TestDir dir;
    CDictDB db;
    db.SetDirectory(dir.path());
    ASSERT_TRUE(db.CreateTable("imported"));
    ListedLines lines({"rice;水稻", "wheat;小麦"});
    RefuseThreadStartsForTesting(refused ? 1 : 0);
    db.StartImportThread(&lines);
    if (refused) {
      EXPECT_TRUE(db.IsImportDone());
    }
    db.JoinImportThread();
    EXPECT_TRUE(db.IsImportDone()) << refused;
    EXPECT_EQ(db.ImportedCount(), 2) << refused;
    EXPECT_EQ(db.GetRecordCount(), 2) << refused;
  }
}

TEST(DictDb, FindEntryIsExactAndCaseSensitive) {
  // Both "Apple" entries share one English key. FindEntry walks the equal keys until the Chinese
  // side matches, so each is found. "apple" misses because case matters, and "苹" misses because
  // the match must be exact, not a prefix.
  DictFixture f({{"Apple", "苹果"}, {"soil", "土壤"}, {"Apple", "苹果树"}});
  ASSERT_TRUE(f.opened);
  EXPECT_TRUE(f.db.FindEntry("Apple", "苹果"));
  EXPECT_TRUE(f.db.FindEntry("Apple", "苹果树"));
  EXPECT_FALSE(f.db.FindEntry("apple", "苹果"));
  EXPECT_FALSE(f.db.FindEntry("Apple", "苹"));
  EXPECT_FALSE(f.db.FindEntry("soil", "苹果"));
}

TEST(DictDb, OpeningRebuildsMissingOrStaleIndexes) {
  TestDir dir;
  ASSERT_TRUE(MakeDictionary(dir, {{"rice", "水稻"}, {"wheat", "小麦"}}));
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  db.SetDirectory(dir.path());
  ASSERT_TRUE(db.OpenDictionary(kUserDictionary));
  EXPECT_TRUE(db.IndexesCurrent());

  // An append makes every index stale; the next opening mends them.
  ASSERT_TRUE(db.AppendEntry("barley", "大麦"));
  db.Close();
  CDictDB again;
  CDBF::ScopedReadOptions againFolded(again, kLookupReadOptions);
  again.SetDirectory(dir.path());
  ASSERT_TRUE(again.OpenDictionary(kUserDictionary));
  std::string headword;
  ASSERT_TRUE(again.FindFirst("bar", MatchMode::kPrefix, headword));
  EXPECT_EQ(headword, "barley");
}

TEST(DictDb, DeliveredDictionariesAreScrambledByPosition) {
  TestDir dir;
  // Dictionary 0 is written scrambled. The plain headword must not appear, and the first byte must
  // be the format's version byte XORed with the key for position 0.
  ASSERT_TRUE(MakeDictionary(dir, {{"rice", "水稻"}}, 0));
  std::string bytes = ReadFileBytes(dir.Path("diagr.dct"));
  EXPECT_EQ(bytes.find("rice"), std::string::npos);
  ASSERT_GT(bytes.size(), 0u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), dbf::kVersion ^ CEncrypticFile::PositionKey(0));
}

class ValidateImportTest : public ::testing::Test {
 protected:
  // Writes the text to import.txt and validates it from its start. The widths are left in db and
  // the lines of the longest sides in the two longs.
  bool Validate(const std::string& text) {
    std::string path = dir.Path("import.txt");
    WriteFileBytes(path, text);
    CStdioFile in;
    in.Open(path, CStdioFile::modeRead | CStdioFile::typeText);
    return db.ValidateImport(in, longestEnglish, longestChinese);
  }
  TestDir dir;
  CDictDB db;
  long longestEnglish = 0, longestChinese = 0;
};

// Every validation message starts with this heading. It is followed by each bad line as
// "N（reason）, ".
const char kHeading[] = "源 文 件 下 列 行 中 数 据 有 错， 请 改 正 再 重 新 引 入:\r\n";

TEST_F(ValidateImportTest, GoodFileGivesLongestSidesAndTheirLines) {
  EXPECT_TRUE(Validate("rice;水稻\r\nsoil science;土壤学\nwheat;小麦粉\n"));
  EXPECT_EQ(db.GetEnglishWidth(), 12);
  EXPECT_EQ(longestEnglish, 2);
  EXPECT_EQ(db.GetChineseWidth(), 6);
  EXPECT_EQ(longestChinese, 2);  // ties keep the earlier line
}

TEST_F(ValidateImportTest, BadLinesAreListed) {
  EXPECT_FALSE(Validate("rice;水稻\nsoil;土壤\napple;apple\n水稻;rice\nno separator\n"));
  EXPECT_EQ(db.ValidationMessage(),
            std::string(kHeading) + "3（中文部分没有汉字）, 4（英文部分含有非英文字符）, 5（没有分号）, ");
}

TEST_F(ValidateImportTest, ListsAtMostFiftyOneBadLines) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "bad\n";
  EXPECT_FALSE(Validate(text));
  std::string expected = kHeading;
  for (int i = 1; i <= 51; ++i) expected += std::to_string(i) + "（没有分号）, ";
  EXPECT_EQ(db.ValidationMessage(), expected);
}

TEST_F(ValidateImportTest, ALongLineKeepsItsOwnNumber) {
  // A 258-byte Chinese side is accepted and widens the field beyond the default 100. A 5000-byte
  // line is reported as too long under its own number 2, and the good line after it is not listed.
  std::string chinese(258, '\xB0');
  EXPECT_TRUE(Validate("rice;水稻\na;" + chinese + "\n"));
  EXPECT_EQ(db.GetChineseWidth(), 258);
  EXPECT_EQ(longestChinese, 2);
  EXPECT_FALSE(Validate("rice;水稻\n" + std::string(5000, 'x') + "\nwheat;小麦\n"));
  EXPECT_EQ(db.ValidationMessage(), std::string(kHeading) + "2（行太长）, ");
}

// Each case: the file's bytes and the validation message after the heading
// ("" when the file is good).
TEST_F(ValidateImportTest, EveryBadLineSaysWhy) {
  // Cases, in order: a UTF-8 file with or without a BOM is accepted, and blank lines at the end
  // are allowed. A blank first line, a NUL, a CR not followed by LF (even at the end) and a
  // character GBK cannot hold are each bad. In a BOM-marked file a GBK byte pair is not UTF-8.
  // Empty sides are reported separately from a missing ';'.
  struct Case {
    std::string text;
    std::string bad;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "apple;\xE8\x8B\xB9\xE6\x9E\x9C\r\n",
       ""},
      {"apple;\xE8\x8B\xB9\xE6\x9E\x9C\n", ""},
      {"apple;苹果\r\n\r\n  \n", ""},
      {"\napple;苹果\n", "1（空行）, "},
      {std::string("apple;苹\0果\n", 11), "1（含有空字符(NUL)）, "},
      {"apple;苹果\rpear;梨\r\n", "1（含有不成对的回车符(CR)）, "},
      {"rice;水稻\napple;苹果\r", "2（含有不成对的回车符(CR)）, "},
      {"smile;\xE7\xAC\x91\nface;\xF0\x9F\x98\x80\n", "2（含有GBK不能表示的字符）, "},
      {"\xEF\xBB\xBF"
       "a;\xE7\xAC\x91\nb;\xB0\xA1\n",
       "2（含有不是UTF-8的字节）, "},
      {"apple;\napple\n;苹果\n", "1（中文部分为空）, 2（没有分号）, 3（英文部分为空）, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    EXPECT_EQ(Validate(c.text), c.bad.empty());
    if (!c.bad.empty()) {
      EXPECT_EQ(db.ValidationMessage(), std::string(kHeading) + c.bad);
    }
  }
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

// Building the four indexes from one read of each side gives exactly the
// files that building each index on its own gives.
TEST(DictDb, BuildIndexesMatchesIndexesBuiltOneByOne) {
  Entries entries;
  const char* english[] = {"Soil", "(soil)", "top-soil", "  rice ", "Rice", "[x]y", "a", "ab", "AB-C", "zz"};
  const char* chinese[] = {"土壤", "土", "表土", "水稻", "稻(米)", "乙", "甲", "甲乙", "丙-丁", "[戊]"};
  // 300 entries mix case, spaces, brackets and hyphens. With the i % 7 suffix, many keys repeat,
  // so ties in the sort order are exercised too.
  for (int i = 0; i < 300; ++i) entries.push_back({english[i % 10] + std::to_string(i % 7), chinese[(i * 3) % 10]});
  DictFixture f(entries);
  ASSERT_TRUE(f.opened);
  ASSERT_TRUE(f.db.BuildIndexes());
  std::vector<std::string> together;
  for (const char* suffix : kIndexSuffixes)
    together.push_back(ReadFileBytes(f.db.IndexFilePath(std::string("diuse") + suffix)));

  for (int i = 0; i < 4; ++i) {
    const std::string suffix = kIndexSuffixes[i];
    // The second letter 'r' selects the reversed keys, and the first letter 'e' selects field 0.
    // Each rebuilt file must match the one BuildIndexes wrote.
    CDBF::ScopedReadOptions options(f.db, kLookupReadOptions.WithReverseText(suffix[1] == 'r'));
    ASSERT_TRUE(f.db.BuildIndex("diuse" + suffix, suffix[0] == 'e' ? 0 : 1));
    EXPECT_EQ(ReadFileBytes(f.db.IndexFilePath("diuse" + suffix)), together[i]) << suffix;
  }
}

// The operations that need options of their own (folded keys for the
// indexes, case kept for an import) put the caller's back when they end.
TEST(DictDb, IndexBuildsAndImportsPutTheCallersOptionsBack) {
  DictFixture f(Entries{{"rice", "水稻"}});
  ASSERT_TRUE(f.opened);
  // Fold off, reverse and list-all on. These are the opposite of what BuildIndexes uses
  // internally, so any leak would show.
  const ReadOptions callers = ReadOptions().WithReverseText(true).WithListAll(true);
  CDBF::ScopedReadOptions options(f.db, callers);
  ASSERT_TRUE(f.db.BuildIndexes());
  ASSERT_TRUE(WriteFileBytes(f.dir.Path("in.txt"), "Wheat;小麦\n"));
  CStdioFile text;
  ASSERT_TRUE(text.Open(f.dir.Path("in.txt"), CStdioFile::modeRead | CStdioFile::typeText));
  ASSERT_TRUE(f.db.ImportFromFile(text));
  const ReadOptions& now = f.db.GetReadOptions();
  EXPECT_FALSE(now.foldCase);
  EXPECT_TRUE(now.reverseText);
  EXPECT_TRUE(now.listAll);
}

// Two numeric fields (or any layout the program never writes) are not a
// dictionary: opening one for lookup reports it damaged instead of
// sorting its values as numbers.
TEST(DictDb, AFieldLayoutOtherThanTwoTextFieldsIsDamaged) {
  // Two numeric fields, written under the user dictionary's name and scramble mode, so that
  // OpenDictionary finds this table.
  class NumericTable : public CDBF {
   protected:
    void DefineFields() override {
      AddField("A", 'N', 10, 0);
      AddField("B", 'N', 10, 0);
    }
  };
  TestDir dir;
  {
    NumericTable table;
    table.SetDirectory(dir.path());
    table.SetExtensions("dct", "dcx");
    table.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
    ASSERT_TRUE(table.CreateTable(Dictionary(kUserDictionary).baseName));
    ASSERT_TRUE(table.PutField(0, 0, "0e999"));
    ASSERT_TRUE(table.PutField(0, 1, "0e999"));
  }
  CDictDB db;
  db.SetDirectory(dir.path());
  // The layout check refuses the table, leaves nothing open and marks the failure as damaged.
  EXPECT_FALSE(db.OpenDictionary(kUserDictionary));
  EXPECT_FALSE(db.IsOpen());
  EXPECT_TRUE(db.Failure().damaged);
}

}  // namespace
}  // namespace tevo
