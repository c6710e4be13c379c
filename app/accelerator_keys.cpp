/*
 * Turns the resource accelerator table into wxWidgets entries. KeyCode maps each table key to a
 * letter or a wx key code, and AccelFlags maps the table's Ctrl, Shift and Alt bits to wx flags.
 * AcceleratorEntries keeps the rows of one command, or every row when given 0.
 */
#include "app/accelerator_keys.h"

#include "app/command_target.h"
#include "resources/menu_table.h"

namespace tevo {
namespace {

int KeyCode(res::AccelKey key) {
  switch (key) {
    case res::AccelKey::kLetterC: return 'C';
    case res::AccelKey::kLetterV: return 'V';
    case res::AccelKey::kLetterT: return 'T';
    case res::AccelKey::kLetterN: return 'N';
    case res::AccelKey::kLetterO: return 'O';
    case res::AccelKey::kLetterX: return 'X';
    case res::AccelKey::kLetterZ: return 'Z';
    case res::AccelKey::kInsert: return WXK_INSERT;
    case res::AccelKey::kDelete: return WXK_DELETE;
    case res::AccelKey::kBackspace: return WXK_BACK;
    case res::AccelKey::kF1: return WXK_F1;
    case res::AccelKey::kF6: return WXK_F6;
  }
  // Reached only for a key value outside the switch, and the entry then gets key code 0.
  return 0;
}

int AccelFlags(int modifiers) {
  int flags = wxACCEL_NORMAL;
  if (modifiers & res::kCtrl) flags |= wxACCEL_CTRL;
  if (modifiers & res::kShift) flags |= wxACCEL_SHIFT;
  if (modifiers & res::kAlt) flags |= wxACCEL_ALT;
  return flags;
}

}  // namespace

std::vector<wxAcceleratorEntry> AcceleratorEntries(int command) {
  std::vector<wxAcceleratorEntry> entries;
  for (const res::AcceleratorTemplate& accel : res::kAccelerators) {
    if (command != 0 && accel.command != command) continue;
    // The entry carries the menu id rather than the command, so command 0x8005 gets id 0x0005, the
    // id its menu item uses.
    entries.emplace_back(AccelFlags(accel.modifiers), KeyCode(accel.key), MenuIdOfCommand(accel.command));
  }
  return entries;
}

}  // namespace tevo
