// One tevo-cli subcommand: its name, usage and help text, the options it
// takes, and the function that runs it. Each group of commands lives in its
// own file and lists its commands for main().
#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace tevo::cli {

enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

struct Context {
  std::string directory;         // holds the dictionaries and the measures file, ends with "/"
  std::string packageDirectory;  // holds the delivered packages, ends with "/"
};

struct Command {
  std::string name;
  std::string usage;  // the line after "usage: tevo-cli "
  std::string help;   // what it does, a few lines
  OptionSpec options;
  int (*run)(const Args& args, const Context& context);
};

std::vector<Command> DictionaryCommands();
std::vector<Command> UserDictionaryCommands();
std::vector<Command> PackageCommands();
std::vector<Command> CalculatorCommands();
std::vector<Command> UnitCommands();

// The first-run expansion: expands every delivered dictionary whose data
// file is missing, with a progress bar on a terminal. True when all are there.
bool ExpandDeliveredDictionaries(const Context& context);

// Prints "tevo-cli: MESSAGE" and the usage line on standard error; returns kExitUsage.
int UsageError(const Command& command, const std::string& message);

}  // namespace tevo::cli
