/*
 * Runs the category list dialog: each button action edits the shared category list in place and
 * then refills the list box from it. Child dialogs are opened through the injected runner, so
 * tests can answer them. An add that cannot build or append its category reports no memory, and a
 * delete of the only category is refused.
 */
#include "app/unit_maintenance_category.h"

#include <memory>
#include <new>

#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "app/unit_maintenance_category_edit.h"
#include "app/unit_maintenance_unit.h"
#include "platform/message_host.h"
#include "units/metro_array_enhance.h"

namespace tevo {
namespace {

// A new category with its main unit: formulas "x" and "x" when it is
// non-linear, factor 1.0 otherwise. Null when it cannot be made.
std::unique_ptr<CMetroClassEnhance> NewCategory(const CNewMetroClassDlg& entered) {
  // Allocated without throwing, so a failed allocation becomes null and the caller's no-memory
  // message rather than an exception.
  std::unique_ptr<CMetroClassEnhance> category(
      new (std::nothrow) CMetroClassEnhance(entered.categoryName, entered.nonLinear != 0));
  if (!category) return nullptr;
  bool added = entered.nonLinear != 0 ? category->AddNonLinearUnit(entered.mainUnitName, "x", "x")
                                      : category->AddLinearUnit(entered.mainUnitName, 1.0);
  // Returning here frees the category through its unique_ptr.
  if (!added) return nullptr;
  return category;
}

}  // namespace

CMetroClassDlg::CMetroClassDlg(wxWindow* parent, CMetroArrayEnhance& list, ModalRunner runModal)
    : wxDialog(parent, res::kCategoryMaintenanceDialog, ToWx(res::kCategoryMaintenanceTemplate.caption)),
      categories_(list),
      runModal_(std::move(runModal)) {
  BuildConverterDialog(this, res::kCategoryMaintenanceTemplate);
  list_ = TemplateControl<wxListBox>(this, res::kCategoryList);
  BindListDialogButtons(this, res::kCategoryList,
                        {[this] { OnAdd(); }, [this] { OnDelete(); }, [this] { OnMaintain(); }});
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, res::kRenameButton);
  Refill();
  CentreOnParent();
}

void CMetroClassDlg::Refill() {
  std::vector<std::string> names;
  // Null entries are skipped, so only categories that exist get a name in the list.
  for (int i = 0; i < categories_.GetCategoryCount(); ++i) {
    if (const CMetroClassEnhance* category = categories_.GetAt(i)) names.push_back(category->GetName());
  }
  FillListAndSelectFirst(list_, names);
}

int CMetroClassDlg::SelectionOrComplain() const {
  int selection = list_->GetSelection();
  if (selection < 0 || categories_.GetAt(selection) == nullptr) {
    ShowMessage(res::kNothingSelectedMessage);
    return -1;
  }
  return selection;
}

void CMetroClassDlg::OnAdd() {
  CNewMetroClassDlg entry(this);
  // Anything but OK, including Cancel or Escape, leaves the list untouched.
  if (runModal_(entry) != res::kOkButton) return;
  std::unique_ptr<CMetroClassEnhance> category = NewCategory(entry);
  // A full list refuses the category just as a failed allocation does.
  if (!category || categories_.AppendCategory(std::move(category)) < 0) {
    ShowMessage(res::kNoMemoryMessage);
    return;
  }
  Refill();
}

void CMetroClassDlg::OnDelete() {
  int selection = SelectionOrComplain();
  if (selection < 0) return;
  // Checked after the selection, so an empty selection reports nothing selected before this rule
  // applies.
  if (categories_.GetCategoryCount() < 2) {
    ShowMessage(res::kLastCategoryMessage);
    return;
  }
  categories_.RemoveCategories(selection, 1);
  Refill();
}

void CMetroClassDlg::OnRename() {
  int selection = SelectionOrComplain();
  if (selection < 0) return;
  CMetroClassEnhance* category = categories_.GetAt(selection);
  CRenameClassDlg rename(this, category->GetName());
  if (runModal_(rename) != res::kOkButton) return;
  category->SetName(rename.categoryName);
  // An OK with the same or an empty name still renames and marks the list modified.
  categories_.SetStructureModified();
  Refill();
}

void CMetroClassDlg::OnMaintain() {
  int selection = SelectionOrComplain();
  if (selection < 0) return;
  // The unit dialog works on the selected category in place and gets the same runner for its own
  // child dialogs.
  CMetroUnitDlg units(this, *categories_.GetAt(selection), runModal_);
  runModal_(units);
}

}  // namespace tevo
