// The message shown when a dictionary cannot be opened for lookup.
#pragma once

#include <string>

namespace tevo {

std::string OpenFailureMessage(int dictionaryNumber);

}  // namespace tevo
