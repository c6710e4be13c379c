// CZpkPipe: expands a package on a worker thread and hands the text to one
// consumer thread, which reads it line by line.
//
// Use: Reset, OpenPackage, StartWorker on the owning thread; ReadLine on
// one consumer thread at a time (a later consumer may take over once the
// earlier one is done with it) until it returns false; Stop (or
// destruction) on the owning thread. The owner keeps the pipe alive until
// Stop has returned; nothing runs after Stop or the destructor.
//
// The two threads share one 2048-byte hand-over buffer and a few atomic
// flags, nothing else. Either side that waits for the other sleeps in
// growing steps of 1 to 100 ms; after about 5 s it shows a time-out
// message, sets the abort flag and gives up, and both sides wind down: the
// worker stops at its next byte, the consumer reads the end of the data.
// A damaged package ends the expansion early: the consumer reads the text
// decoded so far, then the end.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "dictstore/line_source.h"
#include "dictstore/lzw_file_codec.h"

namespace tevo {

class CZpkPipe : public CLzwFileCodec, public ILineSource {
 public:
  // Sleeps for the given milliseconds; replaceable so that tests need not
  // wait for real time-outs.
  using SleepFunction = std::function<void(int milliseconds)>;

  CZpkPipe();
  ~CZpkPipe() override;

  // Stops any worker and empties the hand-over and consumer buffers.
  void Reset();
  // Opens the package read-only as the input; false if it cannot be opened
  // or a worker is running.
  bool OpenPackage(const std::string& path);
  // Starts the worker expanding the opened package; false without an open
  // package, when a worker was already started, or if no thread can be made.
  bool StartWorker();
  // Consumer side: see ILineSource. Lines end at CR or LF; empty lines are
  // skipped; the part of a line beyond the buffer is dropped, and so is a
  // last line that an abort cut short.
  bool ReadLine(std::string& line, size_t bufferSize) override;
  // Ends the worker (abort flag, then join: within one byte or one short
  // sleep) and closes the package. Owning thread only.
  void Stop();

  bool IsRunning() const { return running_.load(std::memory_order_acquire); }
  bool IsFinished() const { return finished_.load(std::memory_order_acquire); }
  // The expansion's result once finished: bytes produced, or -1.
  int64_t ExpandResult() const { return expandResult_.load(std::memory_order_acquire); }

  // Call before StartWorker; an empty function restores real sleeping.
  void SetSleepFunction(SleepFunction sleep) { sleep_ = std::move(sleep); }

 protected:
  // Producer side, on the worker thread.
  bool PutByte(int byte) override;
  // Byte by byte: each byte goes through the hand-over rules.
  bool PutBytes(const unsigned char* bytes, size_t count) override { return CLzwCodec::PutBytes(bytes, count); }
  bool FinishOutput() override;

 private:
  enum class WaitResult { kReady, kAborted, kTimedOut };
  template <class Ready>
  WaitResult WaitUntil(Ready ready);
  void Pause(int milliseconds);

  bool AcquireHandover();
  void PublishHandover();
  bool TakeHandover();
  int NextByte();
  void WorkerMain();

  // The hand-over buffer belongs to the producer while handoverLength_ is
  // 0 and to the consumer while it is not; each side gives it back with a
  // release store, so filling and taking never overlap.
  unsigned char handover_[zpk::kHandoverSize];
  std::atomic<size_t> handoverLength_{0};
  size_t producerFill_ = 0;  // worker only: bytes put into the buffer

  std::atomic<bool> running_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int64_t> expandResult_{-1};

  // Consumer only.
  unsigned char consumerBuffer_[zpk::kHandoverSize];
  size_t consumerPosition_ = 0;
  size_t consumerLength_ = 0;

  std::thread worker_;
  SleepFunction sleep_;
};

}  // namespace tevo
