// The lookup form's part in mending a damaged dictionary (see
// lookup/dictionary_recovery.h): a message box before a damaged delivered
// dictionary is expanded again, the first-run expansion dialog with its
// progress for the expansion, a short note for the status line once
// damaged indexes have been rebuilt, and a message box with the cause when
// they cannot be. Interface thread only.
#pragma once

#include <string>

#include "lookup/dictionary_recovery.h"

namespace tevo {

class FormRecoveryFront : public IRecoveryFront {
 public:
  void DataFileDamaged(int number, const std::string& keptPath) override;
  void ExpandDictionaries(const std::string& directory, const std::string& packageDirectory) override;
  void IndexesDamaged(int number) override;
  void IndexesNotRebuilt(int number, const FileStatus& cause) override;

  // The note for the status line after indexes were rebuilt, once; empty
  // when there is none.
  std::string TakeStatusNote();

 private:
  std::string statusNote_;
};

}  // namespace tevo
