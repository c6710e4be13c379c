// User-defined functions: calls, the nesting limit, and the function table
// in an object archive (exact bytes, round trips, damaged archives).
#include "calc/user_function.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "calc/calculator.h"
#include "calc/function_table_file.h"
#include "platform/message_host.h"
#include "platform/object_archive.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

// A function as the tests write it; Define turns it into a CFunctionDefine.
struct Definition {
  std::string name;
  std::vector<std::string> params;
  std::string body;
};

// Passing 0 is enough because the constructor takes the count from the array whenever one is
// given; an empty params list therefore gives an empty array with count 0, not a null array.
std::unique_ptr<CFunctionDefine> Define(const Definition& d) {
  CStringArray params;
  for (const std::string& param : d.params) params.Add(param);
  return std::make_unique<CFunctionDefine>(d.name, 0, &d.body, &params);
}

// The built-ins followed by the given definitions, as archive bytes.
std::string TableBytes(const std::vector<Definition>& definitions) {
  // Starting from MakeBuiltinTable keeps the twelve built-ins ahead of the test's own entries, so
  // formulas using sin or pow still work after Install.
  std::unique_ptr<CFDArray> table = MakeBuiltinTable();
  for (const Definition& d : definitions) table->Add(Define(d));
  CArchive archive;
  archive.WriteObject(table.get());
  return archive.bytes();
}

// Install loads a table from the given bytes through calc.Serialize; Store, given an empty
// archive, writes out the table in force.
bool Install(CCalculator& calc, const std::string& bytes) {
  CArchive archive(bytes);
  return calc.Serialize(archive);
}

std::string Store(CCalculator& calc) {
  CArchive archive;
  EXPECT_TRUE(calc.Serialize(archive));
  return archive.bytes();
}

// SetUp requires that this fixture's calculator is the only live one, because the nesting tests
// count live calculators; with showErrors off, the top-level failures stay in errorCode and
// errorText.
class UserFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LiveCalculators(), 1);
    calc.showErrors = false;
  }
  RecordingMessageHost host;
  CCalculator calc;
};

TEST_F(UserFunctionTest, BuiltinTableHasTheExactArchiveBytes) {
  // The expected bytes open with the table's class record. Each built-in then adds its parameter
  // count, its WORD-prefixed name, and four zero bytes for the empty body and the absent parameter
  // array, and every entry after the first is preceded by the same two-byte marker.
  std::string expected = std::string("\xFF\xFF\x64\x00\x08\x00", 6) + "CFDArray" +
                         std::string("\x0C\x00\xFF\xFF\x64\x00\x0F\x00", 8) + "CFunctionDefine";
  const std::pair<const char*, int> builtins[] = {
      {"log", 1}, {"log10", 1}, {"exp", 1},  {"pow", 2},  {"sin", 1},  {"cos", 1},
      {"tan", 1}, {"asin", 1},  {"acos", 1}, {"atan", 1}, {"rand", 1}, {"fabs", 1},
  };
  bool first = true;
  for (const auto& builtin : builtins) {
    if (!first) expected += std::string("\x03\x80", 2);
    first = false;
    const std::string name = builtin.first;
    // Every count and name length here fits in one byte, so each WORD is that byte followed by a
    // zero; log gives 1,0 then 3,0 then "log".
    expected += std::string(1, static_cast<char>(builtin.second)) + std::string(1, '\0');
    expected += std::string(1, static_cast<char>(name.size())) + std::string(1, '\0') + name;
    expected += std::string(4, '\0');  // empty body, no parameter names
  }
  const std::string bytes = Store(calc);
  EXPECT_EQ(bytes, expected);
  // spec_prefix spells out the first four entries literally, so a mistake in the loop above cannot
  // hide a wrong layout.
  const std::string spec_prefix =
      std::string("\xFF\xFF\x64\x00\x08\x00", 6) + "CFDArray" + std::string("\x0C\x00", 2) +
      std::string("\xFF\xFF\x64\x00\x0F\x00", 6) + "CFunctionDefine" + std::string("\x01\x00\x03\x00", 4) + "log" +
      std::string("\x00\x00\x00\x00\x03\x80\x01\x00\x05\x00", 10) + "log10" +
      std::string("\x00\x00\x00\x00\x03\x80\x01\x00\x03\x00", 10) + "exp" +
      std::string("\x00\x00\x00\x00\x03\x80\x02\x00\x03\x00", 10) + "pow" + std::string(4, '\0');
  EXPECT_EQ(bytes.substr(0, spec_prefix.size()), spec_prefix);

  // Reading it back gives the same twelve entries, which write the same bytes.
  ASSERT_TRUE(Install(calc, bytes));
  // CurrentFunctionTable is the table the calculators share; after reading, each built-in still
  // has a null params().
  const FunctionTablePtr table = CurrentFunctionTable();
  ASSERT_EQ(table->GetSize(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(table->GetDefinition(i)->name(), builtins[i].first);
    EXPECT_EQ(table->GetDefinition(i)->paramCount(), builtins[i].second);
    EXPECT_EQ(table->GetDefinition(i)->params(), nullptr);
  }
  // Storing the loaded table again reproduces the same bytes.
  EXPECT_EQ(Store(calc), bytes);
}

TEST_F(UserFunctionTest, UserTableRoundTripsByteForByte) {
  // The third name is a non-ASCII byte pair, and its entry carries an empty parameter array rather
  // than none.
  const std::string bytes =
      TableBytes({{"f", {"a", "b"}, "a*b+p"}, {"g", {"y"}, "f(y,1)"}, {"\xC5\xA9", {}, "2"}, {"h", {"c"}, "c"}});
  ASSERT_TRUE(Install(calc, bytes));
  EXPECT_EQ(Store(calc), bytes);
  // The second parameter array is a class reference to "CStringArray".
  EXPECT_NE(bytes.find("CStringArray"), std::string::npos);
  // find equal to rfind shows the class name is written out once, however many parameter arrays
  // follow.
  EXPECT_EQ(bytes.find("CStringArray"), bytes.rfind("CStringArray"));
}

TEST_F(UserFunctionTest, CallsEvaluateBodiesWithParameters) {
  ASSERT_TRUE(Install(
      calc, TableBytes(
                {{"f", {"a", "b"}, "a*b+p"}, {"pp", {"p"}, "p*2"}, {"twice", {"a", "a"}, "a"}, {"k", {}, "1+1"}})));
  // The expected values use the predefined p: f(2,3) is 2*3+p = 6+3.1415926, and f(1,1) = 1+p, so
  // 2*f(f(1,1),1) = 2*((1+p)+p).
  const std::pair<const char*, double> results[] = {
      {"f(2,3)", 9.1415926},
      {"pp(5)", 6.2831852},  // the predefined "p" hides the parameter
      {"2*f(f(1,1),1)", 2 * (4.1415926 + 3.1415926)},
      {"twice(1,2)", 1},  // the first of two equal names is used
  };
  for (const auto& c : results) {
    double result = 0;
    ASSERT_TRUE(calc.Calculate(c.first, result)) << c.first << calc.errorText;
    EXPECT_DOUBLE_EQ(result, c.second) << c.first;
  }
  double result = 0;
  // A wrong argument count fails with errorText naming the function and the count it needs; with
  // showErrors off, nothing reaches the host.
  EXPECT_FALSE(calc.Calculate("f(2)", result));
  EXPECT_EQ(calc.errorText, "参数错误 : 函数'f'须带 2 个参数!");
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(UserFunctionTest, UpperCaseNamesCannotBeCalled) {
  // The stored name keeps its capital, but the formula is lowered before lookup, so F( reads as f(
  // and fails with code 4.
  ASSERT_TRUE(Install(calc, TableBytes({{"F", {"a"}, "a"}})));
  double result = 0;
  EXPECT_FALSE(calc.Calculate("F(1)", result));
  EXPECT_EQ(calc.errorCode, 4);
  EXPECT_EQ(calc.errorText, "两个操作数间缺少合法的操作符 : f(");
}

// A failing body is shown once, as a message from the calculator evaluating that body, while the
// top-level Calculate returns false with errorCode left at kNoError.
TEST_F(UserFunctionTest, BodyFailureIsShownOnceByTheNestedCalculator) {
  // x is set only on the outer calculator; the body is evaluated without it, so usex(2) fails on
  // x.
  calc.SetVariable("x", 1);
  ASSERT_TRUE(Install(calc, TableBytes({{"usex", {"a"}, "x*a"}, {"g", {"y"}, "g(y)"}})));
  double result = 0;
  EXPECT_FALSE(calc.Calculate("usex(2)", result));
  EXPECT_EQ(host.Messages(), std::vector<std::string>{"数字中带有其他字符 : x"});
  EXPECT_EQ(calc.errorCode, kNoError);

  host.Clear();
  // g calls itself without end until the nesting limit stops it; LiveCalculators back at 1 shows
  // each nested calculator was released.
  EXPECT_FALSE(calc.Calculate("1+g(1)", result));
  EXPECT_EQ(host.Messages(), std::vector<std::string>{"用户自定义函数好象发生无穷嵌套调用，运算不能正常进行 : g"});
  EXPECT_EQ(calc.errorCode, kNoError);
  EXPECT_EQ(LiveCalculators(), 1);
}

// With the application's calculator and the converter's alive, a chain of
// 99 nested calls succeeds and one of 100 fails with code 12.
TEST_F(UserFunctionTest, NestingLimitCountsEveryLiveCalculator) {
  // Each hN calls h(N+1), and h101 ends the long chain; with h99 returning y+1, the short chain
  // gives h1(1) = 2.
  std::vector<Definition> chain;
  for (int i = 1; i <= 100; ++i) {
    chain.push_back({"h" + std::to_string(i), {"y"}, "h" + std::to_string(i + 1) + "(y)"});
  }
  chain.push_back({"h101", {"y"}, "y+1"});
  chain[98].body = "y+1";  // h99 ends the short chain
  std::vector<Definition> long_chain = chain;
  long_chain[98].body = "h100(y)";
  // converter is a second live calculator next to calc, so both count toward the nesting limit.
  CCalculator converter;
  ASSERT_TRUE(Install(calc, TableBytes(chain)));
  double result = 0;
  // The table installed through calc is also the one converter uses.
  ASSERT_TRUE(converter.Calculate("h1(1)", result));
  EXPECT_EQ(result, 2);
  ASSERT_TRUE(Install(calc, TableBytes(long_chain)));
  // In the long chain h99 calls h100 instead, and the message names h100 as the call that crossed
  // the limit.
  EXPECT_FALSE(converter.Calculate("h1(1)", result));
  EXPECT_EQ(host.Messages(),
            std::vector<std::string>{"用户自定义函数好象发生无穷嵌套调用，运算不能正常进行 : h100"});
}

// Each function calls the next twice: 2^29 calls would keep the program
// busy for ages; the call budget stops it with one code-12 message.
TEST_F(UserFunctionTest, CallBudgetStopsExponentialTables) {
  // d1 to d29 each call the next one twice and d30 returns y, so dN(1) = 2^(30-N); d25(1) = 32
  // takes 63 calls, while d1(1) would take 2^29 calls of d30 alone.
  std::vector<Definition> doubling;
  for (int i = 1; i < 30; ++i) {
    const std::string next = "d" + std::to_string(i + 1) + "(y)";
    doubling.push_back({"d" + std::to_string(i), {"y"}, next + "+" + next});
  }
  doubling.push_back({"d30", {"y"}, "y"});
  ASSERT_TRUE(Install(calc, TableBytes(doubling)));
  double result = 0;
  EXPECT_TRUE(calc.Calculate("d25(1)", result));
  EXPECT_EQ(result, 32);
  // The depth here is only 30, so it is the call budget, not the depth limit, that stops d1(1),
  // with a single message.
  EXPECT_FALSE(calc.Calculate("d1(1)", result));
  ASSERT_EQ(host.Messages().size(), 1u);
  // rfind at 0 checks only that the message begins with the text and "d", since the test does not
  // fix which function reaches the budget.
  EXPECT_EQ(host.Messages()[0].rfind("用户自定义函数好象发生无穷嵌套调用，运算不能正常进行 : d", 0), 0u);
  // The budget is per top-level calculation.
  EXPECT_TRUE(calc.Calculate("d25(1)", result));
}

// A table installed through one calculator serves one created later; installing a table without
// the built-ins replaces the whole table, so sin becomes unknown and fails with code 4.
TEST_F(UserFunctionTest, TableReadStaysUntilTheLastCalculatorGoes) {
  ASSERT_TRUE(Install(calc, TableBytes({{"f", {"a"}, "a+1"}})));
  {
    CCalculator other;
    double result = 0;
    EXPECT_TRUE(other.Calculate("f(1)", result));
    EXPECT_EQ(result, 2);
  }
  // A table without "sin" takes the built-in away.
  std::unique_ptr<CFDArray> bare = std::make_unique<CFDArray>();
  bare->Add(Define({"f", {"a"}, "a"}));
  CArchive archive;
  archive.WriteObject(bare.get());
  ASSERT_TRUE(Install(calc, archive.bytes()));
  double result = 0;
  EXPECT_FALSE(calc.Calculate("sin(0)", result));
  EXPECT_EQ(calc.errorCode, 4);
}

// With no fixture, the scoped calc is the only calculator; destroying it leaves no table, and a
// new calculator starts again with the twelve built-ins.
TEST(UserFunctionLifetime, LastCalculatorReleasesTheTable) {
  {
    CCalculator calc;
    ASSERT_TRUE(Install(calc, TableBytes({{"f", {"a"}, "a"}})));
    // 13 is the twelve built-ins plus f.
    EXPECT_EQ(CurrentFunctionTable()->GetSize(), 13);
  }
  EXPECT_EQ(CurrentFunctionTable(), nullptr);
  CCalculator fresh;
  EXPECT_EQ(CurrentFunctionTable()->GetSize(), 12);
}

TEST_F(UserFunctionTest, DamagedArchivesAreRefusedAndTheTableKept) {
  const std::string good = TableBytes({{"f", {"a", "b"}, "a*b"}, {"g", {"c"}, "c"}});
  ASSERT_TRUE(Install(calc, good));
  const FunctionTablePtr before = CurrentFunctionTable();
  // Every proper prefix of a good archive is refused, the empty one included.
  for (size_t length = 0; length < good.size(); ++length) {
    EXPECT_FALSE(Install(calc, good.substr(0, length))) << length;
  }
  // replace works on the first occurrence only, so each case damages a single spot, such as the
  // first entry's marker.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  // The cases are a wrong class name or schema, an element or parameter array of the wrong class,
  // bad tags, an impossible count, and a name length over the limit.
  const std::pair<const char*, std::string> damaged[] = {
      {"unknown class", replaced("CFDArray", "CFDArrax")},
      {"table schema", replaced(std::string("\x64\x00\x08\x00", 4), std::string("\x65\x00\x08\x00", 4))},
      {"element class",
       replaced(std::string("\x0F\x00", 2) + "CFunctionDefine", std::string("\x0C\x00", 2) + "CStringArray")},
      {"params class", replaced(std::string("\x00\x00\x0C\x00", 4) + "CStringArray",
                                std::string("\x00\x00\x0C\x00", 4) + "CDWordArrax")},
      {"class tag to an object", replaced(std::string("\x03\x80", 2), std::string("\x02\x80", 2))},
      {"back reference", replaced(std::string("\x03\x80", 2), std::string("\x04\x00", 2))},
      {"class number 0", replaced(std::string("\x03\x80", 2), std::string("\x00\x80", 2))},
      {"no element", replaced(std::string("\x03\x80", 2), std::string("\x00\x00", 2))},
      {"huge count", replaced(std::string("\x0E\x00\xFF\xFF", 4), std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6))},
      {"name too long", replaced(std::string("\x01\x00", 2) + "f", std::string("\x00\x04", 2) + "f")},
  };
  for (const auto& d : damaged) {
    EXPECT_FALSE(Install(calc, d.second)) << d.first;
    // Each refusal leaves the same table pointer in force, so f and sin still work at the end.
    EXPECT_EQ(CurrentFunctionTable(), before) << d.first;
  }
  // A no-object tag is no table.
  EXPECT_FALSE(Install(calc, std::string(2, '\0')));
  double result = 0;
  EXPECT_TRUE(calc.Calculate("f(2,3)+sin(0)", result));
  EXPECT_EQ(result, 6);
}

TEST_F(UserFunctionTest, WritingRefusesTextsTheReaderCannotHold) {
  std::unique_ptr<CFDArray> table = std::make_unique<CFDArray>();
  // 1024 is one over kMaxTextLength, so the write marks the archive failed; 1023 for both name and
  // body is written and read back.
  table->Add(Define({std::string(1024, 'n'), {}, "1"}));
  CArchive archive;
  archive.WriteObject(table.get());
  EXPECT_FALSE(archive.IsOk());
  std::unique_ptr<CFDArray> fits = std::make_unique<CFDArray>();
  fits->Add(Define({std::string(1023, 'n'), {}, std::string(1023, '1')}));
  CArchive stored;
  stored.WriteObject(fits.get());
  ASSERT_TRUE(stored.IsOk());
  EXPECT_TRUE(Install(calc, stored.bytes()));
}

TEST_F(UserFunctionTest, PercentInANameIsNotAFormat) {
  ASSERT_TRUE(Install(calc, TableBytes({{"%s%n%s", {"a"}, "a"}})));
  double result = 0;
  // The name is handled as plain text in errorText; the call with no arguments fails on the count
  // of one.
  EXPECT_FALSE(calc.Calculate("%s%n%s()", result));
  EXPECT_EQ(calc.errorText, "参数错误 : 函数'%s%n%s'须带 1 个参数!");
}

TEST_F(UserFunctionTest, FilesCarryTheTable) {
  TestDir dir;
  ASSERT_TRUE(Install(calc, TableBytes({{"f", {"a"}, "a*3"}})));
  ASSERT_TRUE(SaveFunctionTableFile(calc, dir.Path("table.arc")));
  // Installing only the built-ins first means f(2) = 6 afterwards can only come from the file.
  ASSERT_TRUE(Install(calc, TableBytes({})));
  ASSERT_TRUE(LoadFunctionTableFile(calc, dir.Path("table.arc")));
  double result = 0;
  ASSERT_TRUE(calc.Calculate("f(2)", result));
  EXPECT_EQ(result, 6);
  // Loading from a file that does not exist fails.
  EXPECT_FALSE(LoadFunctionTableFile(calc, dir.Path("missing.arc")));
}

// Four threads keep creating calculators and evaluating while app reinstalls the same table fifty
// times.
TEST(UserFunctionThreads, CalculatorsOnSeveralThreads) {
  RecordingMessageHost host;
  CCalculator app;
  ASSERT_TRUE(Install(app, TableBytes({{"f", {"a", "b"}, "a*b+1"}})));
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&failures, t] {
      for (int i = 0; i < 200; ++i) {
        CCalculator calc;
        calc.SetVariable("x", t);
        double result = 0;
        // f(t,2)+sin(0) is 2t+1, for example 7 for t = 3; any other result or failure is counted.
        if (!calc.Calculate("f(x,2)+sin(0)", result) || result != 2 * t + 1) ++failures;
      }
    });
  }
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(Install(app, TableBytes({{"f", {"a", "b"}, "a*b+1"}})));
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  // After the join, app is once more the only live calculator.
  EXPECT_EQ(LiveCalculators(), 1);
}

}  // namespace
}  // namespace tevo
