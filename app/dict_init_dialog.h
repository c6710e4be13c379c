// The dictionary initialisation dialog (template 132), shown at start-up
// when a delivered dictionary's data file is missing. It drives a
// CDictionaryInstaller with its 200 ms timer, shows the installer's message
// and progress, asks before aborting, and closes only when the installer
// is done (the close box and Esc do nothing before that).
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <string>

#include "dictstore/dictionary_installer.h"

class wxGauge;
class wxTextCtrl;

namespace tevo {

class CDictInitDialog : public wxDialog {
 public:
  // Expands into programDirectory the packages found in packageDirectory
  // (the same directory when empty).
  CDictInitDialog(wxWindow* parent, const std::string& programDirectory, const std::string& packageDirectory = "");

  bool IsDone() const { return installer_.IsDone(); }
  // One timer tick (public so that tests can step the dialog).
  void OnTick();
  void OnAbort();

 private:
  void CloseWhenDone();

  CDictionaryInstaller installer_;
  wxTimer timer_;
  wxGauge* progress_ = nullptr;
  wxTextCtrl* message_ = nullptr;
  std::string shownMessage_;
  // A message box opened inside a tick lets further ticks arrive; they wait.
  bool inTick_ = false;
};

}  // namespace tevo
