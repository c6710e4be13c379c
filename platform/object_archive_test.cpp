// The object archive: exact bytes of counts, strings and class tags, the
// shared numbering of classes and objects, and damaged input.
#include "platform/object_archive.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework_double_array.h"
#include "platform/framework_object_array.h"
#include "platform/framework_string_array.h"
#include "platform/object_archive_file.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

// Lets test data be written as byte values; values above 127 wrap into char.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

TEST(ObjectArchive, CountsAndStringPrefixes) {
  // Counts below 0xFFFF take two little-endian bytes; 0xFFFF and above take an FF FF escape and
  // four bytes, e.g. 0x12345678 becomes FF FF 78 56 34 12.
  const std::pair<uint32_t, std::string> counts[] = {
      {0, Bytes({0, 0})},
      {0xFFFE, Bytes({0xFE, 0xFF})},
      {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
      {0x12345678, Bytes({0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12})},
  };
  for (const auto& c : counts) {
    CArchive out;
    out.WriteCount(c.first);
    EXPECT_EQ(out.bytes(), c.second) << c.first;
    CArchive in(out.bytes());
    uint32_t count = 0;
    EXPECT_TRUE(in.ReadCount(count, 0));
    EXPECT_EQ(count, c.first);
  }
  // Lengths up to 254 take one byte; from 255 to 0xFFFD a byte FF and a two-byte length, so 255 is
  // FF FF 00; 0xFFFE and above take FF FF FF and four bytes.
  const std::pair<size_t, std::string> strings[] = {
      {0, Bytes({0})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
  };
  for (const auto& c : strings) {
    const std::string text(c.first, 'a');
    CArchive out;
    out.WriteString(text);
    // Only the prefix is compared here; the size check below shows the body is exactly the text.
    EXPECT_EQ(out.bytes().substr(0, c.second.size()), c.second) << c.first;
    EXPECT_EQ(out.bytes().size(), c.second.size() + c.first);
    CArchive in(out.bytes());
    std::string read;
    EXPECT_TRUE(in.ReadString(read));
    EXPECT_EQ(read, text);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(ObjectArchive, ClassTagsShareOneCounterWithObjects) {
  CStringArray names{"\xC3\xD7", "ab"};
  CDoubleArray factors;
  factors.Add(1.0);
  CStringArray more{"c"};
  CArchive out;
  out.WriteObject(&names);    // class 1, object 2
  out.WriteObject(&factors);  // class 3, object 4
  out.WriteObject(&more);     // reference to class 1, object 5
  out.WriteObject(nullptr);
  // The first record is FF FF, schema 0, name length 12 and the name; the third object's tag 01 80
  // is the class bit 0x8000 with number 1; the closing 00 00 is the null object.
  const std::string expected = Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CStringArray" + Bytes({2, 0, 2, 0xC3, 0xD7, 2}) +
                               "ab" + Bytes({0xFF, 0xFF, 100, 0, 12, 0}) + "CDoubleArray" +
                               Bytes({2, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}) + Bytes({0x01, 0x80, 1, 0, 1}) + "c" +
                               Bytes({0, 0});
  EXPECT_EQ(out.bytes(), expected);

  CArchive in(out.bytes());
  std::unique_ptr<CStringArray> first, third;
  std::unique_ptr<CDWordArray> second;  // a CDoubleArray is a CDWordArray
  std::unique_ptr<CObject> none;
  ASSERT_TRUE(in.ReadObjectAs(first));
  ASSERT_TRUE(in.ReadObjectAs(second));
  ASSERT_TRUE(in.ReadObjectAs(third));
  // The no-object tag reads as success with an empty pointer, checked further down.
  ASSERT_TRUE(in.ReadObject(CObject::RuntimeClass(), none));
  EXPECT_EQ(first->items(), names.items());
  ASSERT_TRUE(second->IsKindOf(&CDoubleArray::RuntimeClass()));
  EXPECT_EQ(static_cast<CDoubleArray*>(second.get())->GetAt(0), 1.0);
  EXPECT_EQ(third->items(), more.items());
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(in.AtEnd());
}

TEST(ObjectArchive, ClassNumbersFrom0x7FFFUseTheLongForm) {
  CArchive out;
  CDWordArray empty;
  // Each write uses a new number even though the class is the same, so after 0x7FFE writes the
  // next number to hand out is 0x8000.
  for (int i = 0; i < 0x7FFE; ++i) out.WriteObject(&empty);  // class 1, objects 2..0x7FFF
  CStringArray names{"x"};
  out.WriteObject(&names);  // class 0x8000
  const size_t second_tag = out.bytes().size();
  out.WriteObject(&names);
  // Class number 0x8000 is not below 0x7FFF, so the tag is the escape FF 7F followed by 0x80008000
  // little-endian: the class flag 0x80000000 ORed with the number.
  EXPECT_EQ(out.bytes().substr(second_tag, 6), Bytes({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}));

  CArchive in(out.bytes());
  for (int i = 0; i < 0x7FFE; ++i) {
    std::unique_ptr<CDWordArray> read;
    ASSERT_TRUE(in.ReadObjectAs(read));
  }
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<CStringArray> read;
    ASSERT_TRUE(in.ReadObjectAs(read));
    EXPECT_EQ(read->GetAt(0), "x");
  }
  EXPECT_TRUE(in.AtEnd());
}

// An array of a string array and a double array, then a second string array.
std::string SampleArchive() {
  CObArray array;
  array.Add(std::make_unique<CStringArray>(CStringArray{"one", "two"}));
  auto doubles = std::make_unique<CDoubleArray>();
  doubles->Add(0.001);
  array.Add(std::move(doubles));
  array.Add(std::make_unique<CStringArray>(CStringArray{"three"}));
  CArchive out;
  out.WriteObject(&array);
  return out.bytes();
}

TEST(ObjectArchive, TruncationAtEveryOffsetFailsCleanly) {
  const std::string good = SampleArchive();
  {
    CArchive in(good);
    std::unique_ptr<CObArray> array;
    ASSERT_TRUE(in.ReadObjectAs(array));
    ASSERT_EQ(array->GetSize(), 3);
    // Reaching the double inside the array shows the nested objects came back in order.
    EXPECT_EQ(static_cast<CDoubleArray*>(array->GetAt(1))->GetAt(0), 0.001);
  }
  // Cutting the archive at every shorter length must fail, leave no partial object and mark the
  // archive failed.
  for (size_t length = 0; length < good.size(); ++length) {
    CArchive in(good.substr(0, length));
    std::unique_ptr<CObArray> array;
    EXPECT_FALSE(in.ReadObjectAs(array)) << length;
    EXPECT_EQ(array, nullptr);
    EXPECT_FALSE(in.IsOk());
  }
}

TEST(ObjectArchive, RefusesDamagedTags) {
  // A valid CStringArray record with an empty body, taking class number 1 and object number 2, so
  // later cases can refer to either.
  const std::string string_array = Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CStringArray" + Bytes({0, 0});
  const std::pair<const char*, std::string> cases[] = {
      {"unknown class", Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CStringArrax" + Bytes({0, 0})},
      {"wrong schema", Bytes({0xFF, 0xFF, 1, 0, 12, 0}) + "CStringArray" + Bytes({0, 0})},
      {"name too long", Bytes({0xFF, 0xFF, 0, 0, 64, 0}) + std::string(64, 'C')},
      {"class not yet read", Bytes({0x01, 0x80})},
      {"class number 0", Bytes({0x00, 0x80})},
      {"big class tag unknown", Bytes({0xFF, 0x7F, 0x05, 0, 0, 0x80})},
      {"reference to an object", string_array + Bytes({0x02, 0x00})},
      {"class tag naming an object", string_array + Bytes({0x02, 0x80})},
      {"reference to a class", string_array + Bytes({0x01, 0x00})},
      {"big reference", string_array + Bytes({0xFF, 0x7F, 0x02, 0, 0, 0})},
      {"unexpected class", Bytes({0xFF, 0xFF, 0, 0, 8, 0}) + "CObArray" + Bytes({0, 0})},
      {"not creatable", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 7, 0}) + "CObject"},
  };
  for (const auto& c : cases) {
    // The first object is read as a string array, a second one (if any) too.
    CArchive in(c.second);
    std::unique_ptr<CStringArray> first, second;
    // && stops at the first failure; a case that starts with a valid string array passes the first
    // read and must fail on its second tag.
    const bool ok = in.ReadObjectAs(first) && in.ReadObjectAs(second);
    EXPECT_FALSE(ok) << c.first;
  }
}

TEST(ObjectArchive, RefusesCountsBeyondTheBytesLeft) {
  // Each case declares an element count or a string length larger than the bytes that follow, and
  // must be refused.
  const std::string header = Bytes({0xFF, 0xFF, 0, 0, 11, 0}) + "CDWordArray";
  const std::string cases[] = {
      header + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
      header + Bytes({2, 0, 1, 2, 3, 4, 5, 6, 7}),
      Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CStringArray" + Bytes({0xFE, 0xFF, 0}),
      Bytes({0xFF, 0xFF, 0, 0, 8, 0}) + "CObArray" + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
      Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CStringArray" + Bytes({1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
      Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CStringArray" + Bytes({1, 0, 0xFF, 0xFE, 0xFF, 0}),
  };
  for (const std::string& bytes : cases) {
    CArchive in(bytes);
    std::unique_ptr<CObject> object;
    EXPECT_FALSE(in.ReadObject(CObject::RuntimeClass(), object));
  }
}

TEST(ObjectArchive, RefusesObjectsNestedTooDeeply) {
  auto nest = [](int depth) {
    // nest(d) holds d + 1 arrays, each the only element of the one before: the outer record, d - 1
    // references to class 1 with count 1, then one with count 0.
    std::string bytes = Bytes({0xFF, 0xFF, 0, 0, 8, 0}) + "CObArray" + Bytes({1, 0});
    for (int i = 1; i < depth; ++i) bytes += Bytes({0x01, 0x80, 1, 0});
    bytes += Bytes({0x01, 0x80, 0, 0});
    return bytes;
  };
  // This gives kMaxObjectNesting arrays; the innermost is checked with nesting_ at
  // kMaxObjectNesting - 1, still below the limit.
  CArchive shallow(nest(CArchive::kMaxObjectNesting - 1));
  std::unique_ptr<CObArray> array;
  EXPECT_TRUE(shallow.ReadObjectAs(array));
  // Reading fails at the first array past the limit, long before all 100001 arrays are reached.
  CArchive deep(nest(100000));
  EXPECT_FALSE(deep.ReadObjectAs(array));
}

TEST(ObjectArchive, FilesHoldTheBytesAndOversizedFilesAreRefused) {
  TestDir dir;
  const std::string path = dir.Path("a.arc");
  const std::string bytes = SampleArchive();
  ASSERT_TRUE(WriteArchiveFile(path, bytes));
  std::string read;
  ASSERT_TRUE(ReadArchiveFile(path, read));
  EXPECT_EQ(read, bytes);
  // A cap one byte below the file's size is refused, so the size check is exact; the missing file
  // fails at open.
  EXPECT_FALSE(ReadArchiveFile(path, read, bytes.size() - 1));
  EXPECT_FALSE(ReadArchiveFile(dir.Path("missing.arc"), read));
}

}  // namespace
}  // namespace tevo
