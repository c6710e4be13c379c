/*
 * Tests the pipe end to end: each case writes text to a scratch file, packs it with the file
 * codec, opens the package in a fresh pipe, starts its worker and reads lines on the test thread
 * until ReadLine returns false. The lines read are compared with ExpectedLines, a plain split of
 * the source text. Time-out cases swap in a sleep function that records the steps instead of
 * sleeping, then check the aborted state and the messages caught by the recording message host.
 * The disabled last case only prints speed figures for packing, expanding to a file and expanding
 * through the pipe.
 */
#include "dictstore/zpk_pipe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_host.h"
#include "platform/test_dir.h"
#include "platform/thread_start.h"

namespace tevo {
namespace {

// The last byte of the buffer is never text, so a line holds at most 254 bytes; ExpectedLines and
// LongLines rely on that limit.
constexpr size_t kCallerBuffer = 255;  // what the callers pass: 254 bytes of text at most

// The lines a reader should see: split at CR and LF, no empty lines, each
// cut to 254 bytes.
std::vector<std::string> ExpectedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char byte : text) {
    if (byte == '\r' || byte == '\n') {
      // Cutting with substr matches the pipe dropping the rest of a long line, and consecutive
      // line ends push nothing, so no empty lines appear.
      if (!line.empty()) lines.push_back(line.substr(0, kCallerBuffer - 1));
      line.clear();
    } else {
      line.push_back(byte);
    }
  }
  // Text without a final line end still yields its last line.
  if (!line.empty()) lines.push_back(line.substr(0, kCallerBuffer - 1));
  return lines;
}

// Dictionary-like lines of varying length with mixed line ends.
std::string SampleSource(size_t size, unsigned seed = 5) {
  static const char* const ends[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
  std::mt19937 random(seed);
  // WriterTimesOutWhenNobodyReads expects the first line read to be "Pelo-Agr-Dict-Sour".
  std::string text = "Pelo-Agr-Dict-Sour\r\n100\r\n100\r\n1000\r\n";
  while (text.size() < size) {
    // Each line repeats one random letter 1 to 60 times, then follows a semicolon, Chinese text, a
    // random number and one of four line ends; the fourth adds an empty line that readers skip.
    // The fixed seed gives the same text on every run.
    std::string english(1 + random() % 60, 'a' + random() % 26);
    text += english + ";" + "农业词汇" + std::to_string(random()) + ends[random() % 4];
  }
  return text;
}

class ZpkPipeTest : public ::testing::Test {
 protected:
  std::string Pack(const std::string& text) {
    WriteFileBytes(dir_.Path("source"), text);
    CLzwFileCodec codec;
    EXPECT_GT(codec.CompressFiles(dir_.Path("source"), dir_.Path("package")), 0);
    return dir_.Path("package");
  }

  void Start(CZpkPipe& pipe, const std::string& package) {
    pipe.Reset();
    ASSERT_TRUE(pipe.OpenPackage(package));
    ASSERT_TRUE(pipe.StartWorker());
  }

  static std::vector<std::string> ReadAll(CZpkPipe& pipe) {
    std::vector<std::string> lines;
    std::string line;
    while (pipe.ReadLine(line, kCallerBuffer)) lines.push_back(line);
    // Once the end is reached, later calls keep returning false.
    EXPECT_FALSE(pipe.ReadLine(line, kCallerBuffer));  // the end stays the end
    return lines;
  }

  std::vector<std::string> LinesOf(const std::string& text) {
    CZpkPipe pipe;
    Start(pipe, Pack(text));
    return ReadAll(pipe);
  }

  TestDir dir_;
  RecordingMessageHost messages_;
};

TEST_F(ZpkPipeTest, LineEndsAndBlankLines) {
  const std::vector<std::string> oneTwo = {"one", "two"};
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"CR LF", "one\r\ntwo\r\n"},
      {"LF", "one\ntwo\n"},
      {"CR", "one\rtwo\r"},
      {"LF CR", "one\n\rtwo\n\r"},
      {"blank lines", "\r\n\r\none\n\n\r\r\ntwo\r\n\r\n"},
      {"no final line end", "one\r\ntwo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinesOf(c.text), oneTwo);
  }
  // Empty text and text made only of line ends both give no lines.
  EXPECT_TRUE(LinesOf("").empty());
  EXPECT_TRUE(LinesOf("\r\n\n\r").empty());
}

TEST_F(ZpkPipeTest, LongLines) {
  const std::string full(254, 'a');
  EXPECT_EQ(LinesOf(full + "\r\nnext\r\n"), (std::vector<std::string>{full, "next"}));
  EXPECT_EQ(LinesOf(full), (std::vector<std::string>{full}));
  // The rest of an over-long line is skipped; reading goes on after it.
  EXPECT_EQ(LinesOf(full + "b\r\nnext"), (std::vector<std::string>{full, "next"}));
  // The line is 254 + 46 = 300 bytes long: the first 254 are kept, and the other 46 are dropped up
  // to the LF.
  EXPECT_EQ(LinesOf(full + std::string(46, 'c') + "\nnext\n"), (std::vector<std::string>{full, "next"}));
  // A 5000-byte line spans more than two 2048-byte hand-overs, yet only its first 254 bytes are
  // kept and "next" still follows.
  EXPECT_EQ(LinesOf(std::string(5000, 'd') + "\rnext"), (std::vector<std::string>{std::string(254, 'd'), "next"}));
}

TEST_F(ZpkPipeTest, SmallBuffersCutLines) {
  CZpkPipe pipe;
  Start(pipe, Pack("abcdef\r\ng\r\n"));
  std::string line;
  // A size of 4 leaves room for three bytes, "abc"; "def" is dropped up to the line end.
  ASSERT_TRUE(pipe.ReadLine(line, 4));
  EXPECT_EQ(line, "abc");
  ASSERT_TRUE(pipe.ReadLine(line, 0));  // no room at all still makes progress
  EXPECT_EQ(line, "g");
  EXPECT_FALSE(pipe.ReadLine(line, 4));
}

// Lines run across many hand-overs of 2048 bytes, at every offset.
TEST_F(ZpkPipeTest, LargeTextArrivesWhole) {
  // 1,500,000 bytes of text pass through about 733 hand-overs of 2048 bytes.
  std::string text = SampleSource(1500000);
  EXPECT_EQ(LinesOf(text), ExpectedLines(text));
}

TEST_F(ZpkPipeTest, LineAcrossHandOver) {
  // The 2040 x's and their LF fill 2041 bytes of the first hand-over, so the y line starts 7 bytes
  // before its end and its other 193 bytes arrive in the next one.
  std::string text = std::string(2040, 'x') + "\n" + std::string(200, 'y') + "\n" + "z";
  EXPECT_EQ(LinesOf(text), ExpectedLines(text));
}

TEST_F(ZpkPipeTest, DamagedPackageGivesTheTextSoFarThenTheEnd) {
  std::string text = SampleSource(200000);
  std::string package = ReadFileBytes(Pack(text));
  // Halving the package cuts the code stream partway, which ends the expansion early.
  WriteFileBytes(dir_.Path("cut"), package.substr(0, package.size() / 2));
  CZpkPipe pipe;
  Start(pipe, dir_.Path("cut"));
  std::vector<std::string> lines = ReadAll(pipe);
  std::vector<std::string> expected = ExpectedLines(text);
  // More than 100 lines shows that decoding went well into the cut package, and fewer than the
  // full count shows that it stopped.
  ASSERT_GT(lines.size(), 100u);
  ASSERT_LT(lines.size(), expected.size());
  lines.pop_back();  // the last one may be cut short
  EXPECT_TRUE(std::equal(lines.begin(), lines.end(), expected.begin()));
  EXPECT_EQ(pipe.ExpandResult(), -1);
  // A damaged package gives -1 without any message, unlike a time-out.
  EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(ZpkPipeTest, OpenAndStartNeedAPackage) {
  CZpkPipe pipe;
  pipe.Reset();
  EXPECT_FALSE(pipe.StartWorker());
  EXPECT_FALSE(pipe.OpenPackage(dir_.Path("absent.zpk")));
  EXPECT_FALSE(pipe.StartWorker());
  WriteFileBytes(dir_.Path("tiny"), "zpk");  // shorter than the header
  // The three-byte file still opens and the worker starts, but it yields no lines and a result of
  // -1.
  Start(pipe, dir_.Path("tiny"));
  EXPECT_TRUE(ReadAll(pipe).empty());
  EXPECT_EQ(pipe.ExpandResult(), -1);
}

// The reader needs the worker at the same time: without a thread the pipe
// does not start, and can start once one is to be had.
TEST_F(ZpkPipeTest, NoWorkerWhenNoThreadCanBeStarted) {
  const std::string text = SampleSource(3000);
  CZpkPipe pipe;
  pipe.Reset();
  ASSERT_TRUE(pipe.OpenPackage(Pack(text)));
  // Only the next thread start is refused: the first StartWorker fails, and the second succeeds
  // with the package still open.
  RefuseThreadStartsForTesting(1);
  EXPECT_FALSE(pipe.StartWorker());
  ASSERT_TRUE(pipe.StartWorker());
  EXPECT_EQ(ReadAll(pipe), ExpectedLines(text));
}

TEST_F(ZpkPipeTest, StopEndsARunningWorkerPromptly) {
  std::string package = Pack(SampleSource(3000000));
  // Covers a worker stopped before any line is taken and one stopped after the first line.
  for (bool readFirst : {false, true}) {
    SCOPED_TRACE(readFirst);
    CZpkPipe pipe;
    Start(pipe, package);
    std::string line;
    if (readFirst) {
      ASSERT_TRUE(pipe.ReadLine(line, kCallerBuffer));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker waits for the reader now
    EXPECT_TRUE(pipe.IsRunning());
    auto begin = std::chrono::steady_clock::now();
    pipe.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(500));
    EXPECT_FALSE(pipe.IsRunning());
    EXPECT_EQ(pipe.ExpandResult(), -1);
  }
  // Destroying a pipe with a running worker stops it as well.
  {
    CZpkPipe pipe;
    // Leaving this block runs the destructor, which must stop the still-running worker.
    Start(pipe, package);
  }
  EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(ZpkPipeTest, ReaderTimesOutWhenNothingArrives) {
  CZpkPipe pipe;
  pipe.Reset();
  std::vector<int> sleeps;
  // Recording instead of sleeping makes the 5-second wait instant.
  pipe.SetSleepFunction([&sleeps](int milliseconds) { sleeps.push_back(milliseconds); });
  std::string line;
  // With no worker, nothing is ever handed over, so the reader waits until it times out.
  EXPECT_FALSE(pipe.ReadLine(line, kCallerBuffer));  // no worker was started
  EXPECT_EQ(messages_.Messages(), std::vector<std::string>{"解压缩设备超时，数据未能读出(zpkEC002)"});
  EXPECT_TRUE(pipe.IsAborted());
  // The steps grow by 1 ms from 1 to 100: 100 sleeps that add up to 5050 ms.
  ASSERT_EQ(sleeps.size(), 100u);
  for (int t = 1; t <= 100; ++t) EXPECT_EQ(sleeps[t - 1], t);
}

TEST_F(ZpkPipeTest, WriterTimesOutWhenNobodyReads) {
  std::string text = SampleSource(20000);
  std::string package = Pack(text);
  CZpkPipe pipe;
  pipe.Reset();
  std::atomic<int> sleeps{0};
  // Counting the sleeps without sleeping lets the worker's wait for a reader run out at once.
  pipe.SetSleepFunction([&sleeps](int) { ++sleeps; });
  ASSERT_TRUE(pipe.OpenPackage(package));
  ASSERT_TRUE(pipe.StartWorker());
  // Polls for up to about 5 s of real time until the worker has given up.
  for (int i = 0; i < 5000 && pipe.IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(pipe.IsRunning());
  EXPECT_EQ(messages_.Messages(), std::vector<std::string>{"解压缩设备超时，数据未能写入(zpkEC001)"});
  // The writer's wait takes the same 100 steps as the reader's.
  EXPECT_EQ(sleeps.load(), 100);
  EXPECT_EQ(pipe.ExpandResult(), -1);
  // The reader still gets the first hand-over, then the end.
  std::vector<std::string> lines = ReadAll(pipe);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Pelo-Agr-Dict-Sour");
  EXPECT_LT(lines.size(), ExpectedLines(text).size());
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

// Figures for the report: run with --gtest_also_run_disabled_tests.
TEST_F(ZpkPipeTest, DISABLED_ExpansionThroughput) {
  std::string text = SampleSource(5 * 1024 * 1024);
  const double megabytes = text.size() / (1024.0 * 1024.0);
  auto seconds = [](auto begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  };
  auto begin = std::chrono::steady_clock::now();
  std::string package = Pack(text);
  double compress = seconds(begin);
  begin = std::chrono::steady_clock::now();
  CLzwFileCodec codec;
  // ExpandPathToFile returns the number of bytes produced, which is the size of the text.
  ASSERT_EQ(codec.ExpandPathToFile(package, dir_.Path("out")), static_cast<int64_t>(text.size()));
  double expandFile = seconds(begin);
  begin = std::chrono::steady_clock::now();
  CZpkPipe pipe;
  std::atomic<int> sleptMilliseconds{0};
  // Real sleeps here, so the pipe's time includes its waiting, summed in sleptMilliseconds and
  // printed.
  pipe.SetSleepFunction([&sleptMilliseconds](int milliseconds) {
    sleptMilliseconds += milliseconds;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  });
  Start(pipe, package);
  size_t lines = ReadAll(pipe).size();
  double expandPipe = seconds(begin);
  EXPECT_EQ(lines, ExpectedLines(text).size());
  printf("text %.2f MB, package %.2f MB\n", megabytes, ReadFileBytes(package).size() / (1024.0 * 1024.0));
  printf("compress (file to package): %.3f s, %.1f MB/s\n", compress, megabytes / compress);
  printf("expand (package to file):   %.3f s, %.1f MB/s\n", expandFile, megabytes / expandFile);
  printf("expand (pipe + ReadLine):   %.3f s, %.1f MB/s, %d ms asleep\n", expandPipe, megabytes / expandPipe,
         sleptMilliseconds.load());
}

}  // namespace
}  // namespace tevo
