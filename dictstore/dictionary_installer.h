// CDictionaryInstaller: the first-run expansion of the delivered
// dictionaries, without a window. A dialog (or tevo-cli install) calls
// Tick() on a timer and shows Progress() and MessageText(); the abort
// button calls OnAbort(). Each missing data file is expanded from its
// package through a CZpkPipe into a new scrambled table by the
// dictionary's import thread, one dictionary after the other; the table
// takes the dictionary's name and its four indexes are built only when the
// whole package was imported, or when the user aborted (the entries
// expanded so far are kept, as a dictionary of their own, and a message
// says so), so it can be searched at once. A damaged or failed expansion
// leaves no data file, so the next start expands that dictionary again.
//
// All calls come from one (the interface) thread; the only values shared
// with the worker and import threads are the pipe's and dictionary's
// atomics. Destruction stops and joins everything still running.
#pragma once

#include <memory>
#include <string>

#include "dictstore/dict_db.h"
#include "dictstore/zpk_pipe.h"

namespace tevo {

class CDictionaryInstaller {
 public:
  // Ticks every 200 ms in the dialog.
  static constexpr int kTickMilliseconds = 200;

  // Expands into `directory` the packages found in `packageDirectory`
  // (the same directory when empty).
  explicit CDictionaryInstaller(std::string directory, std::string packageDirectory = "");
  ~CDictionaryInstaller();
  CDictionaryInstaller(const CDictionaryInstaller&) = delete;
  CDictionaryInstaller& operator=(const CDictionaryInstaller&) = delete;

  // True when the data file of a delivered dictionary is missing.
  static bool AnyDeliveredDictionaryMissing(const std::string& programDirectory);

  // One timer tick: follows the running expansion, or starts the next.
  void Tick();
  // The abort button: asks, and on Yes stops the running expansion (the
  // ticks go on with the next missing dictionary) or, when none runs,
  // finishes. Returns IsDone().
  bool OnAbort();

  bool IsDone() const { return done_; }
  bool IsRunning() const { return running_; }
  // Position of the progress bar, 0..100.
  int Progress() const { return progress_; }
  // The text of the dialog's message box: what is being expanded.
  const std::string& MessageText() const { return messageText_; }
  // The dictionary being expanded or examined next.
  int CurrentDictionary() const { return nextToExamine_; }

 private:
  bool Expand(int number);
  bool ReadSourceHeader(const std::string& packagePath);
  void FinishExpansion();
  std::string SourceDamage(bool written) const;
  void Discard();
  std::string DataFilePath(int number) const;
  // The name a dictionary's table has while it is being filled.
  static std::string PartialName(int number);
  static std::string StoppedMessage(int number, long kept);

  std::string directory_;
  std::string packageDirectory_;
  std::unique_ptr<CDictDB> dictionary_;
  std::unique_ptr<CZpkPipe> pipe_;
  std::string messageText_;
  std::string packagePath_;  // of the dictionary being expanded
  bool done_ = false;
  int nextToExamine_ = 0;
  bool running_ = false;
  long total_ = 0xFFFFFF;
  int progress_ = 0;
};

}  // namespace tevo
