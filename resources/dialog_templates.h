// The dialog templates of the program: every control with its number, kind,
// caption and position in dialog units. Captions are GBK (narrow literals).
// The windows convert the positions to pixels with their own font.
#pragma once

#include <cstddef>

#include "resources/resource_ids.h"

namespace tevo::res {

enum class ControlKind {
  kPushButton,
  kDefaultPushButton,
  kAutoCheckBox,
  kStaticText,
  kReadOnlyEdit,          // multi-line, read-only, border, vertical scroll bar
  kReadOnlyEditNoBorder,  // multi-line, read-only, no border
  kComboDropDown,         // edit field with a drop-down list
  kComboDropList,         // drop-down list only
  kListBox,
  kProgressBar,
  kPicture,
  kGroupBox,
  kEdit,  // single line
};

struct ControlTemplate {
  int id;  // -1 for a static text nobody addresses
  ControlKind kind;
  const char* caption;
  int x, y, cx, cy;
};

struct DialogTemplate {
  int id;
  const char* caption;
  int cx, cy;
  const ControlTemplate* controls;
  std::size_t count;
};

inline constexpr ControlTemplate kFormControls[] = {
    {kQueryBox, ControlKind::kComboDropDown, "", 6, 8, 73, 82},
    {kFindButton, ControlKind::kDefaultPushButton, "查找", 89, 7, 26, 13},
    {kSuffixCheck, ControlKind::kAutoCheckBox, " &E词尾查询", 8, 26, 54, 10},
    {kFuzzyCheck, ControlKind::kAutoCheckBox, "&I 模糊查询", 68, 26, 45, 10},
    {kHeadwordList, ControlKind::kListBox, "", 6, 39, 109, 59},
    {kStatusLine, ControlKind::kStaticText, "", 7, 103, 108, 12},
    {kMoreButton, ControlKind::kPushButton, "&M  更多的词条...", 6, 118, 109, 14},
    {-1, ControlKind::kStaticText, "查询结果：", 130, 27, 103, 9},
    {kHeadwordField, ControlKind::kReadOnlyEditNoBorder, "", 128, 6, 103, 17},
    {kResultPane, ControlKind::kReadOnlyEdit, "", 128, 39, 103, 59},
    {-1, ControlKind::kStaticText, "当前字典：", 130, 105, 103, 10},
    {kDictionarySelector, ControlKind::kComboDropList, "", 128, 119, 103, 56},
};
inline constexpr DialogTemplate kFormTemplate = {
    kFormDialog, "", 233, 139, kFormControls, sizeof kFormControls / sizeof kFormControls[0]};

inline constexpr ControlTemplate kAboutControls[] = {
    {kOkButton, ControlKind::kDefaultPushButton, "OK", 146, 56, 69, 15},
    {kAboutText, ControlKind::kReadOnlyEdit, "", 5, 76, 210, 65},
    {kPictureSeedling, ControlKind::kPicture, "", 146, 4, 69, 45},
    {kPictureField, ControlKind::kPicture, "", 5, 5, 135, 65},
};
inline constexpr DialogTemplate kAboutTemplate = {
    kAboutDialog, "关于Mirusa", 220, 146, kAboutControls, sizeof kAboutControls / sizeof kAboutControls[0]};

inline constexpr ControlTemplate kInitControls[] = {
    {-1, ControlKind::kStaticText, "正在为第一次运行词典做准备工作...", 7, 7, 236, 10},
    {kInitMessage, ControlKind::kReadOnlyEdit, "", 7, 20, 236, 44},
    {kInitProgress, ControlKind::kProgressBar, "", 7, 70, 236, 10},
    {kInitAbort, ControlKind::kPushButton, "中断", 193, 86, 50, 14},
};
inline constexpr DialogTemplate kInitTemplate = {
    kInitDialog, "词典初始化...", 250, 106, kInitControls, sizeof kInitControls / sizeof kInitControls[0]};

inline constexpr ControlTemplate kUserDictionaryControls[] = {
    {-1, ControlKind::kGroupBox, " 添 加 词 条 ", 5, 4, 222, 62},
    {-1, ControlKind::kStaticText, "英文词意：", 12, 20, 42, 10},
    {kEnglishEdit, ControlKind::kEdit, "", 56, 17, 110, 13},
    {kOkButton, ControlKind::kDefaultPushButton, "<< &A加入 >>", 172, 28, 50, 14},
    {-1, ControlKind::kStaticText, "中文词意：", 12, 45, 42, 10},
    {kChineseEdit, ControlKind::kEdit, "", 56, 42, 110, 13},
    {kImportAppend, ControlKind::kPushButton, "&P 引入(追加)...", 5, 74, 72, 15},
    {kImportReplace, ControlKind::kPushButton, "&W 引入(替换)...", 80, 74, 72, 15},
    {kExport, ControlKind::kPushButton, "&E 引出...", 155, 74, 72, 15},
    {kCancelButton, ControlKind::kPushButton, "&X 关闭", 155, 94, 72, 15},
};
inline constexpr DialogTemplate kUserDictionaryTemplate = {
    kUserDictionaryDialog,
    "为自定义词典添加词条",
    232,
    114,
    kUserDictionaryControls,
    sizeof kUserDictionaryControls / sizeof kUserDictionaryControls[0]};

// The main window's client area, in dialog units of the about box's font.
constexpr int kMainClientWidth = 243;
constexpr int kMainClientHeight = 143;

}  // namespace tevo::res
