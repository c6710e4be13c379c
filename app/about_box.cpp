/*
 * Builds the about dialog from its resource template, fills in its text and two drawn pictures,
 * and paints it grey with blue text. DoModal starts the timer and runs the dialog. OK, Escape, the
 * close box and, in start-up mode, the timer all end it through Finish, which calls ConvertRect
 * before EndModal. ConvertRect stops the timer and converts rect only once per object, so a later
 * DoModal leaves rect as it is.
 */
#include "app/about_box.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "app/colour_value.h"
#include "app/dialog_layout.h"
#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"

namespace tevo {

namespace {
constexpr int kTickMilliseconds = 200;
constexpr int kStartupTicks = 12;
}  // namespace

CAboutBox::CAboutBox(wxWindow* parent)
    : wxDialog(parent, res::kAboutDialog, ToWx(res::kAboutTemplate.caption)), timer_(this, res::kTimerId) {
  SetClientSize(TemplateClientSize(this, res::kAboutTemplate));
  CreateTemplateControls(this, res::kAboutTemplate);
  TemplateControl<wxTextCtrl>(this, res::kAboutText)->ChangeValue(ToWx(res::kAboutBoxText));
  for (int picture : {res::kPictureField, res::kPictureSeedling}) {
    auto* bitmap = TemplateControl<wxStaticBitmap>(this, picture);
    bitmap->SetBitmap(AboutPicture(picture, bitmap->GetSize()));
  }
  wxColour grey = ColourFromValue(kAboutGrey);
  SetBackgroundColour(grey);
  for (wxWindow* child : GetChildren()) {
    child->SetBackgroundColour(grey);
    child->SetForegroundColour(ColourFromValue(kBlueText));
  }
  SetEscapeId(wxID_ANY);
  Bind(
      wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); }, res::kTimerId);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); }, res::kOkButton);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Finish(); });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      Finish();
    } else {
      event.Skip();
    }
  });
  CentreOnScreen();
}

int CAboutBox::DoModal() {
  ticks_ = 0;
  timer_.Start(kTickMilliseconds);
  return ShowModal();
}

void CAboutBox::OnTick() {
  if (!startupMode) return;
  // ticks_ is tested before the increment, so only the fourteenth tick sees 13 > 12 and finishes,
  // about 14 × 200 = 2800 ms after DoModal.
  if (ticks_++ > kStartupTicks) Finish();
}

void CAboutBox::ConvertRect() {
  timer_.Stop();
  if (converted_) return;
  converted_ = true;
  rect = DialogUnitsToPixels(this, rect.x, rect.y, rect.width, rect.height);
}

void CAboutBox::Finish() {
  ConvertRect();
  if (IsModal()) EndModal(wxID_OK);
}

}  // namespace tevo
