/*
 * Tests CWordLists on lists written into a scratch folder. A sorted pair of lists is checked line
 * by line. Then missing lists, and a forms list of unsorted lines and every byte value, are
 * checked: they must simply find nothing, without a crash or a hang.
 */
#include "lookup/word_lists.h"

#include <gtest/gtest.h>

#include "platform/std_file.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

bool WriteText(const std::string& path, const std::string& text) {
  CStdioFile file;
  return file.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary) &&
         file.Write(text.data(), text.size()) == text.size();
}

TEST(WordListsTest, FindsEveryLineOfASortedList) {
  TestDir dir;
  // The forms list has no final line end, so the lookup of "mice" reads a last line that runs to
  // the end of the text.
  ASSERT_TRUE(WriteText(dir.Path(kWordFormsFileName), "feet foot\ngeese goose\nleaves leaf leave\nmice mouse"));
  ASSERT_TRUE(WriteText(dir.Path(kWordFrequencyFileName), "a 5\nfarm 900\nsoil 1800\r\nthe 1\nzebra x\n"));
  CWordLists lists;
  ASSERT_TRUE(lists.Load(dir.path() + "/"));
  EXPECT_EQ(lists.IrregularBases("feet"), std::vector<std::string>{"foot"});
  EXPECT_EQ(lists.IrregularBases("leaves"), (std::vector<std::string>{"leaf", "leave"}));
  EXPECT_EQ(lists.IrregularBases("mice"), std::vector<std::string>{"mouse"});  // last line, no line end
  // "goose" appears only as a base after a space, never as a first word, so it must not be found.
  EXPECT_TRUE(lists.IrregularBases("goose").empty());
  EXPECT_TRUE(lists.IrregularBases("").empty());
  EXPECT_EQ(lists.Rank("a"), 5);
  EXPECT_EQ(lists.Rank("the"), 1);
  EXPECT_EQ(lists.Rank("soil"), 1800);                    // a CR LF line
  // A line whose rest is not a number counts as unranked rather than as rank 0.
  EXPECT_EQ(lists.Rank("zebra"), CWordLists::kUnranked);  // no number
  // "far" is a prefix of "farm", and a prefix alone must not match.
  EXPECT_EQ(lists.Rank("far"), CWordLists::kUnranked);
}

TEST(WordListsTest, MissingOrDamagedListsFindNothing) {
  TestDir dir;
  CWordLists lists;
  // Load is false with neither file present, yet both lookups still answer, with nothing.
  EXPECT_FALSE(lists.Load(dir.path() + "/"));
  EXPECT_TRUE(lists.IrregularBases("mice").empty());
  EXPECT_EQ(lists.Rank("the"), CWordLists::kUnranked);

  // Unsorted lines, empty lines, bytes of every value: no crash, no hang.
  std::string garbage = "zz 1\n\n\naa 2\n \n";
  // Appends all 256 byte values, NUL and the high bytes included.
  for (int byte = 0; byte < 256; ++byte) garbage += static_cast<char>(byte);
  ASSERT_TRUE(WriteText(dir.Path(kWordFormsFileName), garbage));
  ASSERT_TRUE(WriteText(dir.Path(kWordFrequencyFileName), "\n"));
  // The result of Load is ignored; the loop below only has to return.
  lists.Load(dir.path() + "/");
  // Words before, after and between the lines, a high byte and a lone space.
  for (const char* word : {"aa", "zz", "mm", "\xff", " "}) {
    lists.IrregularBases(word);
    lists.Rank(word);
  }
}

}  // namespace
}  // namespace tevo
