// The measures file: its exact bytes, write-then-read round trips, the
// signature check, damaged and truncated files, and safe saving.
#include "units/measures_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/message_host.h"
#include "platform/object_archive_file.h"
#include "platform/std_file.h"
#include "platform/test_dir.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

// Builds expected archive bytes by hand, independently of CArchive.
class Bytes {
 public:
  // Appends w low byte first, the order the archive's words take, so 0x8003 becomes the bytes 03
  // 80.
  Bytes& Word(uint16_t w) { return Raw({static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)}); }
  Bytes& Raw(const std::string& s) {
    bytes += s;
    return *this;
  }
  Bytes& Zeros(size_t n) { return Raw(std::string(n, '\0')); }
  // A class record on its first appearance: the 0xFFFF tag, the schema word, the name's length as
  // a word, then the name with no terminator. For "CMetroArrayEnhance" that is 2 + 2 + 2 + 18 = 24
  // bytes, which puts the signature at offset 24.
  Bytes& NewClass(uint16_t schema, const std::string& name) {
    return Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size())).Raw(name);
  }
  // One length byte, then the bytes. The size is cast to a single byte, so this helper is only for
  // short strings.
  Bytes& Str(const std::string& s) { return Raw(std::string(1, static_cast<char>(s.size()))).Raw(s); }
  // The eight bytes of d as the host holds them in memory, with no conversion or rounding.
  Bytes& Double(double d) {
    char image[8];
    std::memcpy(image, &d, 8);
    return Raw(std::string(image, 8));
  }
  // A 256-byte field: the name, then zeros up to the field size. The name must not be longer than
  // 256 bytes for the zero count to make sense.
  Bytes& Name(const std::string& name) { return Raw(name).Zeros(256 - name.size()); }
  // The list's class record, then the 41-character signature padded with zeros to the 64-byte
  // block, then the category count. The count therefore sits at 24 + 64 = 88.
  Bytes& Header(uint16_t categories) {
    const std::string signature = "RoridUdodiZoru Beta 1.1 use for tevo only";
    return NewClass(100, "CMetroArrayEnhance").Raw(signature).Zeros(64 - signature.size()).Word(categories);
  }
  std::string bytes;
};

// A non-linear category: the main unit converts by the identity formula "x" both ways, and the
// second unit has a formula each way.
std::unique_ptr<CMetroClassEnhance> Temperature() {
  auto category = std::make_unique<CMetroClassEnhance>("温度", true);
  category->AddNonLinearUnit("摄氏度", "x", "x");
  category->AddNonLinearUnit("华氏度", "(x-32)/1.8", "x*1.8+32");
  return category;
}

// A linear category: the main unit "主" at factor 1, and one further unit at the given factor.
std::unique_ptr<CMetroClassEnhance> Linear(const std::string& name, const std::string& unit, double factor) {
  auto category = std::make_unique<CMetroClassEnhance>(name);
  category->AddLinearUnit("主", 1.0);
  category->AddLinearUnit(unit, factor);
  return category;
}

// A list whose first category is non-linear, then two linear ones.
std::unique_ptr<CMetroArrayEnhance> MixedList() {
  auto list = std::make_unique<CMetroArrayEnhance>();
  // A new list starts with the three built-in categories. They are dropped so that only the three
  // below are written.
  list->RemoveAllCategories();
  list->AppendCategory(Temperature());
  list->AppendCategory(Linear("长", "千", 0.001));
  list->AppendCategory(Linear("重", "克", 1000));
  return list;
}

// The bytes of a freshly built list. Every failed read must leave exactly this behind.
std::string DefaultBytes() {
  CMetroArrayEnhance defaults;
  return MeasuresBytes(defaults);
}

class MeasuresTest : public ::testing::Test {
 protected:
  // Every failed read must show this one message and nothing else.
  std::vector<std::string> ReadMessage() { return {kMeasuresReadErrorMessage}; }
  RecordingMessageHost host;
};

TEST_F(MeasuresTest, DefaultListIsWrittenByteForByte) {
  Bytes expected;
  // The first category record follows the count word 3: its class record, its unit count 6, then
  // its name field.
  expected.Header(3).NewClass(100, "CMetroClassEnhance").Word(6).Name("长度");
  expected.NewClass(0, "CStringArray").Word(6);
  for (const char* unit : {"米", "分米", "厘米", "毫米", "微米", "千米"}) expected.Str(unit);
  // Word(0) is the linear flag. The double array's count word is 12 for six doubles, twice the
  // number of values.
  expected.Word(0).NewClass(100, "CDoubleArray").Word(12);
  for (double factor : {1.0, 10.0, 100.0, 1000.0, 1000000.0, 0.001}) expected.Double(factor);
  // Later categories and arrays refer to the class numbers 3, 5 and 7.
  expected.Word(0x8003).Word(3).Name("面积").Word(0x8005).Word(3);
  for (const char* unit : {"平方米", "平方分米", "平方厘米"}) expected.Str(unit);
  expected.Word(0).Word(0x8007).Word(6).Double(1).Double(100).Double(10000);
  expected.Word(0x8003).Word(3).Name("体积(容积)").Word(0x8005).Word(3);
  for (const char* unit : {"立方米", "立方分米", "立方厘米"}) expected.Str(unit);
  expected.Word(0).Word(0x8007).Word(6).Double(1).Double(1000).Double(1000000);
  EXPECT_EQ(DefaultBytes(), expected.bytes);
}

// The double array class first appears in the second category, because the first category is
// non-linear and stores formula arrays. It therefore gets a higher class number than in the
// default list.
TEST_F(MeasuresTest, NonLinearFirstCategoryNumbersTheDoubleArrayLater) {
  auto list = MixedList();
  Bytes expected;
  expected.Header(3).NewClass(100, "CMetroClassEnhance").Word(2).Name("温度");
  // The Word(1) after the two names is the non-linear flag. Both formula arrays follow and reuse
  // the string array class 5.
  expected.NewClass(0, "CStringArray").Word(2).Str("摄氏度").Str("华氏度").Word(1);
  expected.Word(0x8005).Word(2).Str("x").Str("(x-32)/1.8");
  expected.Word(0x8005).Word(2).Str("x").Str("x*1.8+32");
  // Numbers so far: 1 list class, 2 list, 3 category class, 4 category,
  // 5 string array class, 6-8 arrays, 9 category; the names 10, the
  // double array class 11.
  expected.Word(0x8003).Word(2).Name("长").Word(0x8005).Word(2).Str("主").Str("千").Word(0);
  // The double array class is new at this point, so it is written in full and takes number 11.
  expected.NewClass(100, "CDoubleArray").Word(4).Double(1).Double(0.001);
  expected.Word(0x8003).Word(2).Name("重").Word(0x8005).Word(2).Str("主").Str("克").Word(0);
  // 0x800B is a reference back to class 11; the 0x8000 bit marks it as a class reference.
  expected.Word(0x800B).Word(4).Double(1).Double(1000);
  EXPECT_EQ(MeasuresBytes(*list), expected.bytes);
  // Writing clears the modified flags of the list and its categories, even though MixedList built
  // the list by appending.
  EXPECT_FALSE(list->IsModified());
}

TEST_F(MeasuresTest, RoundTripKeepsEveryCategoryUnmodified) {
  auto written = MixedList();
  // A third length unit with an extreme factor checks that such doubles survive the trip.
  written->GetAt(1)->AddLinearUnit("毫", 1e-300);
  const std::string bytes = MeasuresBytes(*written);
  auto read = ReadMeasures(bytes);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_FALSE(read->IsModified());
  ASSERT_EQ(read->GetCategoryCount(), 3);

  const CMetroClassEnhance& temperature = *read->GetAt(0);
  EXPECT_TRUE(temperature.IsNonLinear());
  EXPECT_EQ(temperature.GetName(), "温度");
  EXPECT_EQ(temperature.GetUnitName(1), "华氏度");
  std::string to, from;
  ASSERT_TRUE(temperature.GetFormulas(1, to, from));
  EXPECT_EQ(to, "(x-32)/1.8");
  EXPECT_EQ(from, "x*1.8+32");

  const CMetroClassEnhance& length = *read->GetAt(1);
  EXPECT_FALSE(length.IsNonLinear());
  EXPECT_FALSE(length.GetFormulas(0, to, from));
  ASSERT_EQ(length.GetUnitCount(), 3);
  const double thousandth = 0.001;
  const double read_factor = length.GetFactor(1);
  // Compared bit for bit, so == cannot hide a rounding on the way.
  EXPECT_EQ(std::memcmp(&read_factor, &thousandth, sizeof thousandth), 0);
  EXPECT_EQ(length.GetFactor(2), 1e-300);
  // Writing the read list again gives the same bytes, so reading lost nothing.
  EXPECT_EQ(MeasuresBytes(*read), bytes);

  // Renaming the main unit of the non-linear category is a change.
  read->GetAt(0)->RenameUnit(0, "C");
  EXPECT_TRUE(read->IsModified());
}

TEST_F(MeasuresTest, SignatureIsComparedUpToItsFirstZeroByte) {
  const std::string good = MeasuresBytes(*MixedList());
  // The signature follows the 24-byte list class record. It has 41 characters, so its zero byte is
  // at offset 65 and afterZero is the first byte past it.
  const size_t signatureAt = 24;
  const size_t afterZero = signatureAt + 42;

  std::string padded = good;
  // Bytes after the first zero are ignored, so junk there still reads as a good file.
  padded.replace(afterZero, 10, "junk bytes");
  auto read = ReadMeasures(padded);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(read->GetAt(0)->GetName(), "温度");

  // The first, a middle and the last signature character, plus the zero byte at 65. Changing the
  // zero byte lengthens the compared text.
  const size_t changed[] = {signatureAt, signatureAt + 20, signatureAt + 40, signatureAt + 41};
  for (size_t at : changed) {
    std::string bad = good;
    bad[at] = 'X';
    // Cleared so that each case's messages are checked on their own.
    host.Clear();
    read = ReadMeasures(bad);
    EXPECT_EQ(host.Messages(), ReadMessage()) << at;
    EXPECT_EQ(MeasuresBytes(*read), DefaultBytes()) << at;
  }
  // A block without any zero byte is cut at its last byte, so it never matches.
  std::string unterminated = good;
  // Covers offsets 65 through 87, the whole rest of the block, so no zero byte is left in it.
  unterminated.replace(afterZero - 1, 23, std::string(23, 'y'));
  host.Clear();
  EXPECT_EQ(MeasuresBytes(*ReadMeasures(unterminated)), DefaultBytes());
  EXPECT_EQ(host.Messages(), ReadMessage());
}

TEST_F(MeasuresTest, DamagedFilesGiveTheDefaults) {
  const std::string good = MeasuresBytes(*MixedList());
  const size_t count = 88;                          // WORD N
  const size_t category = 90;                       // first category's class record
  const size_t unitCount = category + 24;           // its WORD unitCount
  const size_t names = unitCount + 2 + 256;         // its unit-name array
  const size_t nonLinear = names + 18 + 2 + 7 + 7;  // its flag
  // find returns the first place where a reference to class 3 is followed by the unit count 2,
  // which is the start of the second category's record.
  const size_t second = good.find(std::string("\x03\x80\x02\x00", 4));
  // These checks confirm the offsets worked out by hand before any patch relies on them. category
  // + 6 skips the tag, schema and length words. nonLinear adds the 18-byte string array record,
  // its count word and two 7-byte names, each a length byte and six bytes.
  ASSERT_EQ(good.substr(category + 6, 18), "CMetroClassEnhance");
  ASSERT_EQ(good.substr(nonLinear, 2), std::string("\x01\x00", 2));

  // Each patch overwrites bytes in a copy of the good file and keeps its length.
  auto patch = [&](size_t at, const std::string& with) {
    std::string bytes = good;
    bytes.replace(at, with.size(), with);
    return bytes;
  };
  // A list with no categories at all, written out so the reader can be shown to refuse a count of
  // zero.
  CMetroArrayEnhance empty;
  empty.RemoveAllCategories();
  // The three built-ins plus a category with no units, which breaks the rule that every category
  // has at least one unit.
  CMetroArrayEnhance noUnits;
  noUnits.AppendCategory(std::make_unique<CMetroClassEnhance>("空"));

  // Cases covered: class names and class numbers that are not a category; schema 101 in place of
  // 100; the second category replaced by a reference to object 4 (the first category) or by a null
  // object; unit counts that disagree with the stored names; a count larger than the number of
  // categories stored; a non-linear flag cleared while formulas follow; a null in place of the
  // name array; a double array word count that makes no whole number of doubles; a wide-string
  // marker in place of a name's length byte.
  const std::pair<const char*, std::string> cases[] = {
      {"the list named as a category", patch(6, "CMetroClassEnhance")},
      {"another class", patch(category + 6, "CMetroClassEnhanc_")},
      {"a known class of another kind", patch(category, std::string("\xFF\xFF\x00\x00\x08\x00", 6) + "CObArray")},
      {"the list class again", patch(category, std::string("\x01\x80", 2))},
      {"wrong schema", patch(category + 2, std::string("\x65\x00", 2))},
      {"back reference", patch(second, std::string("\x04\x00", 2))},
      {"no object", patch(second, std::string("\x00\x00", 2))},
      {"unit count too high", patch(unitCount, std::string("\x03\x00", 2))},
      {"unit count too low", patch(unitCount, std::string("\x01\x00", 2))},
      {"no units", MeasuresBytes(noUnits)},
      {"no categories", MeasuresBytes(empty)},
      {"more categories than stored", patch(count, std::string("\x04\x00", 2))},
      {"flag flipped to linear", patch(nonLinear, std::string("\x00\x00", 2))},
      {"unit names missing", patch(names, std::string("\x00\x00", 2))},
      {"an odd word count", patch(good.find("CDoubleArray") + 12, std::string("\x03\x00", 2))},
      {"a 16-bit string", patch(names + 20, std::string("\xFF\xFE\xFF", 3))},
      {"empty file", ""},
  };
  const std::string defaults = DefaultBytes();
  for (const auto& c : cases) {
    host.Clear();
    auto read = ReadMeasures(c.second);
    EXPECT_EQ(host.Messages(), ReadMessage()) << c.first;
    // A failed read leaves the built-in list, whatever was read before the damage.
    EXPECT_EQ(MeasuresBytes(*read), defaults) << c.first;
  }
}

TEST_F(MeasuresTest, TruncationAtEveryOffsetGivesTheDefaults) {
  const std::string good = MeasuresBytes(*MixedList());
  const std::string defaults = DefaultBytes();
  // Cuts the file at every length short of whole, so the cut falls inside the class record, the
  // signature, the count and each category in turn.
  for (size_t size = 0; size < good.size(); ++size) {
    host.Clear();
    auto read = ReadMeasures(good.substr(0, size));
    // Exactly one message per cut: no path may show it twice or skip it.
    ASSERT_EQ(host.Messages().size(), 1u) << size;
    ASSERT_EQ(read->GetCategoryCount(), 3) << size;
    ASSERT_FALSE(read->IsModified()) << size;
    ASSERT_EQ(MeasuresBytes(*read), defaults) << size;
  }
}

TEST_F(MeasuresTest, FileLoadAndSave) {
  TestDir dir;
  const std::string path = dir.Path("tevo.met");
  std::unique_ptr<CMetroArrayEnhance> list;
  EXPECT_FALSE(LoadMeasuresFile(path, list));  // missing: defaults, no message
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCategoryCount(), 3);
  EXPECT_TRUE(host.Messages().empty());

  auto mixed = MixedList();
  // A changed name shows that loading returns what was saved, not the built-ins.
  mixed->GetAt(0)->SetName("气温");
  ASSERT_TRUE(SaveMeasuresFile(*mixed, path));
  // A successful save clears the modified flags.
  EXPECT_FALSE(mixed->IsModified());
  EXPECT_TRUE(LoadMeasuresFile(path, list));
  EXPECT_EQ(list->GetAt(0)->GetName(), "气温");
  EXPECT_FALSE(CStdioFile::Exists(path + ".new"));
  // Saving into a directory that does not exist fails, and the host still gets no message.
  EXPECT_FALSE(SaveMeasuresFile(*mixed, dir.Path("no/such/dir/tevo.met")));
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(MeasuresTest, FailedSaveKeepsThePreviousFile) {
  TestDir dir;
  const std::string path = dir.Path("tevo.met");
  CMetroArrayEnhance defaults;
  ASSERT_TRUE(SaveMeasuresFile(defaults, path));
  std::string before;
  // The bytes of the first save are kept so they can be compared after each failed save.
  ASSERT_TRUE(ReadArchiveFile(path, before));

  auto changed = MixedList();
  changed->SetStructureModified();
  // Write failures are injected at several budgets, from 0 upward.
  for (int64_t budget : {0, 1, 100, 500}) {
    CStdioFile::InjectWriteFailureAfter(budget);
    const bool saved = SaveMeasuresFile(*changed, path).ok();
    // Reset to -1 right after the save, so the later reading of the file is not made to fail.
    CStdioFile::InjectWriteFailureAfter(-1);
    EXPECT_FALSE(saved) << budget;
    std::string after;
    ASSERT_TRUE(ReadArchiveFile(path, after));
    EXPECT_EQ(after, before) << budget;
    EXPECT_FALSE(CStdioFile::Exists(path + ".new")) << budget;
    // A failed save leaves the flags set, so the changes still count as unsaved.
    EXPECT_TRUE(changed->IsModified()) << budget;  // still unsaved
  }
}

}  // namespace
}  // namespace tevo
