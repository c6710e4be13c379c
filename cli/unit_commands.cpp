#include "cli/command.h"

namespace tevo::cli {

std::vector<Command> UnitCommands() { return {}; }

}  // namespace tevo::cli
