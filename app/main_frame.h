// CMainFrame: the main window around the lookup form. Caption, system menu
// and minimise box only: it can be neither resized nor maximised. It builds
// the menu bar and the accelerator table of resource 2 and routes every
// command (and every menu state) to the form, then the document, then the
// application object; it answers none itself.
#pragma once

#include <wx/frame.h>

#include <memory>

#include "app/command_target.h"

namespace tevo {

class CDCForm;
class CTevoApp;
class CTevoDoc;

class CMainFrame : public wxFrame {
 public:
  explicit CMainFrame(CTevoApp& app);
  ~CMainFrame() override;

  CDCForm* Form() { return form_; }
  CTevoDoc* Document() { return doc_.get(); }
  // Routes one command as a menu or an accelerator would.
  void RouteCommand(int id);
  // Fixes the client size (the window cannot be resized afterwards).
  void LockClientSize(const wxSize& size);

 private:
  void BuildMenuBar();
  void BuildAccelerators();
  void OnMenu(wxCommandEvent& event);
  void OnUpdateMenu(wxUpdateUIEvent& event);

  CTevoApp& app_;
  CDCForm* form_ = nullptr;
  std::unique_ptr<CTevoDoc> doc_;
};

}  // namespace tevo
