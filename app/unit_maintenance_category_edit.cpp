/*
 * Builds the add-category and rename-category dialogs from their templates and prefills their name
 * fields. On OK, it copies the fields into public members that the caller reads after the dialog
 * ends.
 */
#include "app/unit_maintenance_category_edit.h"

#include <wx/checkbox.h>

#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "app/unit_maintenance_layout.h"

namespace tevo {

CNewMetroClassDlg::CNewMetroClassDlg(wxWindow* parent)
    : wxDialog(parent, res::kNewCategoryDialog, ToWx(res::kNewCategoryTemplate.caption)) {
  BuildConverterDialog(this, res::kNewCategoryTemplate);
  LimitNameField(this, res::kCategoryNameEdit);
  LimitNameField(this, res::kMainUnitEdit);
  SetControlText(this, res::kCategoryNameEdit, res::kNewCategoryName);
  SetControlText(this, res::kMainUnitEdit, res::kNewMainUnitName);
  // Confirm always returns true, so OK always ends the dialog with res::kOkButton.
  BindOkCancel(this, [this] { return Confirm(); });
  CentreOnParent();
}

bool CNewMetroClassDlg::Confirm() {
  categoryName = ControlText(this, res::kCategoryNameEdit);
  mainUnitName = ControlText(this, res::kMainUnitEdit);
  // Stored as 1 or 0; NewCategory treats any non-zero value as non-linear.
  nonLinear = TemplateControl<wxCheckBox>(this, res::kNonLinearCheck)->GetValue() ? 1 : 0;
  return true;
}

CRenameClassDlg::CRenameClassDlg(wxWindow* parent, const std::string& currentName)
    : wxDialog(parent, res::kRenameCategoryDialog, ToWx(res::kRenameCategoryTemplate.caption)),
      categoryName(currentName) {
  BuildConverterDialog(this, res::kRenameCategoryTemplate);
  LimitNameField(this, res::kCategoryNameEdit);
  SetControlText(this, res::kCategoryNameEdit, categoryName);
  BindOkCancel(this, [this] { return Confirm(); });
  CentreOnParent();
}

bool CRenameClassDlg::Confirm() {
  categoryName = ControlText(this, res::kCategoryNameEdit);
  return true;
}

}  // namespace tevo
