// End-to-end checks of tevo-cli calc.
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "platform/gbk_text.h"

namespace tevo {
namespace {

TEST(CliCalc, ResultsErrorsAndVariables) {
  TestDir dir;
  struct Case {
    std::string args;
    int status;
    std::string out;
  } cases[] = {
      {"calc '1+2*3'", 0, "7\n"},
      {"calc --var x=212 '(x-32)*5/9'", 0, "100\n"},
      {"calc 'pow(2,10)+fabs(-1)'", 0, "1025\n"},
      {"calc '2(3)'", 1, "error 4: " + GbkToUtf8("两个操作数间缺少合法的操作符 : 2(") + "\n"},
      {"calc '1+'", 1, "error 5: " + GbkToUtf8("操作符后缺操作数 : 1+") + "\n"},
      {"calc --var x=abc 1", 2, ""},
      {"calc", 2, ""},
  };
  // Cases with status 2 are usage errors; only the status is checked for them, not the output.
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    if (c.status != 2) {
      EXPECT_EQ(r.out, c.out) << c.args;
    }
  }
}

TEST(CliCalc, MessagesShownAtOnceGoToStandardError) {
  TestDir dir;
  CliResult r = RunCli(dir, "calc '1/0'");
  EXPECT_EQ(r.status, 0);
  // The division still succeeds with status 0: the message the calculator shows at once goes to
  // standard error, and the result is printed as usual.
  EXPECT_EQ(r.out, "1e+25\n");
  EXPECT_EQ(r.err, GbkToUtf8("运算过程中产生了很小的数，发生溢出") + "\n");
}

TEST(CliCalc, FunctionTableRoundTrip) {
  TestDir dir;
  // Writing without a formula stores the table of a fresh calculator, which a later run loads and
  // uses for exp(0).
  ASSERT_EQ(RunCli(dir, "calc --write-functions table.arc").status, 0);
  EXPECT_EQ(RunCli(dir, "calc --functions table.arc 'exp(0)'").out, "1\n");
  WriteFileBytes(dir.Path("bad.arc"), "not an archive");
  // An archive that cannot be read exits with 1 before any formula is evaluated.
  EXPECT_EQ(RunCli(dir, "calc --functions bad.arc 1").status, 1);
}

// A formula may begin with a minus sign, "--" ends the options, and the
// help and version options work anywhere a user would type them.
TEST(CliOptions, FormulasWithMinusSignsHelpAndVersion) {
  TestDir dir;
  struct Case {
    std::string args;
    int status;
    std::string out;
  } cases[] = {
      {"calc -3*2", 0, "-6\n"}, {"calc --5", 0, "5\n"},           {"calc -- -3*2", 0, "-6\n"},
      {"calc -- --var", 1, ""}, {"calc --var X=5 x+1", 0, "6\n"},
  };
  // -3*2 and --5 stay formulas because an option needs a letter after "--"; after a bare "--",
  // even --var is taken as the formula, which then fails with status 1.
  for (const Case& c : cases) {
    CliResult r = RunCli(dir, c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    if (!c.out.empty()) {
      EXPECT_EQ(r.out, c.out) << c.args;
    }
  }
  // A --var name with capitals is lowered, with a note on standard error.
  EXPECT_NE(RunCli(dir, "calc --var X=5 x").err.find("taken as x"), std::string::npos);
  for (const char* help : {"-h", "--help", "help", "help calc", "calc -h"}) {
    CliResult r = RunCli(dir, help);
    EXPECT_EQ(r.status, 0) << help << r.err;
    EXPECT_NE(r.out.find("usage: tevo-cli"), std::string::npos) << help;
  }
  CliResult version = RunCli(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.compare(0, 9, "tevo-cli "), 0) << version.out;
  // Asking for help on an unknown command is a usage error.
  EXPECT_EQ(RunCli(dir, "help nosuchcommand").status, 2);
}

// Output that cannot be written is a failure, not a silent success.
TEST(CliOptions, AFullStandardOutputFails) {
  TestDir dir;
  // Every write to /dev/full fails, so printing the result must make the command fail.
  CliResult r = RunCli(dir, "calc 1+1 >/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("standard output"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tevo
