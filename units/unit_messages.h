// The fixed texts (GBK) that the unit converter shows the user.
#pragma once

namespace tevo {

// The measures file holds a wrong signature or is damaged: the built-in
// categories are used instead.
extern const char kMeasuresReadErrorMessage[];
// The measures file cannot be opened at start-up.
extern const char kConverterInitErrorMessage[];
// Asked at exit when the category list was changed.
extern const char kSaveMeasuresQuestion[];
// The changed list could not be saved at exit; the cause follows.
extern const char kSaveMeasuresFailedMessage[];
// Formula pair check: a formula that fails (followed by the calculator's
// message), and a pair that is not inverse at x = 1.
extern const char kFormulaErrorPrefix[];
extern const char kFormulasNotInverseMessage[];

}  // namespace tevo
