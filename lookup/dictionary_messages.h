// The message shown when a dictionary cannot be opened for lookup.
#pragma once

#include <string>

#include "platform/file_status.h"

namespace tevo {

// The dictionary's own message when the cause is damage or a missing file
// (or unknown); for any other cause (permission denied, locked by another
// running copy, disk full) that cause and the file instead, since
// restarting or reinstalling would not help.
std::string OpenFailureMessage(int dictionaryNumber, const FileStatus& cause = FileStatus());

}  // namespace tevo
