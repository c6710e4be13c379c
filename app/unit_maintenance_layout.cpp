/*
 * Lays out converter dialogs from static templates and wires their buttons. BuildConverterDialog
 * walks a template's controls and looks each one up in kConverterControlStyles. That look-up
 * chooses a right-aligned label, a combined edit-and-list result box or the general control maker.
 * The text helpers and list filler then work on those controls by id, converting between GBK and
 * wxString. FinishDialog is the common end for every button bound here, so the same dialogs close
 * whether shown modally or driven by tests.
 */
#include "app/unit_maintenance_layout.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/dialog_layout.h"
#include "app/gbk_wx.h"

namespace tevo {
namespace {

// Linear search of the style table for a dialog and control id pair; null means the control uses
// the general layout.
const res::StyledControl* FindStyle(int dialogId, int controlId) {
  for (const res::StyledControl& styled : res::kConverterControlStyles) {
    if (styled.dialogId == dialogId && styled.controlId == controlId) return &styled;
  }
  return nullptr;
}

void CreateRightAlignedLabel(wxWindow* parent, const res::ControlTemplate& control) {
  wxRect rect = DialogUnitsToPixels(parent, control.x, control.y, control.cx, control.cy);
  auto* label = new wxStaticText(parent, control.id, wxString(), rect.GetPosition(), rect.GetSize(),
                                 wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
  // Set with SetLabelText after creation, so an ampersand in the caption shows as itself rather
  // than as a mnemonic.
  label->SetLabelText(ToWx(control.caption));
}

// An editable field of its natural height on top, the always-open list
// below it in the rest of the template rectangle.
void CreateSimpleCombo(wxWindow* parent, const res::ControlTemplate& control) {
  wxRect rect = DialogUnitsToPixels(parent, control.x, control.y, control.cx, control.cy);
  // The edit field always takes res::kConvertResultEdit; the template's own id goes to the list
  // box below it.
  auto* edit =
      new wxTextCtrl(parent, res::kConvertResultEdit, wxString(), rect.GetPosition(), wxSize(rect.width, -1));
  int editHeight = edit->GetBestSize().y;
  edit->SetSize(rect.x, rect.y, rect.width, editHeight);
  // The list gets what is left of the rectangle but never less than one edit height: with an edit
  // 25 pixels high, a 60-pixel rectangle leaves 35, and a 30-pixel one still gives 25.
  int listHeight = std::max(rect.height - editHeight, editHeight);
  new wxListBox(parent, control.id, wxPoint(rect.x, rect.y + editHeight), wxSize(rect.width, listHeight), 0,
                nullptr, wxLB_SINGLE | wxLB_ALWAYS_SB);
}

// Labels break their text into lines at their width, as the templates
// expect (the converter's narrow label stands one character a line).
void WrapLabel(wxWindow* window, const res::ControlTemplate& control) {
  auto* label = dynamic_cast<wxStaticText*>(window);
  // Controls of another class and empty labels are left as created.
  if (label == nullptr || label->GetLabel().empty()) return;
  label->Wrap(DialogUnitsToPixels(window->GetParent(), 0, 0, control.cx, control.cy).width);
}

}  // namespace

ModalRunner ShowModalRunner() {
  return [](wxDialog& dialog) { return dialog.ShowModal(); };
}

void BuildConverterDialog(wxDialog* dialog, const res::DialogTemplate& dialogTemplate) {
  dialog->SetClientSize(TemplateClientSize(dialog, dialogTemplate));
  for (size_t i = 0; i < dialogTemplate.count; ++i) {
    const res::ControlTemplate& control = dialogTemplate.controls[i];
    const res::StyledControl* styled = FindStyle(dialogTemplate.id, control.id);
    if (styled == nullptr) {
      wxWindow* window = CreateTemplateControl(dialog, control);
      if (control.kind == res::ControlKind::kStaticText) WrapLabel(window, control);
    } else if (styled->style == res::ControlStyle::kRightAligned) {
      CreateRightAlignedLabel(dialog, control);
    } else {
      CreateSimpleCombo(dialog, control);
    }
  }
}

std::string ControlText(wxWindow* parent, int id) {
  wxWindow* window = parent->FindWindow(id);
  // Checked before wxControl because a text control is also a wxControl, whose label is not the
  // typed value.
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return FromWx(edit->GetValue());
  if (auto* control = dynamic_cast<wxControl*>(window)) return FromWx(control->GetLabelText());
  return std::string();
}

void SetControlText(wxWindow* parent, int id, const std::string& gbk) {
  wxWindow* window = parent->FindWindow(id);
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) {
    edit->ChangeValue(ToWx(gbk));
  } else if (auto* control = dynamic_cast<wxControl*>(window)) {
    control->SetLabelText(ToWx(gbk));
  }
}

void LimitNameField(wxWindow* parent, int id) {
  constexpr unsigned long kNameFieldCharacters = 255;
  if (auto* edit = dynamic_cast<wxTextCtrl*>(parent->FindWindow(id))) edit->SetMaxLength(kNameFieldCharacters);
}

void FillListAndSelectFirst(wxListBox* list, const std::vector<std::string>& names) {
  list->Clear();
  for (const std::string& name : names) list->Append(ToWx(name));
  // With no names nothing is selected, so GetSelection then returns -1.
  if (!names.empty()) list->SetSelection(0);
}

void BindOkCancel(wxDialog* dialog, const std::function<bool()>& confirm) {
  dialog->Bind(
      wxEVT_BUTTON,
      [dialog, confirm](wxCommandEvent&) {
        if (confirm()) FinishDialog(dialog, res::kOkButton);
      },
      res::kOkButton);
  dialog->Bind(
      wxEVT_BUTTON, [dialog](wxCommandEvent&) { FinishDialog(dialog, res::kCancelButton); }, res::kCancelButton);
  // Escape then acts as the cancel button.
  dialog->SetEscapeId(res::kCancelButton);
}

void BindListDialogButtons(wxDialog* dialog, int listId, const ListDialogActions& actions) {
  dialog->Bind(
      wxEVT_BUTTON, [dialog](wxCommandEvent&) { FinishDialog(dialog, res::kOkButton); }, res::kOkButton);
  dialog->Bind(
      wxEVT_BUTTON, [actions](wxCommandEvent&) { actions.remove(); }, res::kDeleteButton);
  dialog->Bind(
      wxEVT_BUTTON, [actions](wxCommandEvent&) { actions.add(); }, res::kAddButton);
  dialog->Bind(
      wxEVT_BUTTON, [actions](wxCommandEvent&) { actions.maintain(); }, res::kMaintainButton);
  // Enter in a GTK list box arrives as a double click, after which the list
  // presses the default button (Maintain) too. The button is insensitive
  // for that moment, so that one Enter maintains once.
  dialog->Bind(
      wxEVT_LISTBOX_DCLICK,
      [dialog, actions](wxCommandEvent&) {
        // Maintain runs before the button is disabled, so the double click itself always maintains
        // once.
        actions.maintain();
        wxWindow* maintain = dialog->FindWindow(res::kMaintainButton);
        // A button that is already disabled is left alone, so it is not re-enabled afterwards.
        if (maintain == nullptr || !maintain->IsEnabled()) return;
        maintain->Disable();
        // Re-enabled once the pending events, including the default-button press, have been
        // handled.
        dialog->CallAfter([maintain] { maintain->Enable(); });
      },
      listId);
  dialog->SetEscapeId(res::kOkButton);
  // GTK would give the focus to the topmost button, "&X 关闭", where Enter
  // closes the dialog; in the list Enter means "&M 维护".
  dialog->Bind(wxEVT_INIT_DIALOG, [dialog, listId](wxInitDialogEvent& event) {
    if (wxWindow* list = dialog->FindWindow(listId)) list->SetFocus();
    event.Skip();
  });
}

void FinishDialog(wxDialog* dialog, int code) {
  // EndModal applies only to a dialog inside ShowModal; otherwise the return code is stored and
  // the dialog hidden, as tests expect.
  if (dialog->IsModal()) {
    dialog->EndModal(code);
  } else {
    dialog->SetReturnCode(code);
    dialog->Hide();
  }
}

}  // namespace tevo
