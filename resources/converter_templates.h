// The templates of the unit converter window and of the six category and
// unit maintenance dialogs (controls, captions and positions in dialog
// units), and the fixed texts they show. Captions are GBK narrow literals.
//
// Two controls have no kind of their own in ControlKind; the template gives
// them the nearest kind and kConverterControlStyles says how they differ:
// right-aligned labels, and the result box of the converter, an editable
// field above an always-open list.
#pragma once

#include <cstddef>

#include "resources/converter_ids.h"
#include "resources/dialog_templates.h"

namespace tevo::res {

enum class ControlStyle {
  kRightAligned,  // a kStaticText whose text sits at its right edge
  kSimpleCombo,   // a kListBox with an editable field above the list
};

struct StyledControl {
  int dialogId;
  int controlId;
  ControlStyle style;
};

inline constexpr StyledControl kConverterControlStyles[] = {
    {kConverterDialog, kConvertResultList, ControlStyle::kSimpleCombo},
    {kLinearUnitDialog, kLinearMainUnitLabel, ControlStyle::kRightAligned},
    {kNonLinearUnitDialog, kFromMainMainUnitLabel, ControlStyle::kRightAligned},
    {kNonLinearUnitDialog, kToMainUnitNameLabel, ControlStyle::kRightAligned},
};

inline constexpr ControlTemplate kConverterControls[] = {
    {-1, ControlKind::kGroupBox, " 待转化数据 ", 9, 5, 201, 70},
    {-1, ControlKind::kStaticText, "待转化数值", 16, 20, 66, 11},
    {kConvertValueEdit, ControlKind::kEdit, "", 16, 32, 62, 12},
    {-1, ControlKind::kStaticText, "待转化单位", 83, 20, 55, 10},
    {kConvertUnitChoice, ControlKind::kComboDropList, "", 84, 32, 121, 91},
    {-1, ControlKind::kStaticText, "类别", 16, 57, 20, 11},
    {kConvertCategoryChoice, ControlKind::kComboDropList, "", 39, 56, 96, 90},
    {kConvertButton, ControlKind::kDefaultPushButton, ">>>  &T 转化 >>>", 142, 55, 63, 13},
    {-1, ControlKind::kStaticText, "转  化  结  果", 9, 83, 10, 66},
    {kConvertResultList, ControlKind::kListBox, "", 23, 81, 146, 67},
    {kConvertCopyButton, ControlKind::kPushButton, "&C 拷贝", 177, 83, 34, 13},
    {kMaintainButton, ControlKind::kPushButton, "&M 维护", 177, 109, 34, 13},
    {kCancelButton, ControlKind::kPushButton, "&X 关闭", 177, 135, 34, 13},
};
inline constexpr DialogTemplate kConverterTemplate = {kConverterDialog,
                                                      "单 位 转 化 器",
                                                      221,
                                                      155,
                                                      kConverterControls,
                                                      sizeof kConverterControls / sizeof kConverterControls[0]};

inline constexpr ControlTemplate kCategoryMaintenanceControls[] = {
    {-1, ControlKind::kStaticText, "请选择要操作的类别", 8, 9, 85, 14},
    {kCategoryList, ControlKind::kListBox, "", 6, 28, 90, 77},
    {kOkButton, ControlKind::kPushButton, "&X 关闭", 111, 13, 46, 14},
    {kRenameButton, ControlKind::kPushButton, "&R 改名", 111, 39, 46, 14},
    {kDeleteButton, ControlKind::kPushButton, "&D 删除", 111, 56, 46, 14},
    {kAddButton, ControlKind::kPushButton, "&A 添加", 111, 74, 46, 14},
    {kMaintainButton, ControlKind::kDefaultPushButton, "&M 维护", 111, 92, 46, 14},
};
inline constexpr DialogTemplate kCategoryMaintenanceTemplate = {
    kCategoryMaintenanceDialog,
    "单位转化器中类的维护",
    166,
    115,
    kCategoryMaintenanceControls,
    sizeof kCategoryMaintenanceControls / sizeof kCategoryMaintenanceControls[0]};

inline constexpr ControlTemplate kNewCategoryControls[] = {
    {-1, ControlKind::kStaticText, "请填入类名", 16, 9, 138, 12},
    {kCategoryNameEdit, ControlKind::kEdit, "", 16, 23, 138, 12},
    {-1, ControlKind::kStaticText, "请填入本类的主单位", 16, 44, 138, 11},
    {kMainUnitEdit, ControlKind::kEdit, "", 16, 58, 138, 12},
    {kNonLinearCheck, ControlKind::kAutoCheckBox, "&U 允许非线性比例转化", 18, 78, 133, 12},
    {kOkButton, ControlKind::kDefaultPushButton, "&O 确定", 24, 101, 50, 14},
    {kCancelButton, ControlKind::kPushButton, "&C 放弃", 94, 101, 50, 14},
};
inline constexpr DialogTemplate kNewCategoryTemplate = {
    kNewCategoryDialog,
    "添 加 新 类",
    170,
    127,
    kNewCategoryControls,
    sizeof kNewCategoryControls / sizeof kNewCategoryControls[0]};

inline constexpr ControlTemplate kRenameCategoryControls[] = {
    {-1, ControlKind::kStaticText, "请 填 入 类 名", 9, 11, 158, 11},
    {kCategoryNameEdit, ControlKind::kEdit, "", 9, 26, 158, 15},
    {kOkButton, ControlKind::kDefaultPushButton, "&O ", 20, 52, 50, 14},
    {kCancelButton, ControlKind::kPushButton, "&C ", 97, 52, 50, 14},
};
inline constexpr DialogTemplate kRenameCategoryTemplate = {
    kRenameCategoryDialog,
    "修 改 类 名",
    176,
    75,
    kRenameCategoryControls,
    sizeof kRenameCategoryControls / sizeof kRenameCategoryControls[0]};

inline constexpr ControlTemplate kUnitMaintenanceControls[] = {
    {-1, ControlKind::kStaticText, "请选择要操作的单位", 10, 9, 95, 11},
    {kUnitList, ControlKind::kListBox, "", 8, 23, 117, 81},
    {kOkButton, ControlKind::kPushButton, "&X 关闭", 137, 11, 46, 14},
    {kDeleteButton, ControlKind::kPushButton, "&D 删除", 137, 46, 46, 14},
    {kAddButton, ControlKind::kPushButton, "&A 添加", 137, 68, 46, 14},
    {kMaintainButton, ControlKind::kDefaultPushButton, "&M 维护", 137, 90, 46, 14},
};
inline constexpr DialogTemplate kUnitMaintenanceTemplate = {
    kUnitMaintenanceDialog,
    "维护类中的单位",
    194,
    112,
    kUnitMaintenanceControls,
    sizeof kUnitMaintenanceControls / sizeof kUnitMaintenanceControls[0]};

// The middle row reads as an equation: 1 main unit = value new units.
inline constexpr ControlTemplate kLinearUnitControls[] = {
    {-1, ControlKind::kStaticText, "单位名称:", 27, 10, 39, 12},
    {kUnitNameEdit, ControlKind::kEdit, "", 73, 9, 125, 12},
    {kLinearMainUnitLabel, ControlKind::kStaticText, "1", 8, 36, 63, 25},
    {-1, ControlKind::kStaticText, "", 73, 36, 11, 15},
    {kLinearValueEdit, ControlKind::kEdit, "", 84, 34, 67, 12},
    {kLinearUnitNameLabel, ControlKind::kStaticText, "", 153, 36, 62, 25},
    {kOkButton, ControlKind::kDefaultPushButton, "&O 确定", 41, 65, 50, 14},
    {kCancelButton, ControlKind::kPushButton, "&C 放弃", 134, 65, 50, 14},
};
inline constexpr DialogTemplate kLinearUnitTemplate = {kLinearUnitDialog,
                                                       "添 加 单 位",
                                                       229,
                                                       85,
                                                       kLinearUnitControls,
                                                       sizeof kLinearUnitControls / sizeof kLinearUnitControls[0]};

// Two equations: x main units = from-main formula in this unit, and
// x of this unit = to-main formula in main units.
inline constexpr ControlTemplate kNonLinearUnitControls[] = {
    {-1, ControlKind::kStaticText, "单位名称:", 27, 10, 39, 12},
    {kUnitNameEdit, ControlKind::kEdit, "", 73, 9, 125, 12},
    {kFromMainMainUnitLabel, ControlKind::kStaticText, "", 7, 34, 63, 23},
    {-1, ControlKind::kStaticText, "", 81, 36, 11, 15},
    {kFromMainFormulaEdit, ControlKind::kEdit, "", 92, 34, 67, 12},
    {kFromMainUnitNameLabel, ControlKind::kStaticText, "", 161, 34, 63, 23},
    {kToMainUnitNameLabel, ControlKind::kStaticText, "", 7, 70, 63, 23},
    {-1, ControlKind::kStaticText, "", 81, 72, 11, 15},
    {kToMainFormulaEdit, ControlKind::kEdit, "", 92, 70, 67, 12},
    {kToMainMainUnitLabel, ControlKind::kStaticText, "", 162, 70, 63, 23},
    {kOkButton, ControlKind::kDefaultPushButton, "&O 确认", 33, 103, 50, 14},
    {kCancelButton, ControlKind::kPushButton, "&C 放弃", 140, 103, 50, 14},
};
inline constexpr DialogTemplate kNonLinearUnitTemplate = {
    kNonLinearUnitDialog,
    "添加单位",
    230,
    133,
    kNonLinearUnitControls,
    sizeof kNonLinearUnitControls / sizeof kNonLinearUnitControls[0]};

// Texts of the maintenance dialogs.
inline constexpr char kNothingSelectedMessage[] = "没 有 选 择 可 操 作 的 对 象 ！";
inline constexpr char kLastCategoryMessage[] = "最 后 一 个 类 不 能 被 删 除 ！";
inline constexpr char kNoMemoryMessage[] = "没 有 足 够 的 内 存 用 于 此 项 操 作 ！";
inline constexpr char kMainUnitMessage[] = "主 单 位 不 能 被 删 除 ！";
inline constexpr char kEnterNumberMessage[] = "Please enter a number.";
// A factor of 0 or below makes every conversion in the category divide by
// zero or change sign.
inline constexpr char kPositiveFactorMessage[] = "Please enter a number greater than 0.";
inline constexpr char kFillAllFieldsMessage[] = "请完成所有项目的填写后再按'确定'键";
inline constexpr char kNewCategoryName[] = "类名";
inline constexpr char kNewMainUnitName[] = "主单位";
inline constexpr char kNewUnitName[] = "单位1";
inline constexpr char kChangeUnitTitle[] = "修 改 单 位";
// The value text of the converter when it is made.
inline constexpr char kInitialConvertValue[] = "1.0";

}  // namespace tevo::res
