#include "cli/command.h"

namespace tevo::cli {

std::vector<Command> CalculatorCommands() { return {}; }

}  // namespace tevo::cli
