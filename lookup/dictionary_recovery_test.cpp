#include "lookup/dictionary_recovery.h"

#include <gtest/gtest.h>

#include "dictstore/dict_test_support.h"
#include "dictstore/dictionary_installer.h"
#include "lookup/translation.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

// Records what the front end is asked to do; expands as tevo-cli does.
struct RecordingFront : IRecoveryFront {
  void DataFileDamaged(int number, const std::string& keptPath) override {
    calls.push_back("data " + std::to_string(number) + " " + keptPath);
  }
  void ExpandDictionaries(const std::string& directory, const std::string& packageDirectory) override {
    calls.push_back("expand");
    CDictionaryInstaller installer(directory, packageDirectory);
    while (!installer.IsDone()) installer.Tick();
  }
  void IndexesDamaged(int number) override { calls.push_back("indexes " + std::to_string(number)); }
  void IndexesNotRebuilt(int, const FileStatus& cause) override {
    calls.push_back("not rebuilt " + cause.CauseInEnglish());
  }
  std::vector<std::string> calls;
};

const char kSource[] = "Pelo-Agr-Dict-Sour\r\n20\r\n10\r\n3\r\nsoil;土壤\r\nrice;水稻\r\nwheat;小麦\r\n";

// Both delivered dictionaries expanded from their packages.
void Install(const TestDir& dir) {
  ASSERT_TRUE(MakePackage(dir, 0, kSource));
  ASSERT_TRUE(MakePackage(dir, 1, kSource));
  CDictionaryInstaller installer(dir.path() + "/");
  while (!installer.IsDone()) installer.Tick();
  ASSERT_FALSE(CDictionaryInstaller::AnyDeliveredDictionaryMissing(dir.path() + "/"));
}

CDictDB& LookupDb(CDictDB& db, const TestDir& dir) {
  db.SetDirectory(dir.path() + "/");
  return db;
}

TEST(DictionaryRecovery, ADamagedDeliveredDictionaryIsExpandedAgainAndTheDamagedFileKept) {
  TestDir dir;
  Install(dir);
  const std::string data = ReadFileBytes(dir.Path("diagr.dct"));
  const std::string damaged = data.substr(0, data.size() - 5);  // shorter than its header says
  ASSERT_TRUE(WriteFileBytes(dir.Path("diagr.dct"), damaged));

  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  RecordingFront front;
  ASSERT_TRUE(OpenMendingDamage(LookupDb(db, dir), 0, dir.path() + "/", front));
  EXPECT_EQ(front.calls, (std::vector<std::string>{"data 0 " + dir.Path("diagr.dct.damaged"), "expand"}));
  EXPECT_EQ(ReadFileBytes(dir.Path("diagr.dct.damaged")), damaged);
  EXPECT_EQ(db.GetRecordCount(), 3);
  EXPECT_EQ(Translations(db, "rice", CDictDB::kEnglish), std::vector<std::string>{"水稻"});
}

// Only damage to a delivered dictionary's data file, with its package at
// hand, is mended this way; anything else fails as opening does, touching
// nothing.
TEST(DictionaryRecovery, WhatCannotBeExpandedAgainIsLeftAsItIs) {
  struct Case {
    const char* name;
    int number;
    bool damage;      // cut the data file short
    bool removeData;  // remove the data file
    bool removePackage;
  } cases[] = {
      {"user dictionary", kUserDictionary, true, false, false},
      {"package missing", 0, true, false, true},
      {"data file missing", 0, false, true, false},
  };
  for (const Case& c : cases) {
    TestDir dir;
    Install(dir);
    ASSERT_TRUE(MakeDictionary(dir, Entries{{"soil", "土壤"}}));
    const std::string path = dir.Path(std::string(Dictionary(c.number).baseName) + ".dct");
    const std::string data = ReadFileBytes(path);
    if (c.damage) {
      ASSERT_TRUE(WriteFileBytes(path, data.substr(0, data.size() - 5)));
    }
    if (c.removeData) std::remove(path.c_str());
    if (c.removePackage) std::remove(dir.Path("diagr.zpk").c_str());

    CDictDB db;
    CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
    RecordingFront front;
    EXPECT_FALSE(OpenMendingDamage(LookupDb(db, dir), c.number, dir.path() + "/", front)) << c.name;
    EXPECT_TRUE(front.calls.empty()) << c.name;
    EXPECT_EQ(db.Failure().damaged, c.damage) << c.name;
    EXPECT_FALSE(CStdioFile::Exists(KeptDamagedPath(path))) << c.name;
  }
}

// An index entry naming no record: the search reports the damage, the
// indexes are rebuilt (or the failure is told with its cause), and a
// second search finds everything.
TEST(DictionaryRecovery, IndexesFoundDamagedAreRebuiltOrTheFailureToldWithItsCause) {
  for (bool diskFull : {false, true}) {
    DictFixture f(Entries{{"soil", "土壤"}, {"soil science", "土壤学"}, {"topsoil", "表土"}});
    ASSERT_TRUE(f.opened);
    std::string index = ReadFileBytes(f.dir.Path("diuseeo.dcx"));
    index[12] = '\x10';  // entry 0 names record 16 of 3
    ASSERT_TRUE(WriteFileBytes(f.dir.Path("diuseeo.dcx"), index));

    RecordingFront front;
    std::string headword;
    f.db.FindFirst("soil", MatchMode::kPrefix, headword);
    if (diskFull) CStdioFile::InjectWriteFailureAfter(0);
    IndexRepair repair = RebuildIndexesFoundDamaged(f.db, kUserDictionary, front);
    CStdioFile::InjectWriteFailureAfter(-1);
    if (diskFull) {
      EXPECT_EQ(repair, IndexRepair::kNotRebuilt);
      EXPECT_EQ(front.calls, (std::vector<std::string>{"indexes 2", "not rebuilt disk full"}));
      continue;
    }
    EXPECT_EQ(repair, IndexRepair::kRebuilt);
    EXPECT_EQ(front.calls, std::vector<std::string>{"indexes 2"});
    ASSERT_TRUE(f.db.FindFirst("soil", MatchMode::kPrefix, headword));
    EXPECT_EQ(headword, "soil");
    EXPECT_EQ(RebuildIndexesFoundDamaged(f.db, kUserDictionary, front), IndexRepair::kSound);
    EXPECT_EQ(front.calls.size(), 1u);
  }
}

}  // namespace
}  // namespace tevo
