/*
 * Checks index building and use on a table created in a temporary directory in
 * kScramblePositionTable mode. Rows go in through FillTable, BuildIndex writes a name.inx file,
 * OpenIndex makes it active, and FieldInOrder then walks the records in index order. Expected
 * index files are built byte for byte with IndexImage, which the damage test also uses to write
 * broken indexes. Allocation and write failures are forced through injection hooks that each test
 * resets with -1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dictstore/fixed_slot_store.h"
#include "dictstore/record_file.h"
#include "dictstore/record_test_support.h"
#include "platform/le_codec.h"
#include "platform/message_host.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

class RecordIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    table.SetDirectory(dir.path());
    table.SetScrambleMode(kScramblePositionTable);
    ASSERT_TRUE(table.CreateTable("t"));
  }

  // Raw bytes of the index file that BuildIndex wrote under the given name.
  std::string IndexBytes(const std::string& name) { return ReadFileBytes(dir.Path(name + ".inx")); }

  TestDir dir;
  TextTable table;
};

// The header count and the entries are set independently, so images whose count and length
// disagree can be built.
std::string IndexImage(int32_t count, int32_t field, const std::vector<int32_t>& records) {
  std::string bytes(12 + 4 * records.size(), '\0');
  unsigned char* at = reinterpret_cast<unsigned char*>(&bytes[0]);
  EncodeFixed32(at, 0x00FF00FF);
  EncodeFixed32(at + 4, static_cast<uint32_t>(count));
  EncodeFixed32(at + 8, static_cast<uint32_t>(field));
  for (size_t i = 0; i < records.size(); ++i) EncodeFixed32(at + 12 + 4 * i, static_cast<uint32_t>(records[i]));
  return bytes;
}

// The table is scrambled, but its index is compared with a plain image. "apple" is record 1, "fig"
// 2 and "pear" 0, so the sorted entries are 1, 2, 0. Field 1 holds "1", "2" and "3" on the same
// records and gives the same order.
TEST_F(RecordIndex, IndexFileIsPlainAndHoldsTheSortedRecordNumbers) {
  ASSERT_TRUE(FillTable(table, {{"pear", "3"}, {"apple", "1"}, {"fig", "2"}}));
  ASSERT_TRUE(table.BuildIndex("byname", 0));
  ASSERT_TRUE(table.BuildIndex("byside", 1));
  EXPECT_FALSE(table.IsIndexActive());
  EXPECT_EQ(IndexBytes("byname"), IndexImage(3, 0, {1, 2, 0}));
  EXPECT_EQ(IndexBytes("byside"), IndexImage(3, 1, {1, 2, 0}));

  ASSERT_TRUE(table.OpenIndex("byname"));
  EXPECT_TRUE(table.IsIndexActive());
  EXPECT_EQ(table.GetIndexKeyField(), 0);
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"apple", "fig", "pear"}));
  // The invalid field fails the build before the open index is closed; OpenIndex(nullptr) then
  // closes it, and the walk returns to physical order.
  EXPECT_FALSE(table.BuildIndex("x", 2));  // no such field
  EXPECT_FALSE(table.OpenIndex(nullptr));
  EXPECT_FALSE(table.IsIndexActive());
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"pear", "apple", "fig"}));
}

// With no records the index is just the 12-byte header with count 0, which OpenIndex accepts since
// the count matches and no entries are needed.
TEST_F(RecordIndex, EmptyTableGivesA12ByteIndexThatFindsNothing) {
  ASSERT_TRUE(table.BuildIndex("empty", 0));
  EXPECT_EQ(IndexBytes("empty"), IndexImage(0, 0, {}));
  ASSERT_TRUE(table.OpenIndex("empty"));
  EXPECT_FALSE(table.SeekPrefix("a", 0));
  EXPECT_FALSE(table.First());
  EXPECT_TRUE(table.IsEndOfTable());
}

// After the append the table holds 3 records while the index says 2, so OpenIndex refuses it, also
// after the table is reopened. The failed open has already closed the previous index, so the walk
// is in physical order.
TEST_F(RecordIndex, IndexBuiltBeforeAnAppendIsRefused) {
  ASSERT_TRUE(FillTable(table, {{"b"}, {"a"}}));
  ASSERT_TRUE(table.BuildIndex("i", 0));
  ASSERT_TRUE(table.OpenIndex("i"));
  ASSERT_TRUE(FillTable(table, {{"c"}}));
  EXPECT_FALSE(table.OpenIndex("i"));
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"b", "a", "c"}));
  table.Close();
  ASSERT_TRUE(table.OpenTable("t"));
  EXPECT_FALSE(table.OpenIndex("i"));
}

// Bytes compare unsigned, so "" comes first, upper-case before lower-case, and the double-byte
// text, whose bytes are at least 0x80, comes last. "  apple  " sorts as "apple", just before
// "apple pie", so its leading spaces play no part in the key even though the value read back keeps
// them.
TEST_F(RecordIndex, TextOrderIsByUnsignedBytesAfterNormalisation) {
  const std::vector<std::vector<std::string>> rows = {{"banana"}, {"Apple"},     {"  apple  "}, {"土壤"}, {"zebra"},
                                                      {"Zebra"},  {"apple pie"}, {""},          {"APPLE"}};
  ASSERT_TRUE(FillTable(table, rows));

  ASSERT_TRUE(table.BuildIndex("exact", 0));
  ASSERT_TRUE(table.OpenIndex("exact"));
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"", "APPLE", "Apple", "Zebra", "  apple", "apple pie",
                                                              "banana", "zebra", "土壤"}));

  // With foldCase a capitalised word and its lower-case form are equal
  // keys; their order among themselves is not fixed.
  CDBF::ScopedReadOptions folded(table, ReadOptions().WithFoldCase(true));
  ASSERT_TRUE(table.BuildIndex("folded", 0));
  ASSERT_TRUE(table.OpenIndex("folded"));
  std::vector<std::string> keys;
  // NormalizeKey applies the folding now in effect, so these keys show the order the folded index
  // used.
  for (const std::string& text : FieldInOrder(table, 0)) keys.push_back(table.NormalizeKey(text));
  EXPECT_EQ(keys, (std::vector<std::string>{"", "apple", "apple", "apple", "apple pie", "banana", "zebra", "zebra",
                                            "土壤"}));
}

// A text sort would put "10" and "100" before "2.5"; the numeric field sorts by value instead,
// with -1 first.
TEST_F(RecordIndex, NumericFieldsSortByValue) {
  CDBF numbers;
  numbers.SetDirectory(dir.path());
  ASSERT_TRUE(numbers.CreateTable("n"));
  for (const char* text : {"10", "9", "-1", "2.5", "100"})
    ASSERT_TRUE(numbers.PutField(numbers.GetRecordCount(), 0, text));
  ASSERT_TRUE(numbers.BuildIndex("n", 0));
  ASSERT_TRUE(numbers.OpenIndex("n"));
  EXPECT_EQ(FieldInOrder(numbers, 0), (std::vector<std::string>{"-1", "2.5", "9", "10", "100"}));
}

TEST_F(RecordIndex, LargeSortMatchesAReferenceOrder) {
  // Many duplicates, keys sharing long prefixes, keys of exactly eight
  // bytes, and double-byte text: the cases the sort's prefix shortcut must
  // get right.
  std::mt19937 random(7);
  // The fixed seed makes the 3000 rows the same on every run. The appended bytes 0xB0 to 0xB2 are
  // above 0x7F, so the reference comparison treats bytes as unsigned, as the index does.
  const char* stems[] = {"agricult", "agriculture", "agricultural", "土壤肥力", "Soil", "soil", "a", ""};
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 3000; ++i) {
    std::string text = stems[random() % std::size(stems)];
    if (random() % 2) text += static_cast<char>('a' + random() % 3);
    if (random() % 3 == 0) text += static_cast<char>(0xB0 + random() % 3);
    rows.push_back({text});
  }
  ASSERT_TRUE(FillTable(table, rows));
  ASSERT_TRUE(table.BuildIndex("big", 0));
  ASSERT_TRUE(table.OpenIndex("big"));
  std::vector<std::string> walked = FieldInOrder(table, 0);
  std::vector<std::string> expected;
  for (const auto& row : rows) expected.push_back(row[0]);
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  EXPECT_EQ(walked, expected);

  std::string bytes = IndexBytes("big");
  ASSERT_EQ(bytes.size(), 12u + 4 * rows.size());
  std::vector<int32_t> records;
  for (size_t i = 0; i < rows.size(); ++i)
    records.push_back(
        static_cast<int32_t>(DecodeFixed32(reinterpret_cast<const unsigned char*>(&bytes[12 + 4 * i]))));
  // Sorted, the entries must be exactly 0 to 2999, so every record appears once.
  std::sort(records.begin(), records.end());
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) ASSERT_EQ(records[i], i);
}

// OpenIndex checks only the header and the file length. It refuses bad magic, a wrong count, a key
// field the two-field table lacks, missing entries and a 7-byte header, yet opens indexes whose
// entries name records outside 0 to 2.
TEST_F(RecordIndex, DamagedIndexesNeverReadOutsideTheTable) {
  ASSERT_TRUE(FillTable(table, {{"c"}, {"a"}, {"b"}}));
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;
  } cases[] = {
      {"sound", IndexImage(3, 0, {1, 2, 0}), true},
      {"bad magic", "\x01" + IndexImage(3, 0, {1, 2, 0}).substr(1), false},
      {"other count", IndexImage(2, 0, {1, 2}), false},
      {"no such key field", IndexImage(3, 5, {1, 2, 0}), false},
      {"entries missing", IndexImage(3, 0, {1, 2}), false},
      {"header cut", IndexImage(3, 0, {}).substr(0, 7), false},
      {"record out of range", IndexImage(3, 0, {1, 99, 0}), true},
      {"negative record", IndexImage(3, 0, {1, -1, 0}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(dir.Path("d.inx"), c.bytes));
    ASSERT_EQ(table.OpenIndex("d"), c.opens);
    if (!c.opens) continue;
    // An entry naming no record ends the walk there and makes the index
    // stale: later positioning is in physical order.
    std::vector<std::string> walked = FieldInOrder(table, 0);
    bool damaged = std::string(c.what) != "sound";
    EXPECT_EQ(walked.size(), damaged ? 1u : 3u);
    EXPECT_EQ(table.IsIndexActive(), !damaged);
    if (damaged) {
      // Reopening the same damaged index succeeds, and SeekPrefix("b") finds nothing through it.
      ASSERT_TRUE(table.OpenIndex("d"));
      EXPECT_FALSE(table.SeekPrefix("b", 0));
    }
  }
}

// The first allocation fails, so FillSortCache shows the message once and the build fails. The
// index left behind is refused, and once allocation is restored both build and open succeed.
TEST_F(RecordIndex, ShortMemoryIsShownAndFails) {
  ASSERT_TRUE(FillTable(table, {{"a"}, {"b"}}));
  RecordingMessageHost host;
  CFixedSlotStore::InjectAllocationFailureAfter(0);
  EXPECT_FALSE(table.BuildIndex("i", 0));
  CFixedSlotStore::InjectAllocationFailureAfter(-1);
  EXPECT_EQ(host.Messages(), std::vector<std::string>{"内 存 不 足， 此 项 操 作 不 能 继 续！"});
  EXPECT_FALSE(table.OpenIndex("i"));
  EXPECT_TRUE(table.BuildIndex("i", 0));
  EXPECT_TRUE(table.OpenIndex("i"));
}

TEST_F(RecordIndex, FailedIndexWriteIsReportedAndTheIndexRefused) {
  std::vector<std::vector<std::string>> rows(5000, {"w"});
  ASSERT_TRUE(FillTable(table, rows));
  // 5000 entries need 12 + 20000 bytes. A budget of 0 or 5 stops the header, and 12 stops the
  // first block. 12 + 16000 is still short of that block's 16384 bytes. Each resulting file is
  // refused by OpenIndex.
  for (int64_t budget : {0, 5, 12, 12 + 4 * 4000}) {
    SCOPED_TRACE(budget);
    CStdioFile::InjectWriteFailureAfter(budget);
    EXPECT_FALSE(table.BuildIndex("i", 0));
    CStdioFile::InjectWriteFailureAfter(-1);
    EXPECT_FALSE(table.OpenIndex("i"));
  }
}

}  // namespace
}  // namespace tevo
