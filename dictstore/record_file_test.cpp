/*
 * Exercises the record table classes against real files in a temporary directory. Each test sets a
 * directory, creates or opens a table, and writes fields with PutField or FillTable. It then
 * checks either the values read back or the raw bytes returned by ReadFileBytes. The byte checks
 * pin the header layout of record_format.h, so every offset used here follows from H = 32 n + 33
 * and R = 1 + sum of widths. Write failures are forced through
 * CStdioFile::InjectWriteFailureAfter, which stays in effect until reset with -1. Damaged files
 * are made by editing a good file's bytes and writing them back.
 */
#include "dictstore/record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictstore/record_format.h"
#include "dictstore/record_test_support.h"
#include "platform/le_codec.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

// A default TextTable has two character fields of width 100, so H = 32 * 2 + 33 = 97 and R = 1 +
// 100 + 100 = 201. Field 0 starts at record offset 1 because byte 0 is the deletion flag, and
// field 1 starts at 1 + 100 = 101.
TEST(RecordFile, PlainTableHeaderIsExact) {
  TestDir dir;
  TextTable table;
  table.SetDirectory(dir.path());
  ASSERT_TRUE(table.CreateTable("words"));
  EXPECT_EQ(table.GetHeaderLength(), 97);
  EXPECT_EQ(table.GetRecordLength(), 201);
  EXPECT_EQ(table.GetFieldOffset(0), 1);
  EXPECT_EQ(table.GetFieldOffset(1), 101);
  table.Close();

  // Filler is zero in a plain file and runs up to offset H + 1.
  std::string expected(99, '\0');
  // The file is H + 2 = 99 bytes. Byte 0 is the version, and bytes 8 and 10 are the low bytes of H
  // and R; both are below 256, so their high bytes stay zero, as does the count at offset 4.
  expected[0] = 0x03;
  expected[8] = 97;
  expected[10] = static_cast<char>(201);
  // Descriptors start at offset 32, one per 32 bytes, with the name first, the type at +11 and the
  // width at +16. That gives 43 and 48 for the first field and 75 and 80 for the second, whose
  // descriptor is at 64.
  expected.replace(32, 7, "ENGLISH");
  expected[43] = 'C';
  expected[48] = 100;
  expected.replace(64, 7, "CHINESE");
  expected[75] = 'C';
  expected[80] = 100;
  EXPECT_EQ(ReadFileBytes(dir.Path("words.dbf")), expected);

  // A CDBF's own default layout is one numeric field, yet here it reports two character fields, so
  // OpenTable takes names, types and widths from the file's header.
  CDBF reopened;
  reopened.SetDirectory(dir.path());
  ASSERT_TRUE(reopened.OpenTable("words"));
  EXPECT_EQ(reopened.GetFieldCount(), 2);
  EXPECT_EQ(reopened.GetFieldName(1), "CHINESE");
  EXPECT_EQ(reopened.GetFieldType(1), 'C');
  EXPECT_EQ(reopened.GetFieldWidth(1), 100);
  EXPECT_EQ(reopened.GetRecordCount(), 0);
  std::string name;
  // GetTableName gives the name passed to OpenTable, without directory or extension.
  EXPECT_TRUE(reopened.GetTableName(name));
  EXPECT_EQ(name, "words");
}

// This is the same header as above, written in kScramblePositionTable mode. Decoded through
// CEncrypticFile in that mode, it shows the version, H and the first field name, while bytes 12 to
// 31, which hold no value, are not all zero.
TEST(RecordFile, ScrambledTableHeaderHidesItsFiller) {
  TestDir dir;
  TextTable table;
  table.SetDirectory(dir.path());
  table.SetScrambleMode(kScramblePositionTable);
  ASSERT_TRUE(table.CreateTable("words"));
  // Read back through the scrambling: the values are there, and the bytes
  // that hold none are pseudo-random rather than zero.
  CEncrypticFile file;
  file.SetScrambleMode(kScramblePositionTable);
  ASSERT_TRUE(file.Open(dir.Path("words.dbf"), CStdioFile::modeRead));
  std::string header(99, '\0');
  ASSERT_EQ(file.Seek(0, CStdioFile::begin), 0);
  ASSERT_EQ(file.Read(&header[0], header.size()), header.size());
  EXPECT_EQ(header[0], 0x03);
  EXPECT_EQ(DecodeFixed16(reinterpret_cast<const unsigned char*>(&header[8])), 97);
  EXPECT_EQ(header.substr(32, 8), std::string("ENGLISH\0", 8));
  EXPECT_NE(header.substr(12, 20), std::string(20, '\0'));
  // The raw bytes on disk differ from the decoded ones within the first 12, so the values in the
  // header are scrambled too, not only the filler.
  EXPECT_NE(ReadFileBytes(dir.Path("words.dbf")).substr(0, 12), header.substr(0, 12));
}

// Each case gives the data and index extension the same value, so both paths must agree. A leading
// dot in the extension is not doubled, and an empty directory gives a bare file name. A name that
// already has an extension keeps it instead of taking the configured one.
TEST(RecordFile, FilePathsFollowDirectoryNameAndExtension) {
  struct Case {
    std::string directory, name, extension, path;
  } cases[] = {
      {"", "diagr", "dbf", "diagr.dbf"},
      {"/data", "diagr", "dct", "/data/diagr.dct"},
      {"/data", "diagr", ".dct", "/data/diagr.dct"},
      {"/data", "diagr.old", "dct", "/data/diagr.old"},
  };
  for (const Case& c : cases) {
    CDBF table;
    table.SetDirectory(c.directory);
    table.SetExtensions(c.extension, c.extension);
    EXPECT_EQ(table.DataFilePath(c.name), c.path);
    EXPECT_EQ(table.IndexFilePath(c.name), c.path);
  }
}

// Field 0 has width 5, so the cases probe its boundary: five bytes leave no terminator, longer
// text is cut, and shorter text ends inside the slot. GetField drops trailing spaces. With its
// last argument true it keeps spaces followed by a terminator, but it still drops spaces that run
// to the slot's end, as for "abc  ". Field 1 is filled to its full 255 bytes and must read back
// whole next to field 0.
TEST(RecordFile, ValuesReadBackInEveryScrambleMode) {
  struct Case {
    std::string stored, read, readKeepingTrailing;
  } cases[] = {
      {"abcde", "abcde", "abcde"},     // exactly the width
      {"abcdefgh", "abcde", "abcde"},  // longer: cut to the width
      {"ab  ", "ab", "ab  "},          // spaces before the terminator
      {"abc  ", "abc", "abc"},         // spaces up to the slot's end
      {"  x", "  x", "  x"},           // leading spaces are kept
      {"", "", ""},
      {"土壤", "土壤", "土壤"},
  };
  // Every mode must round-trip the same values; only the plain mode leaves the text readable on
  // disk.
  for (int32_t mode : {kScramblePlain, kScrambleKeyByte, kScramblePositionTable}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    TestDir dir;
    {
      // The table goes out of scope before the file is read raw and reopened, so the checks below
      // see what it left on disk.
      TextTable table({{"SHORT", 5}, {"LONG", 255}});
      table.SetDirectory(dir.path());
      table.SetScrambleMode(mode);
      ASSERT_TRUE(table.CreateTable("t"));
      for (const Case& c : cases) {
        // Writing at the current count appends a new record, so record r holds cases[r].
        int32_t record = table.GetRecordCount();
        ASSERT_TRUE(table.PutField(record, 0, c.stored));
        ASSERT_TRUE(table.PutField(record, 1, std::string(255, 'z')));
      }
    }
    std::string disk = ReadFileBytes(dir.Path("t.dbf"));
    EXPECT_EQ(disk.find("abcde") == std::string::npos, mode != kScramblePlain);

    TextTable table;
    table.SetDirectory(dir.path());
    table.SetScrambleMode(mode);
    ASSERT_TRUE(table.OpenTable("t"));
    ASSERT_EQ(table.GetRecordCount(), static_cast<int32_t>(std::size(cases)));
    ASSERT_EQ(table.GetFieldWidth(1), 255);
    for (int32_t r = 0; r < table.GetRecordCount(); ++r) {
      SCOPED_TRACE("stored '" + cases[r].stored + "'");
      std::string text;
      ASSERT_TRUE(table.GetField(r, 0, text));
      EXPECT_EQ(text, cases[r].read);
      ASSERT_TRUE(table.GetField(r, 0, text, true));
      EXPECT_EQ(text, cases[r].readKeepingTrailing);
      // GetCurrentField reads from the record GoTo positioned on, a second read path besides
      // GetField with an explicit record number.
      ASSERT_TRUE(table.GoTo(r));
      ASSERT_TRUE(table.GetCurrentField(1, text));
      EXPECT_EQ(text, std::string(255, 'z'));
    }
  }
}

// The integer read stops at the first character that cannot continue an integer, while the real
// read takes the whole number. So "3.5e2" gives 3 and 350, "+12abc" gives 12, and "x" gives 0 for
// both. "99999999999" has 11 digits and is cut to the width of 10, leaving 9999999999. That
// exceeds int32, so the integer reads as 2147483647, and as a float it rounds to 1e10.
TEST(RecordFile, NumbersReadFromNumericFieldsOnly) {
  TestDir dir;
  CDBF table;  // one numeric field "INT" of width 10
  table.SetDirectory(dir.path());
  ASSERT_TRUE(table.CreateTable("n"));
  ASSERT_EQ(table.GetFieldType(0), 'N');
  ASSERT_EQ(table.GetFieldWidth(0), 10);
  const char* texts[] = {"  42", "-7", "3.5e2", "+12abc", "x", "99999999999"};
  for (const char* text : texts) ASSERT_TRUE(table.PutField(table.GetRecordCount(), 0, text));
  const int32_t integers[] = {42, -7, 3, 12, 0, 2147483647};
  const float reals[] = {42, -7, 350, 12, 0, 1e10f};
  for (int r = 0; r < 6; ++r) {
    int32_t integer = -1;
    float real = -1;
    ASSERT_TRUE(table.GetNumber(r, 0, integer));
    ASSERT_TRUE(table.GetReal(r, 0, real));
    EXPECT_EQ(integer, integers[r]) << texts[r];
    EXPECT_FLOAT_EQ(real, reals[r]) << texts[r];
  }

  // TextTable fields have type 'C', and GetNumber and GetReal refuse a non-numeric field even when
  // its text is a number.
  TextTable text;
  text.SetDirectory(dir.path());
  ASSERT_TRUE(text.CreateTable("c"));
  ASSERT_TRUE(text.PutField(0, 0, "42"));
  int32_t integer;
  float real;
  EXPECT_FALSE(text.GetNumber(0, 0, integer));
  EXPECT_FALSE(text.GetReal(0, 0, real));
}

// Records can be written only at an index up to the count: 0 on an empty table appends, while 1 is
// refused. With three records GoTo accepts only 0 to 2, and after a full walk the table reports
// its end.
TEST(RecordFile, AppendingCountingAndPositioning) {
  TestDir dir;
  TextTable table;
  table.SetDirectory(dir.path());
  ASSERT_TRUE(table.CreateTable("t"));
  EXPECT_FALSE(table.PutField(1, 0, "gap"));  // beyond the count
  ASSERT_TRUE(FillTable(table, {{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(table.IsEndOfTable());
  EXPECT_FALSE(table.GoTo(3));
  EXPECT_FALSE(table.GoTo(-1));
  ASSERT_TRUE(table.GoTo(1));
  EXPECT_EQ(table.GetCurrentRecord(), 1);
  EXPECT_EQ(table.GetLogicalPosition(), 1);
  EXPECT_FALSE(table.IsEndOfTable());
  EXPECT_FALSE(table.GetField(0, 2, nullptr));  // no such field
  EXPECT_FALSE(table.GetField(3, 0, nullptr));  // no such record
  ASSERT_TRUE(table.PutField(1, 0, "B"));       // overwrite in place
  table.Close();
  // Closing leaves the count in the file as the 32-bit little-endian value at offset 4, here 3.
  EXPECT_EQ(DecodeFixed32(reinterpret_cast<const unsigned char*>(ReadFileBytes(dir.Path("t.dbf")).data()) + 4), 3u);

  ASSERT_TRUE(table.OpenTable("t"));
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"a", "B", "c"}));
  // SetRecordCount(0) empties the table, so First has no record to go to, and appending starts
  // again at record 0, as the reopened file shows.
  ASSERT_TRUE(table.SetRecordCount(0));
  EXPECT_FALSE(table.First());
  ASSERT_TRUE(FillTable(table, {{"z", "9"}}));
  table.Close();
  ASSERT_TRUE(table.OpenTable("t"));
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"z"}));
}

// Deleted records are still visited by default; only SetSkipDeleted(true) makes the walk pass over
// them.
TEST(RecordFile, SkipDeletedPassesOverMarkedRecords) {
  TestDir dir;
  {
    TextTable table;
    table.SetDirectory(dir.path());
    ASSERT_TRUE(table.CreateTable("t"));
    ASSERT_TRUE(FillTable(table, {{"a"}, {"b"}, {"c"}}));
  }
  std::string bytes = ReadFileBytes(dir.Path("t.dbf"));
  // Record r starts at H + r * R = 97 + r * 201, and its first byte is the deletion flag; marking
  // records 0 and 1 leaves only "c" once skipping is on.
  bytes[97 + 0 * 201] = '*';
  bytes[97 + 1 * 201] = '*';
  ASSERT_TRUE(WriteFileBytes(dir.Path("t.dbf"), bytes));
  TextTable table;
  table.SetDirectory(dir.path());
  ASSERT_TRUE(table.OpenTable("t"));
  EXPECT_EQ(FieldInOrder(table, 0).size(), 3u);  // off by default
  table.SetSkipDeleted(true);
  EXPECT_EQ(FieldInOrder(table, 0), (std::vector<std::string>{"c"}));
}

// An empty field list, a width of 0, a width of 256 that the one-byte descriptor cannot hold, and
// a negative width are each refused. No file is made, and the table stays closed.
TEST(RecordFile, CreateRefusesFieldsTheHeaderCannotHold) {
  const std::vector<std::vector<std::pair<std::string, int>>> bad = {
      {}, {{"ZERO", 0}}, {{"WIDE", 256}}, {{"OK", 10}, {"NEG", -1}}};
  for (const auto& fields : bad) {
    TestDir dir;
    TextTable table(fields);
    table.SetDirectory(dir.path());
    EXPECT_FALSE(table.CreateTable("t"));
    EXPECT_FALSE(table.IsOpen());
    EXPECT_FALSE(CStdioFile::Exists(dir.Path("t.dbf")));
  }
}

// While the holder has the table open exclusively, a second object cannot open it. Once the holder
// reopens the table without exclusive sharing, the second open succeeds.
TEST(RecordFile, ExclusiveHolderKeepsOthersOut) {
  TestDir dir;
  TextTable holder;
  holder.SetDirectory(dir.path());
  holder.SetShareExclusive(true);
  ASSERT_TRUE(holder.CreateTable("t"));
  TextTable other;
  other.SetDirectory(dir.path());
  EXPECT_FALSE(other.OpenTable("t"));
  holder.SetShareExclusive(false);
  ASSERT_TRUE(holder.OpenTable("t"));
  EXPECT_TRUE(other.OpenTable("t"));
}

// OpenTable(nullptr) closes the open table and reports success; afterwards the table has no name,
// and opening a file that does not exist fails.
TEST(RecordFile, NullNameOnlyCloses) {
  TestDir dir;
  TextTable table;
  table.SetDirectory(dir.path());
  ASSERT_TRUE(table.CreateTable("t"));
  EXPECT_TRUE(table.OpenTable(nullptr));
  EXPECT_FALSE(table.IsOpen());
  std::string name;
  EXPECT_FALSE(table.GetTableName(name));
  EXPECT_FALSE(table.OpenTable("missing"));
}

// InjectWriteFailureAfter(n) lets n more bytes be written before writes fail, and -1 turns it off.
// A budget of 10 is below the 99 bytes a new table's file needs, so creation fails.
TEST(RecordFile, FailedWritesAreReported) {
  TestDir dir;
  TextTable table;
  table.SetDirectory(dir.path());
  CStdioFile::InjectWriteFailureAfter(10);
  EXPECT_FALSE(table.CreateTable("t"));
  CStdioFile::InjectWriteFailureAfter(-1);

  ASSERT_TRUE(table.CreateTable("t"));
  ASSERT_TRUE(FillTable(table, {{"a", "b"}}));
  // With no bytes allowed, both an append and an overwrite fail, and the count stays 1 because the
  // failed append added no record.
  CStdioFile::InjectWriteFailureAfter(0);
  EXPECT_FALSE(table.PutField(1, 0, "new"));  // the append itself fails
  EXPECT_EQ(table.GetRecordCount(), 1);
  EXPECT_FALSE(table.PutField(0, 1, "changed"));
  CStdioFile::InjectWriteFailureAfter(-1);
  ASSERT_TRUE(table.PutField(1, 0, "new"));
  // A budget of 201 + 5 bytes covers the blank 201-byte record that the append writes, but not the
  // later write of the field into it.
  CStdioFile::InjectWriteFailureAfter(201 + 5);  // the record fits, the field not
  EXPECT_FALSE(table.PutField(2, 0, "x"));
  // FlushHeader writes the header, so it fails with a budget of 0 and succeeds once writes are
  // allowed again.
  CStdioFile::InjectWriteFailureAfter(0);
  EXPECT_FALSE(table.FlushHeader());
  CStdioFile::InjectWriteFailureAfter(-1);
  EXPECT_TRUE(table.FlushHeader());
}

// A valid plain table of fields of widths 10 and 20 (H = 97, R = 31) with
// three records, then one damage applied to its bytes.
struct Damage {
  const char* what;
  void (*apply)(std::string& bytes);
  bool accepted;
  int32_t count;  // when accepted
};

// Stores value as 16 bits little-endian at offset at; a negative value keeps its two's complement
// bits, so -31 is stored as 0xFFE1 and decodes as -31 from the signed field.
void Put16(std::string& bytes, size_t at, int value) {
  EncodeFixed16(reinterpret_cast<unsigned char*>(&bytes[at]), static_cast<uint16_t>(value));
}
// The 32-bit counterpart, used for the record count at offset 4.
void Put32(std::string& bytes, size_t at, int32_t value) {
  EncodeFixed32(reinterpret_cast<unsigned char*>(&bytes[at]), static_cast<uint32_t>(value));
}

// Offset 64 + 16 is the width byte of the second descriptor, width 20: 0 is refused outright, and
// 19 gives 1 + 10 + 19 = 30, which is not R. 32 * 40 + 33 = 1313 has the form of H but exceeds the
// 190-byte file. A count of 2 leaves one whole record past the count and is accepted.
const Damage kDamages[] = {
    {"none", [](std::string&) {}, true, 3},
    {"version 0x83", [](std::string& b) { b[0] = static_cast<char>(0x83); }, true, 3},
    {"version 0x04", [](std::string& b) { b[0] = 0x04; }, false, 0},
    {"cut to 20 bytes", [](std::string& b) { b.resize(20); }, false, 0},
    {"cut inside the header", [](std::string& b) { b.resize(96); }, false, 0},
    {"header length not 32n+33", [](std::string& b) { Put16(b, 8, 96); }, false, 0},
    {"header length for no field", [](std::string& b) { Put16(b, 8, 33); }, false, 0},
    {"header length negative", [](std::string& b) { Put16(b, 8, -31); }, false, 0},
    {"header longer than the file", [](std::string& b) { Put16(b, 8, 32 * 40 + 33); }, false, 0},
    {"record length wrong", [](std::string& b) { Put16(b, 10, 30); }, false, 0},
    {"record length negative", [](std::string& b) { Put16(b, 10, -31); }, false, 0},
    {"record length zero", [](std::string& b) { Put16(b, 10, 0); }, false, 0},
    {"field width zero", [](std::string& b) { b[64 + 16] = 0; }, false, 0},
    {"widths not summing", [](std::string& b) { b[64 + 16] = 19; }, false, 0},
    {"count too large", [](std::string& b) { Put32(b, 4, 1000000); }, false, 0},
    {"count negative", [](std::string& b) { Put32(b, 4, -5); }, false, 0},
    // Records past the count: an append whose count was never written.
    {"count smaller", [](std::string& b) { Put32(b, 4, 2); }, true, 2},
    {"last record cut short", [](std::string& b) { b.resize(b.size() - 1); }, false, 0},
    {"records missing", [](std::string& b) { b.resize(97 + 31); }, false, 0},
};

// A missing file fails to open without being reported as damaged. Each damaged copy must fail with
// both Failure().damaged and IsDamaged set. Each accepted copy must show exactly its count of
// records, and GoTo must refuse the index equal to the count.
TEST(RecordFile, DamagedFilesAreRefusedAsDamaged) {
  TestDir dir;
  {
    TextTable table({{"A", 10}, {"B", 20}});
    table.SetDirectory(dir.path());
    ASSERT_TRUE(table.CreateTable("good"));
    ASSERT_TRUE(FillTable(table, {{"one", "1"}, {"two", "2"}, {"three", "3"}}));
  }
  const std::string good = ReadFileBytes(dir.Path("good.dbf"));
  ASSERT_EQ(good.size(), 97u + 3 * 31);
  CDBF missing;
  missing.SetDirectory(dir.path());
  EXPECT_FALSE(missing.OpenTable("absent"));
  EXPECT_FALSE(missing.IsDamaged());
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    std::string bytes = good;
    damage.apply(bytes);
    ASSERT_TRUE(WriteFileBytes(dir.Path("bad.dbf"), bytes));
    CDBF table;
    table.SetDirectory(dir.path());
    ASSERT_EQ(table.OpenTable("bad"), damage.accepted);
    EXPECT_EQ(table.IsOpen(), damage.accepted);
    EXPECT_EQ(table.Failure().damaged, !damage.accepted);
    EXPECT_EQ(table.IsDamaged(), !damage.accepted);
    if (!damage.accepted) continue;
    EXPECT_EQ(table.GetRecordCount(), damage.count);
    std::vector<std::string> expected = {"one", "two", "three"};
    // Accepted files keep their leading records, so the expected values are the first count of the
    // three.
    expected.resize(static_cast<size_t>(damage.count));
    EXPECT_EQ(FieldInOrder(table, 0), expected);
    EXPECT_FALSE(table.GoTo(damage.count));
  }
}

}  // namespace
}  // namespace tevo
