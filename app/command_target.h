// A part of the program that answers menu commands: the lookup form, the
// document and the application object. The main frame offers each command
// to them in that order; the first that answers wins.
#pragma once

class wxUpdateUIEvent;

namespace tevo {

// Command numbers from 32768 up do not fit wxWidgets' menu item ids (below
// 0x7FFF): menus and accelerators carry the number without its top bit.
constexpr int MenuIdOfCommand(int command) { return command & 0x7FFF; }
constexpr int CommandOfMenuId(int menuId) { return menuId | 0x8000; }

class ICommandTarget {
 public:
  virtual ~ICommandTarget() = default;
  // True when the command was carried out here.
  virtual bool OnCommand(int id) = 0;
  // True when this part supplies the command's enabled state and check mark.
  virtual bool OnUpdateCommand(int id, wxUpdateUIEvent& event) = 0;
};

}  // namespace tevo
