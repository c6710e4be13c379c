// End-to-end checks of pack, unpack and install.
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "platform/std_file.h"

namespace tevo {
namespace {

// Writes 70000 patterned bytes, packs them, checks the 12-byte "zpk file 1.0" header, and unpacks
// them to a second file that must match byte for byte.
TEST(CliPackage, PackThenUnpackGivesTheBytesBack) {
  TestDir dir;
  std::string data;
  // Byte i is (i*7919) mod 251, so byte 1 is 7919-31*251 = 138; values run from 0 to 250.
  for (int i = 0; i < 70000; ++i) data += static_cast<char>((i * 7919) % 251);
  WriteFileBytes(dir.Path("data.bin"), data);
  ASSERT_EQ(RunCli(dir, "pack data.bin data.zpk").status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path("data.zpk")).substr(0, 12), "zpk file 1.0");
  ASSERT_EQ(RunCli(dir, "unpack data.zpk back.bin").status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path("back.bin")), data);
}

// Status 1 marks a command that ran and failed (a package holding only its header, a missing
// input); status 2 marks a usage error such as pack with one argument.
TEST(CliPackage, DamagedOrMissingPackagesFail) {
  TestDir dir;
  WriteFileBytes(dir.Path("short.zpk"), "zpk file 1.0");
  EXPECT_EQ(RunCli(dir, "unpack short.zpk out.bin").status, 1);
  EXPECT_EQ(RunCli(dir, "unpack missing.zpk out.bin").status, 1);
  EXPECT_EQ(RunCli(dir, "pack missing.txt out.zpk").status, 1);
  EXPECT_EQ(RunCli(dir, "pack onlyone").status, 2);
}

// A failed unpack or pack leaves the file it was to write as it was, and
// says which file failed and why.
TEST(CliPackage, FailuresKeepTheOutputAndSayWhy) {
  TestDir dir;
  std::string data;
  for (int i = 0; i < 50000; ++i) data += static_cast<char>((i * 31) % 97);
  WriteFileBytes(dir.Path("data.bin"), data);
  ASSERT_EQ(RunCli(dir, "pack data.bin data.zpk").status, 0);
  const std::string package = ReadFileBytes(dir.Path("data.zpk"));
  // Half of a valid package serves as a damaged one.
  WriteFileBytes(dir.Path("cut.zpk"), package.substr(0, package.size() / 2));
  WriteFileBytes(dir.Path("keep.txt"), "important\n");

  // Each case pairs arguments with text that standard error must contain, and after each, keep.txt
  // must still read "important\n", including when a package is unpacked onto itself.
  struct Case {
    const char* args;
    const char* cause;
  } cases[] = {
      {"unpack cut.zpk keep.txt", "cut.zpk: damaged"},
      {"unpack missing.zpk keep.txt", "missing.zpk: not found"},
      {"pack missing.txt keep.txt", "missing.txt: not found"},
      {"unpack data.zpk data.zpk", "the same file"},
  };
  for (const Case& c : cases) {
    CliResult result = RunCli(dir, c.args);
    EXPECT_EQ(result.status, 1) << c.args;
    EXPECT_NE(result.err.find(c.cause), std::string::npos) << c.args << ": " << result.err;
    EXPECT_EQ(ReadFileBytes(dir.Path("keep.txt")), "important\n") << c.args;
  }
  // Unpacking data.zpk onto itself must also leave the package untouched.
  EXPECT_EQ(ReadFileBytes(dir.Path("data.zpk")), package);
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("out.bin")));
  // An output in a folder that does not exist must report "not found"; only the message is checked
  // here.
  CliResult noFolder = RunCli(dir, "unpack data.zpk no/such/out.bin");
  EXPECT_NE(noFolder.err.find("not found"), std::string::npos) << noFolder.err;
}

// Naming /dev/stdout as the output sends the unpacked bytes to the captured standard output, and
// the UTF-8 text comes back unchanged.
TEST(CliPackage, UnpackWritesToStandardOutput) {
  TestDir dir;
  WriteFileBytes(dir.Path("data.txt"), "soil;土壤\n");
  ASSERT_EQ(RunCli(dir, "pack data.txt data.zpk").status, 0);
  CliResult result = RunCli(dir, "unpack data.zpk /dev/stdout");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "soil;土壤\n");
}

TEST(CliPackage, InstallExpandsAndIndexesBothDictionaries) {
  TestDir dir;
  // The fourth line is the entry count and matches the two entries; CRLF endings here and LF in
  // gen.txt show install accepts both.
  WriteFileBytes(dir.Path("agr.txt"), "Pelo-Agr-Dict-Sour\r\n20\r\n10\r\n2\r\nsoil;土壤\r\nrice;水稻\r\n");
  WriteFileBytes(dir.Path("gen.txt"), "Pelo-Agr-Dict-Sour\n20\n10\n1\nbook;书\n");
  ASSERT_EQ(RunCli(dir, "pack agr.txt diagr.zpk").status, 0);
  ASSERT_EQ(RunCli(dir, "pack gen.txt digen.zpk").status, 0);
  // install takes diagr.zpk and digen.zpk from the directory; lookup then finds a dictionary by
  // name (diagr) or by number (1).
  CliResult installed = RunCli(dir, "install");
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(RunCli(dir, "lookup --dict diagr ri").out, "rice\n");
  EXPECT_EQ(RunCli(dir, "lookup --dict 1 b").out, "book\n");
  // Nothing left to do: a second install succeeds at once.
  EXPECT_EQ(RunCli(dir, "install").status, 0);
}

// With no packages present, install fails and names diagr.zpk in its error.
TEST(CliPackage, InstallFailsWhenAPackageIsMissing) {
  TestDir dir;
  CliResult installed = RunCli(dir, "install");
  EXPECT_EQ(installed.status, 1);
  EXPECT_NE(installed.err.find("diagr.zpk"), std::string::npos);
}

// A delivered dictionary found damaged is expanded again from its package;
// a package whose entry count (line 4) disagrees with its entries is refused.
TEST(CliPackage, DamagedDictionariesAreExpandedAgainAndMiscountedPackagesRefused) {
  TestDir dir;
  WriteFileBytes(dir.Path("agr.txt"), "Pelo-Agr-Dict-Sour\r\n20\r\n10\r\n2\r\nsoil;土壤\r\nrice;水稻\r\n");
  // The header claims 3 entries but only one follows, so digen.zpk is refused and no digen.dct is
  // written, while diagr.dct is still installed.
  WriteFileBytes(dir.Path("gen.txt"), "Pelo-Agr-Dict-Sour\n20\n10\n3\nbook;书\n");
  ASSERT_EQ(RunCli(dir, "pack agr.txt diagr.zpk").status, 0);
  ASSERT_EQ(RunCli(dir, "pack gen.txt digen.zpk").status, 0);
  CliResult installed = RunCli(dir, "install");
  EXPECT_EQ(installed.status, 1);
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("digen.dct")));
  ASSERT_TRUE(CStdioFile::Exists(dir.Path("diagr.dct")));

  const std::string data = ReadFileBytes(dir.Path("diagr.dct"));
  // Dropping the last 5 bytes damages the installed dictionary; lookup must still answer, expand
  // it again from diagr.zpk, and keep the cut copy as diagr.dct.damaged.
  WriteFileBytes(dir.Path("diagr.dct"), data.substr(0, data.size() - 5));
  CliResult r = RunCli(dir, "lookup --dict diagr ri");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "rice\n");
  EXPECT_NE(r.err.find("expanding it again"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFileBytes(dir.Path("diagr.dct.damaged")), data.substr(0, data.size() - 5));
}

}  // namespace
}  // namespace tevo
