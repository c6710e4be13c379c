// ConverterHost: what the application keeps for the unit converter during
// the whole run: a calculator (while it lives the function table lives),
// the category list loaded from "tevo.met" (or the built-in one), and the
// one converter window, hidden until the user asks for it. At shutdown it
// offers to save a changed list.
//
// Everything runs on the interface thread. The window belongs to its parent
// frame; the host only keeps a weak reference to it, so that shutdown after
// the frame is gone is safe.
#pragma once

// wx/weakref.h relies on <type_traits> without including it.
#include <type_traits>

#include <wx/weakref.h>

#include <memory>
#include <string>

#include "app/metro_convert_dlg.h"
#include "calc/calculator.h"
#include "units/metro_array_enhance.h"

namespace tevo {

class ConverterHost {
 public:
  // Creates the hidden window, loads "tevo.met" from programDirectory (its
  // message and the built-in list when it cannot be opened) and hands the
  // list to the window.
  void StartUp(wxWindow* frame, const std::string& programDirectory);
  // The show/hide command.
  void Toggle();
  bool IsShown() const;
  // Asks to save a changed list and writes "tevo.met" on Yes; then lets go
  // of the list and the window.
  void ShutDown(const std::string& programDirectory);

  CMetroConvertDlg* Window() { return window_.get(); }
  CMetroArrayEnhance* Model() { return unitModel_.get(); }

 private:
  static std::string MeasuresPath(const std::string& programDirectory);

  CCalculator calculator_;
  std::unique_ptr<CMetroArrayEnhance> unitModel_;
  wxWeakRef<CMetroConvertDlg> window_;
};

}  // namespace tevo
