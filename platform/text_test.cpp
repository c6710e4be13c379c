/*
 * Checks GBK and UTF-8 conversion both ways, program-directory joining, and the message host that
 * a RecordingMessageHost replaces while it lives.
 */
#include <gtest/gtest.h>

#include "gbk_text.h"
#include "message_host.h"
#include "program_directory.h"

namespace tevo {
namespace {

TEST(GbkText, ConvertsBothWaysAndReplacesBrokenBytes) {
  const std::string gbk = "普通农业学 soil";  // compiled to GBK bytes
  // Five two-byte characters and " soil" make 15 bytes.
  EXPECT_EQ(gbk.size(), 15u);
  const std::string utf8 = "\xE6\x99\xAE\xE9\x80\x9A\xE5\x86\x9C\xE4\xB8\x9A\xE5\xAD\xA6 soil";
  EXPECT_EQ(GbkToUtf8(gbk), utf8);
  EXPECT_EQ(Utf8ToGbk(utf8), gbk);
  EXPECT_EQ(GbkToUtf8("ab\xFF"), "ab?");
  EXPECT_EQ(GbkToUtf8(std::string("\xC6", 1)), "?");
}

TEST(ProgramDirectory, EndsWithSlashAndJoins) {
  std::string dir = ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
  EXPECT_EQ(JoinPath("/a", "b"), "/a/b");
  // With an empty directory the name comes back alone, with no slash.
  EXPECT_EQ(JoinPath("", "b"), "b");
}

TEST(MessageHost, RecorderCapturesMessagesAndAnswersInOrder) {
  {
    RecordingMessageHost host;
    ShowMessage("one");
    host.QueueAnswer(true);
    EXPECT_TRUE(AskYesNo("first?"));
    // The answer queue is empty by now, so the second question gets No.
    EXPECT_FALSE(AskYesNo("second?"));
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"one"});
    EXPECT_EQ(host.Questions().size(), 2u);
  }
  // With the recorder gone the silent default host answers No.
  EXPECT_FALSE(AskYesNo("anyone?"));
}

}  // namespace
}  // namespace tevo
