// The two unit dialogs of unit maintenance, for adding and for changing a
// unit. Modal; the caller reads the values after OK.
//
// CLinearUnitDlg (template 115): a name and a value, read as the equation
// "1 main unit = value units". OK demands a number in the value field
// ("Please enter a number." otherwise); nothing else is checked.
//
// CNonLinearUnitDlg (template 122): a name and two formulas in x, read as
// "x main units = from-main formula in this unit" and "x of this unit =
// to-main formula in main units". OK demands all three fields and a pair
// of formulas that the formula pair check accepts (it shows its own
// message otherwise).
#pragma once

#include <wx/dialog.h>

#include <string>

namespace tevo {

class CLinearUnitDlg : public wxDialog {
 public:
  // An empty title keeps the template's ("添 加 单 位").
  CLinearUnitDlg(wxWindow* parent, const std::string& mainUnitName, const std::string& unitName, double value,
                 const std::string& title = std::string(), bool valueDisabled = false);

  // Reads the fields; false, after the message and with the focus in the
  // value field, when the value is not a number.
  bool Confirm();
  // The name field changed: refreshes the equation labels, and (as on
  // confirming) complains about a value that is not a number.
  void OnNameChanged();

  std::string unitName;
  double value = 0.0;

 private:
  bool ReadFields();
  void SetLabels();

  std::string mainUnitName_;
};

class CNonLinearUnitDlg : public wxDialog {
 public:
  CNonLinearUnitDlg(wxWindow* parent, const std::string& mainUnitName, const std::string& unitName = std::string(),
                    const std::string& toMain = std::string(), const std::string& fromMain = std::string(),
                    const std::string& title = std::string());

  // Reads the fields; false, after a message, when one is empty or the
  // formula pair is refused.
  bool Confirm();
  void OnNameChanged();

  std::string unitName;
  std::string toMainFormula;    // field 1084
  std::string fromMainFormula;  // field 1105

 private:
  void ReadFields();
  void SetLabels();

  std::string mainUnitName_;
};

}  // namespace tevo
