// The two small dialogs of category maintenance: add category (template
// 113: name, main unit name, non-linear check box) and rename category
// (template 118). Modal; their values are read by the caller after OK.
// Neither checks the names: empty and repeated names are accepted.
#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <string>

namespace tevo {

class CNewMetroClassDlg : public wxDialog {
 public:
  explicit CNewMetroClassDlg(wxWindow* parent);

  // Copies the fields into the values below; the OK button then ends the
  // dialog with res::kOkButton.
  bool Confirm();

  std::string categoryName;
  std::string mainUnitName;
  int32_t nonLinear = 0;
};

class CRenameClassDlg : public wxDialog {
 public:
  CRenameClassDlg(wxWindow* parent, const std::string& currentName);

  bool Confirm();

  std::string categoryName;
};

}  // namespace tevo
