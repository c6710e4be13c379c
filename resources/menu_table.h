// The main menu and the accelerator table (resource 2). Captions are GBK;
// "&" marks the access key and "\t" separates the shown shortcut.
#pragma once

#include <cstddef>

#include "resources/resource_ids.h"

namespace tevo::res {

struct MenuItemTemplate {
  int id;  // 0: separator
  const char* caption;
  bool checkable;
};

struct MenuTemplate {
  const char* title;
  const MenuItemTemplate* items;
  std::size_t count;
};

inline constexpr MenuItemTemplate kFileMenu[] = {
    {kCmdGeneralDictionary, "&A 普通农业学", true},
    {kCmdCommonDictionary, "&G 常用词汇", true},
    {kCmdUserDictionary, "&U 用户自定义", true},
    {0, "", false},
    {kCmdExit, "&X退出", false},
};
inline constexpr MenuItemTemplate kEditMenu[] = {
    {kCmdCopy, "&C复制\tCtrl+C", false},
    {kCmdPaste, "&P粘贴\tCtrl+V", false},
    {0, "", false},
    {kCmdClearHistory, "&R 清空历史记录", false},
};
inline constexpr MenuItemTemplate kToolsMenu[] = {
    {kCmdConverter, "&T 单位转化\tCtrl+T", true},
    {kCmdMaintainUserDictionary, "&M 维护自定义词典", false},
};
inline constexpr MenuItemTemplate kOptionsMenu[] = {
    {kCmdOutputFont, "&F 输出字体", false},
    {kCmdBackgroundColor, "&C 背景颜色", false},
    {0, "", false},
    {kCmdAutoShowResult, "&A 自动显示查询结果", true},
};
inline constexpr MenuItemTemplate kHelpMenu[] = {
    {kCmdHelpIndex, "&U 使用方法", false},
    {kCmdAbout, "&A 关于Mirusa...", false},
};

#define TEVO_MENU(title, items) \
  { (title), (items), sizeof(items) / sizeof((items)[0]) }
inline constexpr MenuTemplate kMainMenu[] = {
    TEVO_MENU("&F文件", kFileMenu),    TEVO_MENU("&E编辑", kEditMenu), TEVO_MENU("&T 工具", kToolsMenu),
    TEVO_MENU("&O选项", kOptionsMenu), TEVO_MENU("&H帮助", kHelpMenu),
};
#undef TEVO_MENU

// Keys of the accelerator table, independent of any window toolkit.
enum class AccelKey {
  kLetterC,
  kLetterV,
  kLetterT,
  kLetterN,
  kLetterO,
  kLetterX,
  kLetterZ,
  kInsert,
  kDelete,
  kBackspace,
  kF1,
  kF6
};
enum AccelModifier { kNone = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

struct AcceleratorTemplate {
  int modifiers;
  AccelKey key;
  int command;
};

// The framework's save command (57603) has no key: the window holds no
// document, so saving could only write an empty file over the one chosen.
inline constexpr AcceleratorTemplate kAccelerators[] = {
    {kCtrl, AccelKey::kLetterC, kCmdCopy},        {kCtrl, AccelKey::kInsert, kCmdCopy},
    {kCtrl, AccelKey::kLetterV, kCmdPaste},       {kShift, AccelKey::kInsert, kCmdPaste},
    {kCtrl, AccelKey::kLetterT, kCmdConverter},   {kNone, AccelKey::kF1, kCmdHelp},
    {kCtrl, AccelKey::kLetterN, kCmdNewDocument}, {kCtrl, AccelKey::kLetterO, kCmdOpenDocument},
    {kCtrl, AccelKey::kLetterX, kCmdCut},         {kShift, AccelKey::kDelete, kCmdCut},
    {kCtrl, AccelKey::kLetterZ, kCmdUndo},        {kAlt, AccelKey::kBackspace, kCmdUndo},
    {kShift, AccelKey::kF1, kCmdContextHelp},     {kNone, AccelKey::kF6, kCmdNextPane},
    {kShift, AccelKey::kF6, kCmdPreviousPane},
};

}  // namespace tevo::res
