// End-to-end checks of tevo-cli's user dictionary commands.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_test_support.h"
#include "platform/gbk_text.h"

namespace tevo {
namespace {

// Source literals are GBK bytes. U gives the UTF-8 form used for the CLI's arguments and output,
// while exported files are compared as GBK directly.
std::string U(const std::string& gbk) { return GbkToUtf8(gbk); }

// Runs `PRODUCER | tevo-cli --dir DIR ARGS` and gives its exit status and
// standard output.
CliResult RunCliAfterPipe(const TestDir& dir, const std::string& producer, const std::string& args) {
  // The producer's output becomes tevo-cli's standard input, which import reads as /dev/stdin.
  // Standard error is discarded.
  return RunShellCommand("cd '" + dir.path() + "' && " + producer + " | '" TEVO_CLI_PATH "' --dir . " + args +
                         " 2>/dev/null");
}

class CliUserDictionaryTest : public ::testing::Test {
 protected:
  // Each test starts with a user dictionary of two entries. in.txt holds one more entry with a
  // CRLF ending.
  void SetUp() override {
    ASSERT_EQ(RunCli(dir, "add apple " + U("苹果")).status, 0);
    ASSERT_EQ(RunCli(dir, "add pear " + U("梨")).status, 0);
    WriteFileBytes(dir.Path("in.txt"), "plum;李子\r\n");
  }
  TestDir dir;
};

TEST_F(CliUserDictionaryTest, ADamagedDictionaryIsNeverWrittenAndRepairSavesIt) {
  std::string bytes = ReadFileBytes(dir.Path("diuse.dct"));
  // Overwriting the first byte makes the dictionary unreadable. Each editing command must then
  // fail with status 1, name the file, suggest repair and leave every byte unchanged.
  bytes[0] = 'X';
  WriteFileBytes(dir.Path("diuse.dct"), bytes);
  for (const char* args : {"add plum "
                           "\xe6\x9d\x8e",
                           "import in.txt", "import --replace in.txt", "export rescue.txt"}) {
    CliResult r = RunCli(dir, args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_NE(r.err.find("./diuse.dct"), std::string::npos) << args << r.err;
    EXPECT_NE(r.err.find("tevo-cli repair"), std::string::npos) << args << r.err;
    EXPECT_EQ(ReadFileBytes(dir.Path("diuse.dct")), bytes) << args;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path("rescue.txt")));

  // Repair must recover both entries and keep the damaged copy beside the new file. Its rebuilt
  // indexes must answer a prefix lookup.
  CliResult repaired = RunCli(dir, "repair");
  EXPECT_EQ(repaired.status, 0) << repaired.err;
  EXPECT_NE(repaired.out.find(U("救回 2 个词条")), std::string::npos) << repaired.out;
  EXPECT_NE(repaired.out.find("diuse.dct.damaged-"), std::string::npos) << repaired.out;
  EXPECT_EQ(RunCli(dir, "export rescue.txt").status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path("rescue.txt")), "apple;苹果\r\npear;梨\r\n");
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 pe").out, "pear\n");

  // A second repair finds a sound dictionary: status 0 and no output. A stray argument is a usage
  // error with status 2.
  CliResult again = RunCli(dir, "repair");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(RunCli(dir, "repair extra").status, 2);
}

TEST_F(CliUserDictionaryTest, AddRefusesWhatTheDictionaryCannotHoldAsTyped) {
  // The first case gives printf bytes with no GBK form. The second gives 101 English bytes, one
  // over the limit; each must fail with its own message.
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"add face \"$(printf '\\360\\237\\230\\200')\"", U("GBK")},
      {"add " + std::string(101, 'e') + " " + U("长"), U("100个字节")},
  };
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // Neither refused add changed the dictionary, which still lists only the two SetUp entries.
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 '*'").out, "apple\npear\n");
}

TEST_F(CliUserDictionaryTest, ImportFromAPipeImportsEveryEntry) {
  CliResult r =
      RunCliAfterPipe(dir, "printf 'kiwi;\\347\\214\\225\\r\\nfig;\\346\\236\\234\\n'", "import /dev/stdin");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, U("追加了2个词条，现有词条4\n"));
  EXPECT_EQ(RunCli(dir, "translate --dict 2 kiwi").out, U("猕\n"));
  // With --replace, the piped entry becomes the dictionary's only entry.
  EXPECT_EQ(RunCliAfterPipe(dir, "printf 'replaced;\\346\\236\\234\\n'", "import --replace /dev/stdin").status, 0);
  EXPECT_EQ(RunCli(dir, "lookup --dict 2 '*'").out, "replaced\n");
}

}  // namespace
}  // namespace tevo
