#include "dictstore/dictionary_installer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "dictstore/dict_test_support.h"
#include "dictstore/dictionary_table.h"
#include "dictstore/lzw_file_codec.h"
#include "platform/message_host.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

std::string Source(int entries, const std::string& marker = "Pelo-Agr-Dict-Sour") {
  std::string text = marker + "\r\n40\r\n20\r\n" + std::to_string(entries) + "\r\n";
  for (int i = 0; i < entries; ++i) text += "word" + std::to_string(i) + ";词" + std::to_string(i) + "\r\n";
  return text;
}

// Ticks until the installer is done, as the dialog's timer would; a
// deadline rather than a count of ticks, so that a loaded machine or a
// sanitizer build (100,000 entries take seconds there) does not fail it.
void RunToEnd(CDictionaryInstaller& installer) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!installer.IsDone() && std::chrono::steady_clock::now() < deadline) {
    installer.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(installer.IsDone());
}

int32_t EntryCount(const TestDir& dir, int number) {
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  db.SetDirectory(dir.path());
  if (!db.OpenDictionary(number)) return -1;
  return db.GetRecordCount();
}

TEST(DictionaryInstaller, ExpandsOnlyTheMissingDictionaryAndIndexesIt) {
  TestDir dir;
  RecordingMessageHost host;
  ASSERT_TRUE(MakePackage(dir, 0, Source(5)));
  ASSERT_TRUE(MakePackage(dir, 1, Source(2000)));
  {
    CDictionaryInstaller first(dir.path());
    RunToEnd(first);
  }
  ASSERT_EQ(EntryCount(dir, 1), 2000);
  // Remove digen only: the next run expands it alone.
  std::remove(dir.Path("digen.dct").c_str());
  std::remove(dir.Path("diagr.zpk").c_str());
  CDictionaryInstaller installer(dir.path());
  RunToEnd(installer);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(installer.Progress(), 100);
  EXPECT_EQ(EntryCount(dir, 0), 5);
  EXPECT_EQ(EntryCount(dir, 1), 2000);

  CDictDB db;
  db.SetDirectory(dir.path());
  db.SetScrambleMode(kScramblePositionTable);
  ASSERT_TRUE(db.OpenTable("digen"));
  EXPECT_TRUE(db.IndexesCurrent());
  EXPECT_EQ(db.GetFieldWidth(0), 40);
  EXPECT_EQ(db.GetFieldWidth(1), 20);
  std::string headword;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  ASSERT_TRUE(db.FindFirst("word1999", MatchMode::kPrefix, headword));
}

// An installed program expands the read-only packages of its data folder
// into the user's own folder, which holds no package.
TEST(DictionaryInstaller, ExpandsPackagesFromAnotherDirectory) {
  TestDir packages, data;
  RecordingMessageHost host;
  ASSERT_TRUE(MakePackage(packages, 0, Source(5)));
  ASSERT_TRUE(MakePackage(packages, 1, Source(7)));
  CDictionaryInstaller installer(data.path() + "/", packages.path() + "/");
  RunToEnd(installer);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(EntryCount(data, 0), 5);
  EXPECT_EQ(EntryCount(data, 1), 7);
  EXPECT_FALSE(CStdioFile::Exists(packages.Path("diagr.dct")));
  EXPECT_FALSE(CStdioFile::Exists(data.Path("diagr.zpk")));
}

TEST(DictionaryInstaller, MissingAndDamagedPackagesAreReportedAndSkipped) {
  TestDir dir;
  RecordingMessageHost host;
  ASSERT_TRUE(MakePackage(dir, 0, Source(3, "Not-A-Source")));
  CDictionaryInstaller installer(dir.path());
  RunToEnd(installer);
  std::vector<std::string> messages = host.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "压缩词库有错误: " + dir.Path("diagr.zpk"));
  EXPECT_EQ(messages[1], "找不到压缩词库：" + dir.Path("digen.zpk"));
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("diagr.dct")));
  EXPECT_TRUE(CDictionaryInstaller::AnyDeliveredDictionaryMissing(dir.path()));
}

TEST(DictionaryInstaller, AbortKeepsWhatWasExpandedSaysSoAndGoesOnWithTheNext) {
  TestDir dir;
  RecordingMessageHost host;
  ASSERT_TRUE(MakePackage(dir, 0, Source(200000)));
  ASSERT_TRUE(MakePackage(dir, 1, Source(10)));
  CDictionaryInstaller installer(dir.path());
  installer.Tick();
  ASSERT_TRUE(installer.IsRunning());
  EXPECT_NE(installer.MessageText().find("普通农业学"), std::string::npos);
  host.QueueAnswer(false);
  EXPECT_FALSE(installer.OnAbort());
  for (int i = 0; i < 2500 && installer.Progress() < 1; ++i) {  // some entries arrive
    installer.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  host.QueueAnswer(true);
  EXPECT_FALSE(installer.OnAbort());  // stays open while the expansion winds down
  EXPECT_EQ(host.Questions().back(), "你确实要中断此操作吗?");
  RunToEnd(installer);
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("diagr-partial.dct")));
  int32_t kept = EntryCount(dir, 0);
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, 200000);
  EXPECT_EQ(EntryCount(dir, 1), 10);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0],
            "《普通农业学》词库的解压缩已中断，保留了已解出的" + std::to_string(kept) +
                "个词条。\r\n如需完整的词库，请删除本目录中的 diagr.dct 文件后重新启动，系统将重建词库。");

  // Every kept entry is whole: the line the abort cut short is dropped.
  CDictDB db;
  db.SetDirectory(dir.path());
  db.SetScrambleMode(kScramblePositionTable);
  ASSERT_TRUE(db.OpenTable("diagr"));
  EXPECT_TRUE(db.IndexesCurrent());
  std::string english, chinese;
  ASSERT_TRUE(db.GetField(kept - 1, 0, english));
  ASSERT_TRUE(db.GetField(kept - 1, 1, chinese));
  EXPECT_EQ(english, "word" + std::to_string(kept - 1));
  EXPECT_EQ(chinese, "词" + std::to_string(kept - 1));
  EXPECT_FALSE(CDictionaryInstaller::AnyDeliveredDictionaryMissing(dir.path()));
}

TEST(DictionaryInstaller, AbortWithNothingRunningFinishes) {
  TestDir dir;
  RecordingMessageHost host;
  CDictionaryInstaller installer(dir.path());
  host.QueueAnswer(true);
  EXPECT_TRUE(installer.OnAbort());
  EXPECT_TRUE(installer.IsDone());
}

TEST(DictionaryInstaller, AFullDiskRemovesThePartialFileAndSaysSo) {
  TestDir dir;
  RecordingMessageHost host;
  ASSERT_TRUE(MakePackage(dir, 0, Source(3000)));
  ASSERT_TRUE(MakePackage(dir, 1, Source(3)));
  CDictionaryInstaller installer(dir.path());
  CStdioFile::InjectWriteFailureAfter(20000);
  RunToEnd(installer);
  CStdioFile::InjectWriteFailureAfter(-1);
  ASSERT_FALSE(host.Messages().empty());
  EXPECT_EQ(host.Messages()[0].find("《普通农业学》词库写入失败"), 0u);
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("diagr.dct")));
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

// A process killed in the middle of an expansion leaves no data file, so
// the next start expands the dictionary whole.
TEST(DictionaryInstaller, AnExpansionKilledHalfWayIsRedoneWhole) {
  TestDir dir;
  ASSERT_TRUE(MakePackage(dir, 0, Source(100000)));
  ASSERT_TRUE(MakePackage(dir, 1, Source(3)));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CDictionaryInstaller installer(dir.path());
    for (;;) {
      installer.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Kill it once the table is being filled.
  for (int i = 0; i < 5000 && !CStdioFile::Exists(dir.Path("diagr-partial.dct")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("diagr.dct")));

  CDictionaryInstaller again(dir.path());
  RunToEnd(again);
  EXPECT_EQ(EntryCount(dir, 0), 100000);
  EXPECT_EQ(EntryCount(dir, 1), 3);
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

// A package whose code stream breaks off gives the text decoded so far;
// that is no dictionary to keep.
TEST(DictionaryInstaller, ATruncatedPackageIsReportedAndLeavesNoDataFile) {
  TestDir dir;
  RecordingMessageHost host;
  ASSERT_TRUE(MakePackage(dir, 0, Source(5000)));
  ASSERT_TRUE(MakePackage(dir, 1, Source(3)));
  std::string package = ReadFileBytes(dir.Path("diagr.zpk"));
  ASSERT_TRUE(WriteFileBytes(dir.Path("diagr.zpk"), package.substr(0, package.size() / 2)));
  CDictionaryInstaller installer(dir.path());
  RunToEnd(installer);
  EXPECT_EQ(host.Messages(),
            std::vector<std::string>{"压缩词库有错误: " + dir.Path("diagr.zpk") + "\r\n压缩数据不完整"});
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("diagr.dct")));
  EXPECT_EQ(EntryCount(dir, 1), 3);
}

// A package whose text was changed on the way is refused with the cause:
// a line that is no entry, a side wider than the header's field width
// (it would be stored cut), a control byte, an entry count that disagrees
// with line 4. Nothing of it is kept, so the next start expands it again.
TEST(DictionaryInstaller, APackageWithADamagedTextIsRefusedWithItsCause) {
  const std::string header = "Pelo-Agr-Dict-Sour\r\n10\r\n10\r\n";
  struct Case {
    std::string text;
    std::string cause;
  } cases[] = {
      {header + "3\r\nsoil;土壤\r\nrice水稻\r\nwheat;小麦\r\n", "第6行不是词条"},
      {header + "3\r\nsoil;土壤\r\n\r\nrice;\r\nwheat;小麦\r\n", "第6行不是词条"},
      {header + "2\r\nsoil;土壤\r\nagriculture;农业\r\n", "第6行长于词库字段的宽度"},
      {header + "2\r\nsoil;土壤土壤土壤\r\nrice;水稻\r\n", "第5行长于词库字段的宽度"},
      {header + "2\r\nsoil;土" + std::string(1, '\0') + "壤\r\nrice;水稻\r\n", "第5行含有控制字符"},
      {header + "3\r\nsoil;土壤\r\nrice;水稻\r\n", "第4行说有3个词条，实有2个"},
      {header + "1\r\nsoil;土壤\r\nrice;水稻\r\n", "第4行说有1个词条，实有2个"},
  };
  for (const Case& c : cases) {
    TestDir dir;
    RecordingMessageHost host;
    ASSERT_TRUE(MakePackage(dir, 0, c.text));
    ASSERT_TRUE(MakePackage(dir, 1, Source(3)));
    CDictionaryInstaller installer(dir.path());
    RunToEnd(installer);
    EXPECT_EQ(host.Messages(),
              std::vector<std::string>{"压缩词库有错误: " + dir.Path("diagr.zpk") + "\r\n" + c.cause})
        << c.cause;
    EXPECT_FALSE(CStdioFile::Exists(dir.Path("diagr.dct"))) << c.cause;
    EXPECT_EQ(EntryCount(dir, 1), 3) << c.cause;
  }
}

}  // namespace
}  // namespace tevo
