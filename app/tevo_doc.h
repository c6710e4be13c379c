// CTevoDoc: the document of the single-document window. It holds no data,
// is never modified (closing never asks to save) and carries the about
// command and the document commands: new and open run the form's first
// display again. Save is not offered: there is nothing to save.
#pragma once

#include "app/command_target.h"

class wxWindow;

namespace tevo {

class CDCForm;

class CTevoDoc : public ICommandTarget {
 public:
  CTevoDoc(wxWindow* frame, CDCForm* form) : frame_(frame), form_(form) {}

  bool OnCommand(int id) override;
  bool OnUpdateCommand(int, wxUpdateUIEvent&) override { return false; }

 private:
  void OpenDocument();

  wxWindow* frame_;
  CDCForm* form_;
};

}  // namespace tevo
