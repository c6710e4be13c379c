/*
 * Exercises the editing functions against a real file in a temporary directory. Opening creates an
 * empty dictionary and holds it exclusively, adding checks sides and duplicates, importing appends
 * or replaces (with summaries, refusals and an optional question), and exporting writes CR LF
 * lines. Injected write failures and a child process killed partway through an import must leave
 * what was stored before. Every message goes to a recording host, so the exact texts can be
 * compared.
 */
#include "userdict/user_dictionary.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "dictstore/dict_test_support.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

// Members are built in declaration order, so `folded` applies kLookupReadOptions to an already
// built db. It is destroyed before db. SetUp opens the dictionary, so every test starts with an
// empty dictionary held exclusively.
class UserDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.SetDirectory(dir.path());
    ASSERT_TRUE(OpenUserDictionaryForEditing(db));
  }
  std::string WriteText(const std::string& text) {
    std::string path = dir.Path("in.txt");
    WriteFileBytes(path, text);
    return path;
  }
  // Clears summary first, so a refused import cannot be checked against the previous import's
  // summary. `changed` is thrown away.
  bool Import(const std::string& text, ImportMode mode) {
    bool changed = false;
    summary.clear();
    return ImportUserEntries(db, WriteText(text), mode, changed, summary);
  }
  // Reads field 0 of every record in record order, skipping any record it cannot read.
  std::vector<std::string> Englishes() {
    std::vector<std::string> all;
    std::string text;
    for (int32_t r = 0; r < db.GetRecordCount(); ++r)
      if (db.GetField(r, 0, text)) all.push_back(text);
    return all;
  }

  TestDir dir;
  CDictDB db;
  CDBF::ScopedReadOptions folded{db, kLookupReadOptions};
  RecordingMessageHost host;
  std::string summary;
};

// While the editor holds the file, even a plain read-only open fails. After FinishEditing(db,
// true) that open succeeds and the indexes are current.
TEST_F(UserDictionaryTest, CreatedOnFirstUseWithTwoHundredByteFieldsAndHeldExclusively) {
  EXPECT_EQ(db.GetFieldWidth(0), 100);
  EXPECT_EQ(db.GetFieldWidth(1), 100);
  EXPECT_EQ(db.GetScrambleMode(), kScrambleKeyByte);
  CStdioFile other;
  EXPECT_FALSE(other.Open(dir.Path("diuse.dct"), CStdioFile::modeRead));
  EXPECT_TRUE(FinishEditing(db, true));
  EXPECT_TRUE(other.Open(dir.Path("diuse.dct"), CStdioFile::modeRead));
  EXPECT_TRUE(db.IndexesCurrent());
}

// Widths of 60 and 100 fail the layout check. The refusal message starts with the data-error text,
// and the file is neither removed nor created anew.
TEST_F(UserDictionaryTest, RefusesADictionaryWithOtherWidths) {
  db.Close();
  TestDir other;
  CDictDB wrong;
  wrong.SetDirectory(other.path());
  wrong.SetScrambleMode(kScrambleKeyByte);
  wrong.SetFieldWidths(60, 100);
  ASSERT_TRUE(wrong.CreateTable("diuse"));
  wrong.Close();
  CDictDB editor;
  editor.SetDirectory(other.path());
  EXPECT_FALSE(OpenUserDictionaryForEditing(editor));
  EXPECT_EQ(host.Messages().back().rfind("自定义词典数据错误，不能操作！", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(other.Path("diuse.dct")));
}

// An empty side is refused without setting `changed`. A leading space makes a distinct entry,
// since sides are not trimmed.
TEST_F(UserDictionaryTest, AddChecksEmptySidesAndDuplicates) {
  bool changed = false;
  EXPECT_EQ(AddUserEntry(db, "", "苹果", changed), AddResult::kEmpty);
  EXPECT_FALSE(changed);
  EXPECT_EQ(host.Messages().back(), "中文或英文词条不能为空！");
  EXPECT_EQ(AddUserEntry(db, "apple", "苹果", changed), AddResult::kAdded);
  EXPECT_TRUE(changed);
  EXPECT_EQ(AddUserEntry(db, "apple", "苹果", changed), AddResult::kDuplicate);
  EXPECT_EQ(host.Messages().back(), "要添加的词条已经存在!");
  EXPECT_EQ(AddUserEntry(db, " apple", "苹果", changed), AddResult::kAdded);  // not trimmed
  EXPECT_EQ(db.GetRecordCount(), 2);
}

// One hundred ASCII bytes, or fifty 麦, fit exactly. One more byte on either side is refused with a
// message naming that side, and the stored Chinese side comes back uncut.
TEST_F(UserDictionaryTest, AddRefusesSidesLongerThanTheFieldInsteadOfCuttingThem) {
  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += "麦";
  bool changed = false;
  EXPECT_EQ(AddUserEntry(db, std::string(100, 'e'), fifty, changed), AddResult::kAdded);
  EXPECT_EQ(AddUserEntry(db, std::string(101, 'e'), "麦", changed), AddResult::kTooLong);
  EXPECT_NE(host.Messages().back().find("英文词意超过了100个字节"), std::string::npos);
  EXPECT_EQ(AddUserEntry(db, "wheat", fifty + "麦", changed), AddResult::kTooLong);
  EXPECT_NE(host.Messages().back().find("中文词意超过了100个字节"), std::string::npos);
  EXPECT_EQ(db.GetRecordCount(), 1);
  std::string stored;
  ASSERT_TRUE(db.GetField(0, 1, stored));
  EXPECT_EQ(stored, fifty);
}

// The summary tells append ("追加了") apart from replace ("写入了") and gives the total after the
// import. No message is shown, because showing the summary is left to the caller.
TEST_F(UserDictionaryTest, ImportAppendsThenReplaces) {
  ASSERT_TRUE(Import("rice;水稻\r\nwheat;小麦\r\n", ImportMode::kAppend));
  EXPECT_EQ(summary, "追加了2个词条，现有词条2");
  ASSERT_TRUE(Import("barley;大麦\n", ImportMode::kAppend));
  EXPECT_EQ(summary, "追加了1个词条，现有词条3");
  ASSERT_TRUE(Import("oats;燕麦\nrye;黑麦\n", ImportMode::kReplace));
  EXPECT_EQ(summary, "写入了2个词条，现有词条2");
  EXPECT_EQ(Englishes(), (std::vector<std::string>{"oats", "rye"}));
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(UserDictionaryTest, ImportRefusalsLeaveTheDictionaryAlone) {
  ASSERT_TRUE(Import("rice;水稻\n", ImportMode::kAppend));
  bool changed = false;
  EXPECT_FALSE(ImportUserEntries(db, dir.Path("missing.txt"), ImportMode::kReplace, changed, summary));
  EXPECT_EQ(host.Messages().back(), "指定的文件不能打开");

  EXPECT_FALSE(Import("ok;好\nbad line\n", ImportMode::kReplace));
  EXPECT_EQ(host.Messages().back(),
            "源 文 件 下 列 行 中 数 据 有 错， 请 改 正 再 重 新 引 入:\r\n2（没有分号）, ");

  std::string longEnglish(101, 'e');
  EXPECT_FALSE(Import("ok;好\n" + longEnglish + ";长\n", ImportMode::kReplace));
  EXPECT_EQ(host.Messages().back(),
            "词条长超过了100个字母（50个汉字），\r最长英文词在2行，最长中文词在1行，\r请修改使之短于100个字母!");
  EXPECT_EQ(Englishes(), std::vector<std::string>{"rice"});
}

// The byte-order mark and the blank line are skipped, and the UTF-8 sides are found again in their
// GBK form. A NUL inside a line, or lines ending in CR alone, make a replace fail, and the 2
// stored entries remain.
TEST_F(UserDictionaryTest, Utf8FilesAreStoredAsGbkAndMangledLinesImportNothing) {
  // 苹果 and 梨 in UTF-8, with and without a byte-order mark.
  ASSERT_TRUE(
      Import("\xEF\xBB\xBF"
             "apple;\xE8\x8B\xB9\xE6\x9E\x9C\r\n",
             ImportMode::kAppend));
  ASSERT_TRUE(Import("pear;\xE6\xA2\xA8\n\n", ImportMode::kAppend));
  EXPECT_TRUE(db.FindEntry("apple", "苹果"));
  EXPECT_TRUE(db.FindEntry("pear", "梨"));
  const std::string nul("apple;苹\0果\n", 11);
  for (const std::string& text : {nul, std::string("apple;苹果\rpear;梨\r")}) {
    EXPECT_FALSE(Import(text, ImportMode::kReplace));
    EXPECT_EQ(db.GetRecordCount(), 2);
  }
}

// Replacing an empty dictionary asks nothing. With 2 entries, No leaves both in place and
// `changed` false, while Yes replaces them with barley.
TEST_F(UserDictionaryTest, ReplacingEntriesAsksFirstWhenAsked) {
  bool changed = false;
  const std::string replacement = WriteText("oats;燕麦\n");
  ASSERT_TRUE(ImportUserEntries(db, replacement, ImportMode::kReplace, changed, summary, true));
  EXPECT_TRUE(host.Questions().empty()) << "an empty dictionary loses nothing";
  ASSERT_TRUE(Import("rye;黑麦\n", ImportMode::kAppend));
  const std::string again = WriteText("barley;大麦\n");

  host.QueueAnswer(false);
  changed = false;
  EXPECT_FALSE(ImportUserEntries(db, again, ImportMode::kReplace, changed, summary, true));
  EXPECT_FALSE(changed);
  ASSERT_EQ(host.Questions().size(), 1u);
  EXPECT_EQ(host.Questions()[0],
            "自定义词典中现有2个词条，替换后它们将全部被所引入的词条取代。\r\n你确实要替换吗?");
  EXPECT_EQ(Englishes(), (std::vector<std::string>{"oats", "rye"}));

  host.QueueAnswer(true);
  EXPECT_TRUE(ImportUserEntries(db, again, ImportMode::kReplace, changed, summary, true));
  EXPECT_EQ(Englishes(), std::vector<std::string>{"barley"});
}

// Writes fail once the injected limit is reached, and -1 turns the failure off again. In both
// modes the 200-line import fails partway and only rice and wheat remain.
TEST_F(UserDictionaryTest, FailedWritesKeepWhatWasStored) {
  ASSERT_TRUE(Import("rice;水稻\nwheat;小麦\n", ImportMode::kAppend));
  std::string many;
  for (int i = 0; i < 200; ++i) many += "word" + std::to_string(i) + ";词\n";
  for (ImportMode mode : {ImportMode::kAppend, ImportMode::kReplace}) {
    CStdioFile::InjectWriteFailureAfter(3000);
    EXPECT_FALSE(Import(many, mode));
    CStdioFile::InjectWriteFailureAfter(-1);
    EXPECT_EQ(Englishes(), (std::vector<std::string>{"rice", "wheat"}));
  }
  // And the file says so after reopening too.
  ASSERT_TRUE(FinishEditing(db, true));
  // After FinishEditing the stored count is still 2, not the count of the records written before
  // the failure.
  EXPECT_EQ(db.GetRecordCount(), 2);
}

// Records come out in the order they were appended (wheat before rice) even with an index open.
// The trailing space of "rice " is absent from the exported line.
TEST_F(UserDictionaryTest, ExportWritesCrLfLinesInPhysicalOrder) {
  ASSERT_TRUE(Import("wheat;小麦\nrice ;水稻\n", ImportMode::kAppend));
  ASSERT_TRUE(FinishEditing(db, true));
  ASSERT_TRUE(db.OpenIndex("diuseeo"));  // export ignores index order
  std::string path = dir.Path("out.txt");
  ASSERT_TRUE(ExportUserEntries(db, path));
  CStdioFile in;
  ASSERT_TRUE(in.Open(path, CStdioFile::modeRead));
  std::string bytes(64, '\0');
  bytes.resize(in.Read(&bytes[0], bytes.size()));
  EXPECT_EQ(bytes, "wheat;小麦\r\nrice;水稻\r\n");
}

// An export that fails half-way leaves the file it was to replace whole and
// no temporary file beside it; through a symbolic link it replaces the
// link's target and keeps the link.
TEST_F(UserDictionaryTest, ExportNeverCostsTheFileItReplaces) {
  // A write failure after 5 leaves keep.txt unchanged, with no other file whose name starts with
  // keep.txt beside it.
  ASSERT_TRUE(Import("wheat;小麦\nrice;水稻\n", ImportMode::kAppend));
  ASSERT_TRUE(FinishEditing(db, true));
  const std::string kept = dir.Path("keep.txt");
  WriteFileBytes(kept, "important\n");
  CStdioFile::InjectWriteFailureAfter(5);
  EXPECT_FALSE(ExportUserEntries(db, kept));
  CStdioFile::InjectWriteFailureAfter(-1);
  EXPECT_EQ(ReadFileBytes(kept), "important\n");
  int filesInFolder = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    filesInFolder += entry.path().filename().string().rfind("keep.txt", 0) == 0 ? 1 : 0;
  EXPECT_EQ(filesInFolder, 1);

  const std::string link = dir.Path("link.txt");
  std::filesystem::create_symlink(kept, link);
  ASSERT_TRUE(ExportUserEntries(db, link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(kept), "wheat;小麦\r\nrice;水稻\r\n");
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

// The count of a table is written when it is closed, so a process killed
// in the middle of an import leaves the entries stored before, with their
// indexes still matching.
TEST(UserDictionaryKill, AnImportKilledHalfWayKeepsTheEarlierEntries) {
  // The inner scope closes the first CDictDB, releasing its exclusive hold before the child opens
  // the file.
  TestDir dir;
  RecordingMessageHost host;
  {
    CDictDB db;
    CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
    db.SetDirectory(dir.path());
    ASSERT_TRUE(OpenUserDictionaryForEditing(db));
    ASSERT_TRUE(db.AppendEntry("rice", "水稻"));
    ASSERT_TRUE(FinishEditing(db, true));
  }
  std::string many;
  // 200000 lines make an import that runs long enough to be killed while it is writing.
  for (int i = 0; i < 200000; ++i) many += "word" + std::to_string(i) + ";词\n";
  ASSERT_TRUE(WriteFileBytes(dir.Path("big.txt"), many));

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CDictDB db;
    db.SetDirectory(dir.path());
    bool changed = false;
    std::string summary;
    if (OpenUserDictionaryForEditing(db))
      ImportUserEntries(db, dir.Path("big.txt"), ImportMode::kAppend, changed, summary);
    // _exit ends the child without running the test framework's exit handlers or the parent's
    // destructors again.
    _exit(0);
  }
  // Kill it while the table grows.
  struct stat info {};
  // Waits up to about 5000 polls of 1 ms until the file passes 1000000 bytes, roughly 4975 records
  // of 201 bytes, and kills the child even if the file never gets that large.
  for (int i = 0; i < 5000; ++i) {
    if (stat(dir.Path("diuse.dct").c_str(), &info) == 0 && info.st_size > 1000000) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  db.SetDirectory(dir.path());
  // Opening for lookup reads the count written when the table was last closed, so the killed
  // import's records are not counted and the indexes still match that single entry.
  ASSERT_TRUE(db.OpenDictionary(kUserDictionary));
  EXPECT_EQ(db.GetRecordCount(), 1);
  EXPECT_TRUE(db.IndexesCurrent());
}

}  // namespace
}  // namespace tevo
