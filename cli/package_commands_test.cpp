// End-to-end checks of pack, unpack and install.
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace tevo {
namespace {

TEST(CliPackage, PackThenUnpackGivesTheBytesBack) {
  TestDir dir;
  std::string data;
  for (int i = 0; i < 70000; ++i) data += static_cast<char>((i * 7919) % 251);
  WriteFileBytes(dir.Path("data.bin"), data);
  ASSERT_EQ(RunCli(dir, "pack data.bin data.zpk").status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path("data.zpk")).substr(0, 12), "zpk file 1.0");
  ASSERT_EQ(RunCli(dir, "unpack data.zpk back.bin").status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path("back.bin")), data);
}

TEST(CliPackage, DamagedOrMissingPackagesFail) {
  TestDir dir;
  WriteFileBytes(dir.Path("short.zpk"), "zpk file 1.0");
  EXPECT_EQ(RunCli(dir, "unpack short.zpk out.bin").status, 1);
  EXPECT_EQ(RunCli(dir, "unpack missing.zpk out.bin").status, 1);
  EXPECT_EQ(RunCli(dir, "pack missing.txt out.zpk").status, 1);
  EXPECT_EQ(RunCli(dir, "pack onlyone").status, 2);
}

TEST(CliPackage, InstallExpandsAndIndexesBothDictionaries) {
  TestDir dir;
  WriteFileBytes(dir.Path("agr.txt"), "Pelo-Agr-Dict-Sour\r\n20\r\n10\r\n2\r\nsoil;土壤\r\nrice;水稻\r\n");
  WriteFileBytes(dir.Path("gen.txt"), "Pelo-Agr-Dict-Sour\n20\n10\n1\nbook;书\n");
  ASSERT_EQ(RunCli(dir, "pack agr.txt diagr.zpk").status, 0);
  ASSERT_EQ(RunCli(dir, "pack gen.txt digen.zpk").status, 0);
  CliResult installed = RunCli(dir, "install");
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(RunCli(dir, "lookup --dict diagr ri").out, "rice\n");
  EXPECT_EQ(RunCli(dir, "lookup --dict 1 b").out, "book\n");
  // Nothing left to do: a second install succeeds at once.
  EXPECT_EQ(RunCli(dir, "install").status, 0);
}

TEST(CliPackage, InstallFailsWhenAPackageIsMissing) {
  TestDir dir;
  CliResult installed = RunCli(dir, "install");
  EXPECT_EQ(installed.status, 1);
  EXPECT_NE(installed.err.find("diagr.zpk"), std::string::npos);
}

}  // namespace
}  // namespace tevo
