// The lookup form's keyboard: access keys that a menu title shares, and
// the query box's drop-down giving the keyboard back to its edit field.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include <string>
#include <vector>

#include "app/dc_form.h"
#include "app/gbk_wx.h"

namespace tevo {

namespace {

// The letter after the single "&" of a caption, upper case; 0 when none.
int AccessKey(const wxString& caption) {
  for (size_t i = 0; i + 1 < caption.length(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<int>(wxToupper(caption[i + 1]));
  }
  return 0;
}

}  // namespace

bool CDCForm::ActivateAccessKey(int key) {
  if (key <= 0 || key > 0x7F) return false;
  key = wxToupper(key);
  for (wxWindow* child : GetChildren()) {
    if (!child->IsEnabled() || AccessKey(child->GetLabel()) != key) continue;
    if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
      check->SetValue(!check->GetValue());
      wxCommandEvent click(wxEVT_CHECKBOX, check->GetId());
      click.SetInt(check->GetValue());
      click.SetEventObject(check);
      check->ProcessWindowEvent(click);
      return true;
    }
    if (auto* button = dynamic_cast<wxButton*>(child)) {
      wxCommandEvent click(wxEVT_BUTTON, button->GetId());
      click.SetEventObject(button);
      button->ProcessWindowEvent(click);
      return true;
    }
  }
  return false;
}

// The drop-down shows long queries cut; the pick brings back the whole one.
void CDCForm::ShowPickedQueryWhole(int index) {
  std::vector<std::string> entries = history_.DropDownOrder();
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  wxString whole = ToWx(entries[index]);
  if (queryBox_->GetValue() == whole) return;
  exchanging_ = true;
  queryBox_->ChangeValue(whole);
  queryBox_->SetInsertionPointEnd();
  exchanging_ = false;
}

void CDCForm::FocusQueryField() {
  if (!queryBox_->IsEnabled()) return;
  queryBox_->SetFocus();
  queryBox_->SetInsertionPointEnd();
}

}  // namespace tevo
