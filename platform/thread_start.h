// Starting a worker thread when the system may refuse one. std::thread
// throws std::system_error when no thread can be had (too many threads, no
// memory for a stack); that must neither end the program nor lose the work.
// The policy (docs/design-notes.md): work that can run on the calling
// thread runs there instead, only slower or with the caller waiting
// (StartOrRunHere); work that cannot, because the caller must consume what
// it produces at the same time, makes its operation fail (TryStartThread).
#pragma once

#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace tevo {

namespace thread_start_detail {
// Thread starts still to be refused as the system would (tests only).
inline std::atomic<int> refusals{0};
}  // namespace thread_start_detail

// Makes the next `count` thread starts through these helpers fail as if
// the system had refused them, so that tests can reach the fallbacks.
inline void RefuseThreadStartsForTesting(int count) { thread_start_detail::refusals.store(count); }

// Starts work on `thread` (which must not be running); false when no thread
// could be started, with `thread` left empty and work not run.
template <typename Work>
bool TryStartThread(std::thread& thread, Work&& work) {
  for (int left = thread_start_detail::refusals.load(); left > 0;) {
    if (thread_start_detail::refusals.compare_exchange_weak(left, left - 1)) return false;
  }
  try {
    thread = std::thread(std::forward<Work>(work));
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// Starts work on `thread`, or runs it on the calling thread when no thread
// can be started (then `thread` stays empty). True when it runs on `thread`.
template <typename Work>
bool StartOrRunHere(std::thread& thread, Work work) {
  if (TryStartThread(thread, work)) return true;
  work();
  return false;
}

}  // namespace tevo
