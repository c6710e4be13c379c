#include "dictstore/zpk_pipe.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/message_host.h"
#include "platform/thread_start.h"

namespace tevo {

namespace {

constexpr char kWriteTimeoutMessage[] = "解压缩设备超时，数据未能写入(zpkEC001)";
constexpr char kReadTimeoutMessage[] = "解压缩设备超时，数据未能读出(zpkEC002)";

// The other side usually answers within microseconds, so the first looks
// come quickly: yields at first, then naps of kNap, for kQuickLookTime in
// all before the sleeps of whole milliseconds begin.
constexpr std::chrono::microseconds kYieldTime{200};
constexpr std::chrono::microseconds kNap{50};
constexpr std::chrono::microseconds kQuickLookTime{2000};
// Sleeps of 1, 2, ... 100 ms: about 5 s in all before a time-out.
constexpr int kLongestSleep = 100;

}  // namespace

CZpkPipe::CZpkPipe() = default;

CZpkPipe::~CZpkPipe() { Stop(); }

void CZpkPipe::Reset() {
  Stop();
  ClearAbort();
  handoverLength_.store(0, std::memory_order_release);
  producerFill_ = 0;
  finished_.store(false, std::memory_order_release);
  expandResult_.store(-1, std::memory_order_release);
  consumerPosition_ = 0;
  consumerLength_ = 0;
}

bool CZpkPipe::OpenPackage(const std::string& path) {
  if (worker_.joinable()) return false;
  return OpenInput(path);
}

bool CZpkPipe::StartWorker() {
  if (worker_.joinable() || !HasInput()) return false;
  finished_.store(false, std::memory_order_release);
  running_.store(true, std::memory_order_release);
  // The reader consumes what the worker produces at the same time: without
  // a thread there is no expansion.
  if (TryStartThread(worker_, [this] { WorkerMain(); })) return true;
  running_.store(false, std::memory_order_release);
  return false;
}

void CZpkPipe::WorkerMain() {
  int64_t result = -1;
  const auto streamStart = static_cast<int64_t>(zpk::kHeaderSize);
  if (Input()->Seek(streamStart, CStdioFile::begin) == streamStart) {
    result = Expand();  // publishes the last bytes and closes the package
  } else {
    CloseFiles();
  }
  expandResult_.store(result, std::memory_order_release);
  finished_.store(true, std::memory_order_release);
  running_.store(false, std::memory_order_release);
}

void CZpkPipe::Stop() {
  if (worker_.joinable()) {
    if (worker_.get_id() == std::this_thread::get_id()) {
      // Called from the worker itself (through a message host): it cannot
      // wait for itself; the abort flag ends it and the owner joins later.
      SetAbort();
      return;
    }
    if (IsRunning()) SetAbort();
    worker_.join();
  }
  CloseFiles();
  running_.store(false, std::memory_order_release);
}

void CZpkPipe::Pause(int milliseconds) {
  if (sleep_) {
    sleep_(milliseconds);
    return;
  }
  // Sleep in short slices so that an abort is noticed at once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (auto now = std::chrono::steady_clock::now(); now < deadline && !IsAborted();
       now = std::chrono::steady_clock::now()) {
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(1)));
  }
}

// Looks at ready() until it holds, the abort flag is set, or the sleeps of
// 1..100 ms are over (after the last one nothing is looked at again).
//
// Sleeping and looking again, rather than blocking on a condition, is
// deliberate: the waiting time is part of the behaviour. A side whose
// partner stalls gives up after the sleeps of 1..100 ms (about 5 s) with
// its own message, zpkEC001 when writing and zpkEC002 when reading, and
// the abort winds both sides down; the first-run expansion and its users
// know those messages and that delay. Shorter or longer steps, or a wait
// without a time-out, would change when (or whether) a stalled expansion
// is given up. Only the quick looks before the first sleep are extra:
// they make a handover fast without changing the time-out.
template <class Ready>
CZpkPipe::WaitResult CZpkPipe::WaitUntil(Ready ready) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (ready()) return WaitResult::kReady;
    if (IsAborted()) return WaitResult::kAborted;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed >= kQuickLookTime) break;
    if (elapsed < kYieldTime) {
      std::this_thread::yield();
    } else {
      std::this_thread::sleep_for(kNap);
    }
  }
  for (int milliseconds = 1; milliseconds <= kLongestSleep; ++milliseconds) {
    if (ready()) return WaitResult::kReady;
    if (IsAborted()) return WaitResult::kAborted;
    Pause(milliseconds);
  }
  return WaitResult::kTimedOut;
}

// Producer: waits until the consumer has taken the previous fill.
bool CZpkPipe::AcquireHandover() {
  const WaitResult result = WaitUntil([this] { return handoverLength_.load(std::memory_order_acquire) == 0; });
  if (result == WaitResult::kReady) return true;
  if (result == WaitResult::kTimedOut) {
    ShowMessage(kWriteTimeoutMessage);
    SetAbort();
  }
  return false;
}

void CZpkPipe::PublishHandover() {
  handoverLength_.store(producerFill_, std::memory_order_release);
  producerFill_ = 0;
}

// The buffer is handed over full, so that the consumer takes 2048 bytes at
// a time; the last, partial fill is handed over when the expansion ends.
bool CZpkPipe::PutByte(int byte) {
  if (producerFill_ == 0 && !AcquireHandover()) return false;  // the byte is dropped
  handover_[producerFill_++] = static_cast<unsigned char>(byte);
  if (producerFill_ == sizeof handover_) PublishHandover();
  return true;
}

bool CZpkPipe::FinishOutput() {
  if (producerFill_ > 0 && !IsAborted()) PublishHandover();
  producerFill_ = 0;
  return true;
}

// Consumer: moves everything handed over into the consumer buffer; false
// at the end of the data (finished or aborted with nothing left, or timed
// out).
bool CZpkPipe::TakeHandover() {
  const WaitResult result = WaitUntil([this] {
    return handoverLength_.load(std::memory_order_acquire) != 0 || finished_.load(std::memory_order_acquire);
  });
  if (result == WaitResult::kTimedOut) {
    ShowMessage(kReadTimeoutMessage);
    SetAbort();
    return false;
  }
  // Looked at again: the last fill is published before finished is set.
  const size_t length = handoverLength_.load(std::memory_order_acquire);
  if (length == 0) return false;
  std::memcpy(consumerBuffer_, handover_, length);
  consumerPosition_ = 0;
  consumerLength_ = length;
  handoverLength_.store(0, std::memory_order_release);
  return true;
}

int CZpkPipe::NextByte() {
  if (consumerPosition_ == consumerLength_ && !TakeHandover()) return -1;
  return consumerBuffer_[consumerPosition_++];
}

bool CZpkPipe::ReadLine(std::string& line, size_t bufferSize) {
  line.clear();
  const size_t maxBytes = bufferSize > 1 ? bufferSize - 1 : 1;
  bool inLine = false;
  for (int byte; (byte = NextByte()) >= 0;) {
    if (byte == '\r' || byte == '\n') {
      if (inLine) return true;
      continue;  // line ends at the start of a line: empty lines give none
    }
    inLine = true;
    // Bytes beyond the buffer are skipped up to the line end, so that the
    // rest of an over-long line is not taken for a line of its own.
    if (line.size() < maxBytes) line.push_back(static_cast<char>(byte));
  }
  // After an abort the text ends wherever the worker stopped: a last line
  // without its line end may be cut in the middle of an entry.
  return inLine && !IsAborted();
}

}  // namespace tevo
