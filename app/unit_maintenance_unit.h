// Unit maintenance (template 114), opened modally by category maintenance
// on one category (not owned; it must outlive the dialog): add, change and
// delete its units through the linear or non-linear unit dialog. Changes
// are made at once and mark the category modified. The main unit (index
// 0) cannot be deleted; a non-linear category's main unit can only be
// renamed, so its formulas stay "x" and "x".
#pragma once

#include <wx/dialog.h>

#include "app/unit_maintenance_layout.h"

class wxListBox;

namespace tevo {

class CMetroClassEnhance;

class CMetroUnitDlg : public wxDialog {
 public:
  // `runModal` opens the unit dialogs.
  CMetroUnitDlg(wxWindow* parent, CMetroClassEnhance& category, ModalRunner runModal = ShowModalRunner());

  // The buttons' actions (public so that tests can drive the dialog).
  void OnAdd();
  void OnDelete();
  void OnMaintain();

  wxListBox* List() const { return list_; }

 private:
  void Refill();
  void AddLinear();
  void AddNonLinear();
  void ChangeNonLinear(int index);
  // A linear unit, or the main unit of a non-linear category.
  void ChangeWithValue(int index);

  CMetroClassEnhance& category_;
  ModalRunner runModal_;
  wxListBox* list_ = nullptr;
};

}  // namespace tevo
