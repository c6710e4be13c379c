/*
 * Lists a category's units in a list box and routes the Add, Delete and Maintain buttons to the
 * linear or non-linear unit dialog, chosen by whether the category is non-linear. Each dialog
 * opens through the stored modal runner, and only an OK result reaches the category. The list is
 * rebuilt only when the category call reports a change. The main unit sits at index 0: every unit
 * dialog names it as the reference, it cannot be deleted, and in a non-linear category it is
 * edited through the linear dialog with its value field disabled.
 */
#include "app/unit_maintenance_unit.h"

#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "app/unit_maintenance_unit_edit.h"
#include "platform/message_host.h"
#include "units/metro_class_enhance.h"

namespace tevo {

CMetroUnitDlg::CMetroUnitDlg(wxWindow* parent, CMetroClassEnhance& category, ModalRunner runModal)
    : wxDialog(parent, res::kUnitMaintenanceDialog, ToWx(res::kUnitMaintenanceTemplate.caption)),
      category_(category),
      runModal_(std::move(runModal)) {
  BuildConverterDialog(this, res::kUnitMaintenanceTemplate);
  list_ = TemplateControl<wxListBox>(this, res::kUnitList);
  BindListDialogButtons(this, res::kUnitList,
                        {[this] { OnAdd(); }, [this] { OnDelete(); }, [this] { OnMaintain(); }});
  Refill();
  CentreOnParent();
}

void CMetroUnitDlg::Refill() {
  std::vector<std::string> names;
  for (int i = 0; i < category_.GetUnitCount(); ++i) names.push_back(category_.GetUnitName(i));
  FillListAndSelectFirst(list_, names);
}

void CMetroUnitDlg::OnAdd() {
  if (category_.IsNonLinear()) {
    AddNonLinear();
  } else {
    AddLinear();
  }
}

void CMetroUnitDlg::AddLinear() {
  // A new linear unit starts with the template's new-unit name and value 1, so it equals the main
  // unit until changed.
  CLinearUnitDlg unit(this, category_.GetUnitName(0), res::kNewUnitName, 1.0);
  if (runModal_(unit) != res::kOkButton) return;
  if (category_.AddLinearUnit(unit.unitName, unit.value)) Refill();
}

void CMetroUnitDlg::AddNonLinear() {
  CNonLinearUnitDlg unit(this, category_.GetUnitName(0));
  if (runModal_(unit) != res::kOkButton) return;
  if (category_.AddNonLinearUnit(unit.unitName, unit.toMainFormula, unit.fromMainFormula)) Refill();
}

void CMetroUnitDlg::OnDelete() {
  int selection = list_->GetSelection();
  // The selection is also checked against the category's count, so no selection (-1) or a row
  // beyond the category's units shows the nothing-selected message.
  if (selection < 0 || selection >= category_.GetUnitCount()) {
    ShowMessage(res::kNothingSelectedMessage);
  } else if (selection == 0) {
    ShowMessage(res::kMainUnitMessage);
  } else if (category_.DeleteUnit(selection)) {
    Refill();
  }
}

void CMetroUnitDlg::OnMaintain() {
  int selection = list_->GetSelection();
  if (selection < 0 || selection >= category_.GetUnitCount()) {
    ShowMessage(res::kNothingSelectedMessage);
  } else if (category_.IsNonLinear() && selection != 0) {
    ChangeNonLinear(selection);
  } else {
    ChangeWithValue(selection);
  }
}

void CMetroUnitDlg::ChangeNonLinear(int index) {
  std::string toMain;
  std::string fromMain;
  if (!category_.GetFormulas(index, toMain, fromMain)) return;
  CNonLinearUnitDlg unit(this, category_.GetUnitName(0), category_.GetUnitName(index), toMain, fromMain,
                         res::kChangeUnitTitle);
  if (runModal_(unit) != res::kOkButton) return;
  if (category_.SetNonLinearUnit(index, unit.unitName, unit.toMainFormula, unit.fromMainFormula)) Refill();
}

void CMetroUnitDlg::ChangeWithValue(int index) {
  bool mainUnit = index == 0;
  // The main unit is always shown as 1 without asking the category, because it is the unit the
  // others are measured in.
  double shown = mainUnit ? 1.0 : category_.GetFactor(index);
  CLinearUnitDlg unit(this, category_.GetUnitName(0), category_.GetUnitName(index), shown, res::kChangeUnitTitle,
                      mainUnit);
  if (runModal_(unit) != res::kOkButton) return;
  // A non-linear category reaches this point only for its main unit, so only the new name is
  // applied and the dialog's value is ignored.
  bool changed = category_.IsNonLinear() ? category_.RenameUnit(index, unit.unitName)
                                         : category_.SetLinearUnit(index, unit.unitName, unit.value);
  if (changed) Refill();
}

}  // namespace tevo
