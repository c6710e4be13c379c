// The accelerator table of resource 2 in wxWidgets' terms: the main window
// carries all of it, and a window of its own (the unit converter) carries
// the entries of the commands it answers itself, so that their keys work
// while it has the focus.
#pragma once

#include <wx/accel.h>

#include <vector>

namespace tevo {

// The entries of the table whose command is `command`, or all of them when
// `command` is 0. Each carries the command's menu id.
std::vector<wxAcceleratorEntry> AcceleratorEntries(int command = 0);

}  // namespace tevo
