#include "app/metro_convert_dlg.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/accelerator_keys.h"
#include "app/command_target.h"
#include "app/drop_down_text.h"
#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "app/unit_maintenance_category.h"
#include "units/metro_array_enhance.h"

namespace tevo {

CMetroConvertDlg::CMetroConvertDlg(wxWindow* parent, CMetroArrayEnhance* list)
    : wxDialog(parent, res::kConverterDialog, ToWx(res::kConverterTemplate.caption)), categories_(list) {
  BuildConverterDialog(this, res::kConverterTemplate);
  value_ = TemplateControl<wxTextCtrl>(this, res::kConvertValueEdit);
  unitChoice_ = TemplateControl<wxChoice>(this, res::kConvertUnitChoice);
  categoryChoice_ = TemplateControl<wxChoice>(this, res::kConvertCategoryChoice);
  resultEdit_ = TemplateControl<wxTextCtrl>(this, res::kConvertResultEdit);
  resultList_ = TemplateControl<wxListBox>(this, res::kConvertResultList);
  value_->ChangeValue(ToWx(res::kInitialConvertValue));

  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnCategoryChanged(); }, res::kConvertCategoryChoice);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnConvert(); }, res::kConvertUnitChoice);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnConvert(); }, res::kConvertButton);
  Bind(
      wxEVT_LISTBOX, [this](wxCommandEvent&) { OnResultSelected(); }, res::kConvertResultList);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopy(); }, res::kConvertCopyButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnMaintain(); }, res::kMaintainButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnCloseButton(); }, res::kCancelButton);
  SetEscapeId(res::kCancelButton);
  // The show/hide key works here too: it hides the window that has the focus.
  std::vector<wxAcceleratorEntry> keys = AcceleratorEntries(res::kCmdConverter);
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ToggleVisible(); }, MenuIdOfCommand(res::kCmdConverter));
  // The close box hides the window too; only the program's end destroys it.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) {
      event.Veto();
      OnCloseButton();
    } else {
      event.Skip();
    }
  });
  if (categories_ != nullptr) {
    FillCategories();
    FillUnits();
  }
  CentreOnParent();
}

void CMetroConvertDlg::SetData(CMetroArrayEnhance* list) {
  categories_ = list;
  categoryIndex_ = 0;
  unitIndex_ = 0;
  FillCategories();
  FillUnits();
  OnConvert();
}

void CMetroConvertDlg::ToggleVisible() {
  visible_ = visible_ ? 0 : 1;
  Show(visible_ != 0);
  if (visible_) {
    if (!placed_) PlaceBesideParent();
    Raise();
  } else {
    ReturnFocusToParent();
  }
}

void CMetroConvertDlg::OnCloseButton() {
  Hide();
  visible_ = 0;
  ReturnFocusToParent();
  if (onHidden) onHidden();
}

// Beside the main window where the screen has room (right, then left);
// otherwise just below its menu bar, so that the menus stay in reach.
void CMetroConvertDlg::PlaceBesideParent() {
  placed_ = true;
  wxWindow* parent = GetParent();
  if (parent == nullptr || !parent->IsShown()) return;
  wxRect main = parent->GetScreenRect();
  wxRect screen = wxDisplay(parent).GetClientArea();
  wxSize size = GetSize();
  int top = std::max(screen.y, std::min(main.y, screen.GetBottom() - size.y));
  if (main.GetRight() + size.x <= screen.GetRight()) {
    Move(main.GetRight() + 1, top);
  } else if (main.x - size.x >= screen.x) {
    Move(main.x - size.x, top);
  } else {
    int belowMenus = parent->ClientToScreen(wxPoint(0, 0)).y;
    int left = std::max(screen.x, main.x + (main.width - size.x) / 2);
    Move(left, std::max(screen.y, std::min(belowMenus, screen.GetBottom() - size.y)));
  }
}

// Without a window manager nobody else hands the keyboard back to the main
// window once this one is hidden.
void CMetroConvertDlg::ReturnFocusToParent() {
  if (GetParent() != nullptr && GetParent()->IsShown()) GetParent()->Raise();
}

CMetroClassEnhance* CMetroConvertDlg::CurrentCategory() const {
  return categories_ != nullptr ? categories_->GetAt(categoryIndex_) : nullptr;
}

void CMetroConvertDlg::FillCategories() {
  categoryChoice_->Clear();
  if (categories_ == nullptr) return;
  for (int i = 0; i < categories_->GetCategoryCount(); ++i) {
    const CMetroClassEnhance* category = categories_->GetAt(i);
    categoryChoice_->Append(DropDownText(ToWx(category != nullptr ? category->GetName() : std::string())));
  }
  if (categoryIndex_ >= 0 && categoryIndex_ < static_cast<int>(categoryChoice_->GetCount())) {
    categoryChoice_->SetSelection(categoryIndex_);
  }
}

// The unit index stays when the category has that many units; otherwise
// the last unit is selected.
void CMetroConvertDlg::FillUnits() {
  unitChoice_->Clear();
  const CMetroClassEnhance* category = CurrentCategory();
  if (category == nullptr || category->GetUnitCount() == 0) return;
  for (int i = 0; i < category->GetUnitCount(); ++i) {
    unitChoice_->Append(DropDownText(ToWx(category->GetUnitName(i))));
  }
  if (unitIndex_ >= category->GetUnitCount()) unitIndex_ = category->GetUnitCount() - 1;
  if (unitIndex_ < 0) unitIndex_ = 0;
  unitChoice_->SetSelection(unitIndex_);
}

void CMetroConvertDlg::OnConvert() {
  std::string valueText = FromWx(value_->GetValue());
  categoryIndex_ = categoryChoice_->GetSelection();
  unitIndex_ = unitChoice_->GetSelection();
  const CMetroClassEnhance* category = CurrentCategory();
  CStringArray results;
  // Whatever lines the conversion produced are shown, also after a failure
  // (the calculator has shown its message).
  if (category != nullptr) category->Convert(unitIndex_, valueText, results);
  std::vector<std::string> lines;
  for (int i = 0; i < results.GetSize(); ++i) lines.push_back(results.GetAt(i));
  ShowResults(lines, category != nullptr ? category->GetUnitCount() : 0);
}

void CMetroConvertDlg::ShowResults(const std::vector<std::string>& lines, int unitCount) {
  resultList_->Clear();
  for (const std::string& line : lines) resultList_->Append(ToWx(line));
  if (resultIndex_ >= unitCount) resultIndex_ = unitCount - 1;
  if (resultIndex_ < 0) resultIndex_ = 0;  // no category: keep the first row for the next one
  SelectResult(resultIndex_);
}

// Selects a line and shows it in the field above the list, as a combo box
// does; an index without a line clears both.
void CMetroConvertDlg::SelectResult(int index) {
  if (index >= 0 && index < static_cast<int>(resultList_->GetCount())) {
    resultList_->SetSelection(index);
    resultEdit_->ChangeValue(resultList_->GetString(index));
  } else {
    resultList_->SetSelection(wxNOT_FOUND);
    resultEdit_->ChangeValue(wxString());
  }
}

void CMetroConvertDlg::OnCategoryChanged() {
  categoryIndex_ = categoryChoice_->GetSelection();
  FillUnits();
  OnConvert();
}

void CMetroConvertDlg::OnResultSelected() {
  int selection = resultList_->GetSelection();
  resultIndex_ = selection >= 0 ? selection : 0;
  if (selection >= 0) resultEdit_->ChangeValue(resultList_->GetString(selection));
}

// Copies the text of the result field: the selected line, or what the user
// typed over it.
void CMetroConvertDlg::OnCopy() {
  resultEdit_->SetFocus();
  resultEdit_->SelectAll();
  wxString text = resultEdit_->GetValue();
  if (text.empty() || !wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
}

void CMetroConvertDlg::OnMaintain() {
  if (categories_ == nullptr) return;
  {
    CMetroClassDlg maintenance(this, *categories_, runModal);
    runModal(maintenance);
  }
  categoryIndex_ = 0;
  unitIndex_ = 0;
  FillCategories();
  FillUnits();
  OnConvert();
}

}  // namespace tevo
