// Numbers of the unit converter window and of its category and unit
// maintenance dialogs, and of their controls. Handlers are bound to these
// numbers. The same number may name controls of different dialogs.
#pragma once

namespace tevo::res {

// Dialog numbers.
constexpr int kConverterDialog = 109;
constexpr int kCategoryMaintenanceDialog = 112;
constexpr int kNewCategoryDialog = 113;
constexpr int kUnitMaintenanceDialog = 114;
constexpr int kLinearUnitDialog = 115;
constexpr int kRenameCategoryDialog = 118;
constexpr int kNonLinearUnitDialog = 122;

// Buttons 1 and 2 end a dialog (kOkButton, kCancelButton in resource_ids.h).

// The converter window.
constexpr int kConvertValueEdit = 1007;
constexpr int kConvertUnitChoice = 1025;
constexpr int kConvertCategoryChoice = 1067;
constexpr int kConvertButton = 1068;
constexpr int kConvertResultList = 1070;
// The editable field above the result list: together they make up the
// result combo box 1070.
constexpr int kConvertResultEdit = 1001;
constexpr int kConvertCopyButton = 1084;

// Shared by the converter and both maintenance dialogs.
constexpr int kMaintainButton = 1072;
constexpr int kDeleteButton = 1074;
constexpr int kAddButton = 1075;

// Category maintenance.
constexpr int kCategoryList = 1073;
constexpr int kRenameButton = 1089;

// Add category and rename category.
constexpr int kCategoryNameEdit = 1007;
constexpr int kMainUnitEdit = 1083;
constexpr int kNonLinearCheck = 1102;

// Unit maintenance.
constexpr int kUnitList = 1078;

// Linear unit.
constexpr int kUnitNameEdit = 1079;
constexpr int kLinearMainUnitLabel = 1080;
constexpr int kLinearValueEdit = 1081;
constexpr int kLinearUnitNameLabel = 1082;

// Non-linear unit (the name field is kUnitNameEdit).
constexpr int kFromMainMainUnitLabel = 1103;
constexpr int kFromMainFormulaEdit = 1105;
constexpr int kFromMainUnitNameLabel = 1104;
constexpr int kToMainUnitNameLabel = 1085;
constexpr int kToMainFormulaEdit = 1084;
constexpr int kToMainMainUnitLabel = 1083;

}  // namespace tevo::res
