// Category maintenance (template 112), opened modally by the converter
// window on the application's category list (not owned; it must outlive
// the dialog): add, delete and rename categories, and open unit
// maintenance on one. Every change is made to the list at once and marks
// it modified. The list never loses its last category.
#pragma once

#include <wx/dialog.h>

#include "app/unit_maintenance_layout.h"

class wxListBox;

namespace tevo {

class CMetroArrayEnhance;

class CMetroClassDlg : public wxDialog {
 public:
  // `runModal` opens the child dialogs (add, rename, unit maintenance).
  CMetroClassDlg(wxWindow* parent, CMetroArrayEnhance& list, ModalRunner runModal = ShowModalRunner());

  // The buttons' actions (public so that tests can drive the dialog).
  void OnAdd();
  void OnDelete();
  void OnRename();
  void OnMaintain();

  wxListBox* List() const { return list_; }

 private:
  // Fills the list box with the category names and selects the first.
  void Refill();
  // The selected category's index, or -1 after message 6.
  int SelectionOrComplain() const;

  CMetroArrayEnhance& categories_;
  ModalRunner runModal_;
  wxListBox* list_ = nullptr;
};

}  // namespace tevo
