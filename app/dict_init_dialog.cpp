/*
 * Runs a CDictionaryInstaller from a timer inside a dialog built from its template. Each tick
 * advances the installer one step and mirrors its progress and message into the gauge and text
 * box. The dialog closes only through CloseWhenDone, once the installer reports done. inTick_
 * keeps ticks from re-entering the installer while a tick or the abort handler is still running.
 */
#include "app/dict_init_dialog.h"

#include <wx/gauge.h>
#include <wx/textctrl.h>

#include "app/dialog_layout.h"
#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "resources/dialog_templates.h"

namespace tevo {

CDictInitDialog::CDictInitDialog(wxWindow* parent, const std::string& programDirectory,
                                 const std::string& packageDirectory)
    : wxDialog(parent, res::kInitDialog, ToWx(res::kInitTemplate.caption)),
      installer_(programDirectory, packageDirectory),
      timer_(this, res::kTimerId) {
  // The size is computed with the dialog's own font, the same font the control positions use.
  SetClientSize(TemplateClientSize(this, res::kInitTemplate));
  CreateTemplateControls(this, res::kInitTemplate);
  progress_ = TemplateControl<wxGauge>(this, res::kInitProgress);
  message_ = TemplateControl<wxTextCtrl>(this, res::kInitMessage);
  Bind(
      wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); }, res::kTimerId);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAbort(); }, res::kInitAbort);
  // Before the installer is done, a close that can be vetoed is vetoed.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (installer_.IsDone()) {
      CloseWhenDone();
    } else if (event.CanVeto()) {
      event.Veto();
    }
  });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      // Esc is not skipped, so the dialog's default Esc handling never runs; before the installer
      // is done, Esc does nothing.
      if (installer_.IsDone()) CloseWhenDone();
    } else {
      event.Skip();
    }
  });
  CentreOnScreen();
  timer_.Start(CDictionaryInstaller::kTickMilliseconds);
}

void CDictInitDialog::OnTick() {
  // This also stops ticks once the installer is done, even if the timer has not stopped yet.
  if (inTick_ || installer_.IsDone()) return;
  inTick_ = true;
  installer_.Tick();
  // Clamped to the gauge's 0–100 range.
  progress_->SetValue(std::min(100, std::max(0, installer_.Progress())));
  if (installer_.MessageText() != shownMessage_) {
    shownMessage_ = installer_.MessageText();
    // ChangeValue sends no text event, and the text is only replaced when the message actually
    // changed.
    message_->ChangeValue(ToWx(shownMessage_));
  }
  inTick_ = false;
  if (installer_.IsDone()) CloseWhenDone();
}

void CDictInitDialog::OnAbort() {
  // Ticks that arrive while the abort question is open return at once.
  inTick_ = true;
  bool done = installer_.OnAbort();
  inTick_ = false;
  if (done) CloseWhenDone();
}

void CDictInitDialog::CloseWhenDone() {
  // The timer is stopped first so no tick runs after closing. EndModal is only valid for a modal
  // dialog, so a modeless one is hidden.
  timer_.Stop();
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    Hide();
  }
}

}  // namespace tevo
