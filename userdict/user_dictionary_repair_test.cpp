// A user dictionary that cannot be read is never written by the editor's
// actions, and a repair saves what can be read.
#include "userdict/user_dictionary_repair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "dictstore/dict_test_support.h"
#include "platform/le_codec.h"
#include "platform/message_host.h"
#include "userdict/user_dictionary.h"

namespace tevo {
namespace {

// Writes plain bytes over the stored (scrambled) user dictionary at `at`.
void PutPlain(const std::string& path, int64_t at, const std::string& bytes) {
  // Opens the file with the user dictionary's scramble mode, so the given plain bytes are stored
  // scrambled like the rest of the file and read back as themselves at offset `at`. An ASSERT
  // failing inside this void helper leaves only the helper, not the calling test.
  CEncrypticFile file;
  file.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
  ASSERT_TRUE(file.Open(path, CStdioFile::modeReadWrite));
  ASSERT_EQ(file.Seek(at, CStdioFile::begin), at);
  ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}
// Packs a header value into two bytes with EncodeFixed16, ready for PutPlain.
std::string Le16(int value) {
  std::string b(2, '\0');
  EncodeFixed16(reinterpret_cast<unsigned char*>(&b[0]), static_cast<uint16_t>(value));
  return b;
}
std::string Le32(int32_t value) {
  std::string b(4, '\0');
  EncodeFixed32(reinterpret_cast<unsigned char*>(&b[0]), static_cast<uint32_t>(value));
  return b;
}

// One way to damage the file: a label for SCOPED_TRACE, the function applying it to a copied file,
// and how many entries a repair must salvage afterwards.
struct Damage {
  const char* what;
  std::function<void(const std::string& path)> apply;
  long salvaged;
};

// Each case damages a copy of the two-entry dictionary from SetUp so that the editor refuses it.
// The "cut" cases salvage nothing because 5 or 50 bytes cannot hold one 201-byte record (1 flag
// byte plus two 100-byte sides). With a count of -3 the stored count is ignored, so every whole
// record in the file is read and both entries come back.
const Damage kDamages[] = {
    {"first byte changed (stored)",
     [](const std::string& p) { WriteFileBytes(p, "X" + ReadFileBytes(p).substr(1)); }, 2},
    {"header length 0", [](const std::string& p) { PutPlain(p, 8, Le16(0)); }, 2},
    {"record length 0x7fff", [](const std::string& p) { PutPlain(p, 10, Le16(0x7fff)); }, 2},
    {"field width 0", [](const std::string& p) { PutPlain(p, 32 + 16, std::string(1, '\0')); }, 2},
    {"field width 255", [](const std::string& p) { PutPlain(p, 64 + 16, "\xff"); }, 2},
    {"cut to 5 bytes", [](const std::string& p) { std::filesystem::resize_file(p, 5); }, 0},
    {"cut to 50 bytes", [](const std::string& p) { std::filesystem::resize_file(p, 50); }, 0},
    {"negative record count", [](const std::string& p) { PutPlain(p, 4, Le32(-3)); }, 2},
};

// SetUp stores apple and pear and finishes editing, so each test starts from a sound file with
// current indexes. The host records every message and answers queued questions.
class DamagedUserDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.Path("diuse.dct");
    CDictDB db;
    db.SetDirectory(dir.path());
    ASSERT_TRUE(OpenUserDictionaryForEditing(db));
    bool changed = false;
    ASSERT_EQ(AddUserEntry(db, "apple", "苹果", changed), AddResult::kAdded);
    ASSERT_EQ(AddUserEntry(db, "pear", "梨", changed), AddResult::kAdded);
    ASSERT_TRUE(FinishEditing(db, true));
    WriteFileBytes(dir.Path("in.txt"), "plum;李子\r\n");
  }
  TestDir dir;
  std::string path;
  RecordingMessageHost host;
};

// Each damage gets its own directory holding a copy of the sound file, so the cases do not affect
// one another. The test checks that opening refuses the copy and leaves its bytes alone, that a
// declined repair also leaves it alone, and that a repair saves the readable entries and keeps the
// damaged bytes aside.
TEST_F(DamagedUserDictionaryTest, NoActionWritesItAndRepairSavesTheReadableEntries) {
  const std::string sound = ReadFileBytes(path);
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    TestDir here;
    const std::string file = here.Path("diuse.dct");
    WriteFileBytes(file, sound);
    damage.apply(file);
    const std::string damaged = ReadFileBytes(file);
    WriteFileBytes(here.Path("in.txt"), "plum;李子\r\n");

    CDictDB db;
    db.SetDirectory(here.path());
    host.Clear();
    // With the default kRefuse there is exactly one message, which names the file and the repair
    // command, and db stays closed.
    EXPECT_FALSE(OpenUserDictionaryForEditing(db));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].find(file), std::string::npos);
    EXPECT_NE(host.Messages()[0].find("tevo-cli repair"), std::string::npos);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(ReadFileBytes(file), damaged);

    // Declining the offered repair leaves it as it is as well.
    host.QueueAnswer(false);
    // The queued No answers the single repair question, and no bytes change.
    EXPECT_FALSE(OpenUserDictionaryForEditing(db, OnDamage::kOfferRepair));
    EXPECT_EQ(host.Questions().size(), 1u);
    EXPECT_EQ(ReadFileBytes(file), damaged);

    RepairReport report;
    ASSERT_EQ(RepairUserDictionary(here.path(), report), RepairResult::kRepaired);
    EXPECT_EQ(report.salvaged, damage.salvaged);
    EXPECT_EQ(ReadFileBytes(report.keptPath), damaged);
    // rfind with position 0 only matches at the start, so this checks that the kept name begins
    // with the file name plus ".damaged-".
    EXPECT_EQ(report.keptPath.rfind(file + ".damaged-", 0), 0u) << report.keptPath;

    ASSERT_TRUE(OpenUserDictionaryForEditing(db));
    EXPECT_EQ(db.GetRecordCount(), damage.salvaged);
    if (damage.salvaged == 2) {
      EXPECT_TRUE(db.FindEntry("pear", "梨"));
    }
    // Nothing was edited, yet the indexes are current, because the repair itself rebuilt them.
    EXPECT_TRUE(FinishEditing(db, false));
    EXPECT_TRUE(db.IndexesCurrent());
  }
}

TEST_F(DamagedUserDictionaryTest, OfferedRepairThenOpensTheRepairedDictionary) {
  // A record count of -1 makes the header unreadable. The queued Yes lets the offered repair run,
  // so the open succeeds on the repaired file with both entries, and the one message shown is the
  // repair summary.
  PutPlain(path, 4, Le32(-1));
  host.QueueAnswer(true);
  CDictDB db;
  db.SetDirectory(dir.path());
  ASSERT_TRUE(OpenUserDictionaryForEditing(db, OnDamage::kOfferRepair));
  EXPECT_EQ(db.GetRecordCount(), 2);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_NE(host.Messages()[0].find("救回 2 个词条"), std::string::npos);
}

// The three repairs may run within the same second, so KeepAside must fall back to the "-2" and
// "-3" suffixes. All three kept copies must still exist afterwards.
TEST_F(DamagedUserDictionaryTest, AKeptCopyIsNeverReplaced) {
  std::vector<std::string> kept;
  for (int round = 0; round < 3; ++round) {
    // Writing 0x04 over the plain first byte damages the header again before each round.
    PutPlain(path, 0, "\x04");
    RepairReport report;
    ASSERT_EQ(RepairUserDictionary(dir.path(), report), RepairResult::kRepaired);
    kept.push_back(report.keptPath);
  }
  EXPECT_NE(kept[0], kept[1]);
  EXPECT_NE(kept[1], kept[2]);
  for (const std::string& copy : kept) EXPECT_TRUE(std::filesystem::exists(copy)) << copy;
}

// Three cases are covered: a sound file, a damaged file that another opener holds exclusively, and
// a directory without a dictionary. None of them may change or create the file.
TEST_F(DamagedUserDictionaryTest, SoundMissingAndHeldDictionariesAreLeftAlone) {
  const std::string sound = ReadFileBytes(path);
  RepairReport report;
  EXPECT_EQ(RepairUserDictionary(dir.path(), report), RepairResult::kNothingToRepair);
  EXPECT_EQ(ReadFileBytes(path), sound);

  PutPlain(path, 0, "\x04");
  const std::string damaged = ReadFileBytes(path);
  CStdioFile holder;  // another running copy
  ASSERT_TRUE(holder.Open(path, CStdioFile::modeRead | CStdioFile::shareExclusive));
  EXPECT_EQ(RepairUserDictionary(dir.path(), report), RepairResult::kFailed);
  EXPECT_EQ(ReadFileBytes(path), damaged);
  holder.Close();

  TestDir empty;
  EXPECT_EQ(RepairUserDictionary(empty.path(), report), RepairResult::kNothingToRepair);
  EXPECT_FALSE(std::filesystem::exists(empty.Path("diuse.dct")));
}

// This table opens as a table but fails the editor's layout check, so the repair copies it entry
// by entry. The 120-byte English side exceeds the 100-byte limit and is counted as unreadable: 1
// entry salvaged, 1 unreadable.
TEST_F(DamagedUserDictionaryTest, OtherFieldWidthsAreCopiedIntoTheEditorsLayout) {
  std::filesystem::remove(path);
  CDictDB wide;
  wide.SetDirectory(dir.path());
  wide.SetScrambleMode(kScrambleKeyByte);
  wide.SetFieldWidths(150, 100);
  ASSERT_TRUE(wide.CreateTable("diuse"));
  ASSERT_TRUE(wide.AppendEntry("apple", "苹果"));
  ASSERT_TRUE(wide.AppendEntry(std::string(120, 'a'), "长"));
  wide.Close();
  RepairReport report;
  ASSERT_EQ(RepairUserDictionary(dir.path(), report), RepairResult::kRepaired);
  EXPECT_EQ(report.salvaged, 1);
  EXPECT_EQ(report.unreadable, 1);
  CDictDB db;
  db.SetDirectory(dir.path());
  ASSERT_TRUE(OpenUserDictionaryForEditing(db));
  EXPECT_TRUE(db.FindEntry("apple", "苹果"));
}

}  // namespace
}  // namespace tevo
