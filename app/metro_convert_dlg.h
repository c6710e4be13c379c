// The unit converter window (template 109): a modeless dialog in which the
// user types a value, picks a category and a unit, and reads the value in
// every unit of the category; one result line can be copied to the
// clipboard, and "&M 维护" opens category maintenance.
//
// The application makes one window at start-up (hidden) and keeps it for
// the whole run: construct it, load the category list, hand the list over
// with SetData, and route the show/hide command to ToggleVisible (its menu
// check mark follows IsVisibleFlag). Closing the window (its close button,
// Escape or the close box) only hides it and calls `onHidden`, so that the
// menu's check mark can follow.
//
// The category list is not owned: the application owns it and must keep it
// alive while it is attached (SetData(nullptr) detaches it). Only the
// maintenance dialogs change it. Failures of a conversion are reported by
// the calculator through the message host; the result list then shows what
// was produced before the failure, or nothing.
#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/unit_maintenance_layout.h"

class wxChoice;
class wxListBox;
class wxTextCtrl;

namespace tevo {

class CMetroArrayEnhance;
class CMetroClassEnhance;

class CMetroConvertDlg : public wxDialog {
 public:
  // Created hidden. With a list, the selectors are filled (no conversion).
  explicit CMetroConvertDlg(wxWindow* parent, CMetroArrayEnhance* list = nullptr);

  // Attaches the list, selects its first category and first unit and
  // converts the value text.
  void SetData(CMetroArrayEnhance* list);

  // The `visible` flag: set while the window is shown by ToggleVisible.
  bool IsVisibleFlag() const { return visible_ != 0; }
  // The show/hide command: inverts the flag, then shows or hides.
  void ToggleVisible();
  // Called after the window hid itself on the user's close.
  std::function<void()> onHidden;
  // Opens category maintenance and its child dialogs (tests drive them).
  ModalRunner runModal = ShowModalRunner();

  // The controls' actions (public so that tests can drive the window).
  void OnConvert();
  void OnCategoryChanged();
  void OnResultSelected();
  void OnCopy();
  void OnMaintain();
  void OnCloseButton();

 private:
  void ReturnFocusToParent();
  void PlaceBesideParent();
  CMetroClassEnhance* CurrentCategory() const;
  void FillCategories();
  void FillUnits();
  void ShowResults(const std::vector<std::string>& lines, int unitCount);
  void SelectResult(int index);

  CMetroArrayEnhance* categories_ = nullptr;
  int32_t visible_ = 0;
  bool placed_ = false;  // placed beside the main window on its first showing
  int32_t categoryIndex_ = 0;
  int32_t unitIndex_ = 0;
  int32_t resultIndex_ = 0;

  wxTextCtrl* value_ = nullptr;
  wxChoice* unitChoice_ = nullptr;
  wxChoice* categoryChoice_ = nullptr;
  wxTextCtrl* resultEdit_ = nullptr;
  wxListBox* resultList_ = nullptr;
};

}  // namespace tevo
