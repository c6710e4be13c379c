// The framework arrays: word layout of the floating-point arrays, safe
// indexes, and their archived bodies.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/framework_double_array.h"
#include "platform/framework_object_array.h"
#include "platform/framework_string_array.h"
#include "platform/object_archive.h"

namespace tevo {
namespace {

// 1.0 has the bit image 0x3FF0000000000000. Its low word 0 comes first at word 0, and the high
// word 0x3FF00000 at word 1.
TEST(FrameworkArrays, DoubleArrayKeepsTwoWordsPerValueLowWordFirst) {
  CDoubleArray values;
  values.Add(1.0);
  values.Add(0.001);
  values.Add(-2.5);
  ASSERT_EQ(values.GetSize(), 3);
  EXPECT_EQ(values.GetWordCount(), 6);
  EXPECT_EQ(values.GetWordAt(0), 0u);
  EXPECT_EQ(values.GetWordAt(1), 0x3FF00000u);
  // Removing one value removes both of its words, leaving 2 values.
  values.RemoveAt(0);
  EXPECT_EQ(values.GetSize(), 2);
  EXPECT_EQ(values.GetAt(0), 0.001);  // bit for bit
  values.SetAt(1, 7.0);
  EXPECT_EQ(values.GetAt(1), 7.0);
  // Out-of-range indexes touch nothing.
  EXPECT_EQ(values.GetAt(2), 0.0);
  EXPECT_EQ(values.GetAt(-1), 0.0);
  // An index past the end is ignored by SetAt and RemoveAt, so 2 values stay 4 words.
  values.SetAt(5, 1.0);
  values.RemoveAt(9);
  EXPECT_EQ(values.GetWordCount(), 4);
}

TEST(FrameworkArrays, DoubleArrayIsArchivedAsAWordArray) {
  CDoubleArray values;
  values.Add(1.0);
  values.Add(10.0);
  CArchive out;
  values.Serialize(out);
  // The word array's archive form: the word count, then each value's two words, low word first,
  // each little-endian.
  const unsigned char expected[] = {4, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0x24, 0x40};
  EXPECT_EQ(out.bytes(), std::string(reinterpret_cast<const char*>(expected), sizeof expected));

  CArchive in(out.bytes());
  CDoubleArray read;
  ASSERT_TRUE(read.Serialize(in));
  EXPECT_EQ(read.GetAt(1), 10.0);

  // Half a value (an odd word count) is refused.
  CArchive odd(std::string("\x01\x00\x00\x00\x00\x00", 6));
  // An odd word count is refused, and the loaded half is cleared rather than kept.
  EXPECT_FALSE(read.Serialize(odd));
  EXPECT_EQ(read.GetSize(), 0);
}

TEST(FrameworkArrays, FloatArrayKeepsOneWordPerValue) {
  CFloatArray values;
  values.Add(1.5f);
  values.Add(-3.0f);
  EXPECT_EQ(values.GetWordCount(), 2);
  // 1.5f has the bit image 0x3FC00000, stored as a single word.
  EXPECT_EQ(values.GetWordAt(0), 0x3FC00000u);
  CArchive out;
  // WriteObject records the class, which ReadObjectAs checks on reading.
  out.WriteObject(&values);
  CArchive in(out.bytes());
  std::unique_ptr<CFloatArray> read;
  ASSERT_TRUE(in.ReadObjectAs(read));
  EXPECT_EQ(read->GetAt(1), -3.0f);
  EXPECT_EQ(read->GetAt(2), 0.0f);
  // A float array is no double array, though both are word arrays.
  CArchive again(out.bytes());
  std::unique_ptr<CDoubleArray> wrong;
  // The recorded class is CFloatArray, so reading it as a CDoubleArray fails even though both
  // share the word-array form.
  EXPECT_FALSE(again.ReadObjectAs(wrong));
}

TEST(FrameworkArrays, StringAndObjectArraysGuardIndexes) {
  CStringArray names{"a", "b"};
  EXPECT_EQ(names.GetAt(5), "");
  names.SetAt(-1, "x");
  names.RemoveAt(7);
  names.RemoveAt(0);
  EXPECT_EQ(names.items(), std::vector<std::string>{"b"});

  CObArray objects;
  // A null object is refused with -1 and not stored.
  EXPECT_EQ(objects.Add(nullptr), -1);
  objects.Add(std::make_unique<CStringArray>());
  objects.Add(std::make_unique<CDoubleArray>());
  EXPECT_EQ(objects.GetAt(2), nullptr);
  // A count running past the end removes up to the end, here both items.
  objects.RemoveAt(0, 10);
  EXPECT_EQ(objects.GetSize(), 0);
}

}  // namespace
}  // namespace tevo
