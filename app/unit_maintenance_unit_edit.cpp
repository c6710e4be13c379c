/*
 * Implements the linear and non-linear unit dialogs. Each builds its controls from a template,
 * fills the name and the value or formula fields, and keeps the equation labels in step with the
 * name field as it is typed. Confirm, run on OK, reads every field into the public members the
 * caller reads afterwards, and returns false to keep the dialog open when the input is refused.
 * The linear dialog also refuses a value that is not above zero, and the non-linear dialog leaves
 * the check of the formula pair to CheckFormulaPair.
 */
#include "app/unit_maintenance_unit_edit.h"

#include <charconv>

#include "app/gbk_wx.h"
#include "app/unit_maintenance_layout.h"
#include "app/unit_maintenance_number.h"
#include "platform/message_host.h"
#include "units/formula_pair_check.h"

namespace tevo {
namespace {

// "%.*g" at precision 15, independent of the process locale.
std::string FormatValue(double value) {
  // 32 bytes hold any double at 15 significant digits in general form, including sign, point and
  // an exponent such as e-308.
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  // If conversion fails, the field is left empty rather than showing a partial number. For
  // example, 0.3048 gives "0.3048" and 1e-20 gives "1e-20".
  return error == std::errc() ? std::string(text, end) : std::string();
}

void SetTitleIfGiven(wxDialog* dialog, const std::string& title) {
  if (!title.empty()) dialog->SetTitle(ToWx(title));
}

}  // namespace

CLinearUnitDlg::CLinearUnitDlg(wxWindow* parent, const std::string& mainUnitName, const std::string& unitName,
                               double value, const std::string& title, bool valueDisabled)
    : wxDialog(parent, res::kLinearUnitDialog, ToWx(res::kLinearUnitTemplate.caption)),
      unitName(unitName),
      value(value),
      mainUnitName_(mainUnitName) {
  BuildConverterDialog(this, res::kLinearUnitTemplate);
  LimitNameField(this, res::kUnitNameEdit);
  SetControlText(this, res::kUnitNameEdit, unitName);
  SetControlText(this, res::kLinearValueEdit, FormatValue(value));
  SetLabels();
  SetTitleIfGiven(this, title);
  // Disabling only stops typing: Confirm still parses the text shown, which for the main unit is
  // "1".
  if (valueDisabled) FindWindow(res::kLinearValueEdit)->Disable();
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnNameChanged(); }, res::kUnitNameEdit);
  BindOkCancel(this, [this] { return Confirm(); });
  CentreOnParent();
}

bool CLinearUnitDlg::ReadFields() {
  unitName = ControlText(this, res::kUnitNameEdit);
  // The name is read before the number is checked, so the name is taken even when the value is
  // refused.
  if (ParseUnitValue(ControlText(this, res::kLinearValueEdit), value)) return true;
  ShowMessage(res::kEnterNumberMessage);
  FindWindow(res::kLinearValueEdit)->SetFocus();
  return false;
}

void CLinearUnitDlg::SetLabels() {
  // The name follows "1" without a space, e.g. "1metre", while the non-linear labels put "x "
  // before the name.
  SetControlText(this, res::kLinearMainUnitLabel, "1" + mainUnitName_);
  SetControlText(this, res::kLinearUnitNameLabel, unitName);
}

bool CLinearUnitDlg::Confirm() {
  if (!ReadFields()) return false;
  // Numbers that parse but are zero or negative, such as "0" or "-2", are refused here with their
  // own message.
  if (value > 0.0) return true;
  ShowMessage(res::kPositiveFactorMessage);
  FindWindow(res::kLinearValueEdit)->SetFocus();
  return false;
}

void CLinearUnitDlg::OnNameChanged() {
  // ReadFields runs so that SetLabels sees the current name. Its number check, with its message
  // and focus move, runs on each name change just as on OK, and its result is ignored.
  ReadFields();
  SetLabels();
}

CNonLinearUnitDlg::CNonLinearUnitDlg(wxWindow* parent, const std::string& mainUnitName, const std::string& unitName,
                                     const std::string& toMain, const std::string& fromMain,
                                     const std::string& title)
    : wxDialog(parent, res::kNonLinearUnitDialog, ToWx(res::kNonLinearUnitTemplate.caption)),
      unitName(unitName),
      toMainFormula(toMain),
      fromMainFormula(fromMain),
      mainUnitName_(mainUnitName) {
  BuildConverterDialog(this, res::kNonLinearUnitTemplate);
  LimitNameField(this, res::kUnitNameEdit);
  SetControlText(this, res::kUnitNameEdit, unitName);
  SetControlText(this, res::kToMainFormulaEdit, toMain);
  SetControlText(this, res::kFromMainFormulaEdit, fromMain);
  SetLabels();
  SetTitleIfGiven(this, title);
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnNameChanged(); }, res::kUnitNameEdit);
  BindOkCancel(this, [this] { return Confirm(); });
  CentreOnParent();
}

void CNonLinearUnitDlg::ReadFields() {
  unitName = ControlText(this, res::kUnitNameEdit);
  toMainFormula = ControlText(this, res::kToMainFormulaEdit);
  fromMainFormula = ControlText(this, res::kFromMainFormulaEdit);
}

void CNonLinearUnitDlg::SetLabels() {
  // Each formula's two sides are labelled: "x <main unit>" against the unit name for the from-main
  // formula, and the main unit name against "x <unit>" for the to-main formula.
  SetControlText(this, res::kFromMainMainUnitLabel, "x " + mainUnitName_);
  SetControlText(this, res::kFromMainUnitNameLabel, unitName);
  SetControlText(this, res::kToMainMainUnitLabel, mainUnitName_);
  SetControlText(this, res::kToMainUnitNameLabel, "x " + unitName);
}

bool CNonLinearUnitDlg::Confirm() {
  ReadFields();
  // Only emptiness is checked here; any other text is left to CheckFormulaPair, which shows its
  // own message when it refuses the pair.
  if (unitName.empty() || toMainFormula.empty() || fromMainFormula.empty()) {
    ShowMessage(res::kFillAllFieldsMessage);
    return false;
  }
  return CheckFormulaPair(toMainFormula, fromMainFormula);
}

void CNonLinearUnitDlg::OnNameChanged() {
  ReadFields();
  SetLabels();
}

}  // namespace tevo
