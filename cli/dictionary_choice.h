// The --dict option: 0, 1, 2 or a base name (diagr, digen, diuse).
#pragma once

#include <string>

#include "cli/cli_args.h"

namespace tevo::cli {

// The dictionary number, or -1 when the option names no dictionary.
int ParseDictionaryOption(const Args& args);

}  // namespace tevo::cli
