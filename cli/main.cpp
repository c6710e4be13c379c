// tevo-cli: the command-line face of Tevo. Parses the common options, picks
// the subcommand and runs it with messages going to standard error.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/terminal.h"
#include "platform/charset_check.h"
#include "platform/program_directory.h"

namespace tevo::cli {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (auto group : {DictionaryCommands, UserDictionaryCommands, PackageCommands, CalculatorCommands,
                     UnitCommands}) {
    std::vector<Command> commands = group();
    all.insert(all.end(), commands.begin(), commands.end());
  }
  return all;
}

void PrintOverview(FILE* out, const std::vector<Command>& commands) {
  std::fprintf(out,
               "usage: tevo-cli [--dir DIR] COMMAND [OPTIONS] [ARGUMENTS]\n\n"
               "The dictionaries, calculator and unit converter of Tevo on the command line.\n"
               "--dir DIR  directory of the dictionaries and the measures file\n"
               "           (default: the directory of the executable)\n\n"
               "commands:\n");
  for (const Command& command : commands) std::fprintf(out, "  %s\n", command.usage.c_str());
  std::fprintf(out, "\n'tevo-cli COMMAND --help' describes one command.\n");
}

void PrintCommandHelp(const Command& command) {
  std::printf("usage: tevo-cli [--dir DIR] %s\n\n%s\n", command.usage.c_str(), command.help.c_str());
}

// Finds the subcommand: the first argument that is not an option or the
// value of --dir.
int FindCommandIndex(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dir") == 0) {
      ++i;
    } else if (std::strncmp(argv[i], "--", 2) != 0) {
      return i;
    }
  }
  return -1;
}

int Run(int argc, char** argv) {
  std::vector<Command> commands = AllCommands();
  int index = FindCommandIndex(argc, argv);
  if (index < 0) {
    bool help = argc > 1 && std::strcmp(argv[argc - 1], "--help") == 0;
    PrintOverview(help ? stdout : stderr, commands);
    return help ? kExitOk : kExitUsage;
  }
  const Command* command = nullptr;
  for (const Command& candidate : commands)
    if (candidate.name == argv[index]) command = &candidate;
  if (!command) {
    std::fprintf(stderr, "tevo-cli: unknown command '%s'\n", argv[index]);
    PrintOverview(stderr, commands);
    return kExitUsage;
  }

  OptionSpec accepted = command->options;
  accepted.withValue.insert("dir");
  accepted.flags.insert("help");
  // The options before the command are parsed with the command's own.
  std::vector<char*> rest;
  for (int i = 1; i < argc; ++i)
    if (i != index) rest.push_back(argv[i]);
  Args args;
  if (!args.Parse(static_cast<int>(rest.size()), rest.data(), 0, accepted))
    return UsageError(*command, args.Error());
  if (args.Has("help")) {
    PrintCommandHelp(*command);
    return kExitOk;
  }
  Context context;
  context.directory = args.Value("dir", ProgramDirectory());
  if (!context.directory.empty() && context.directory.back() != '/') context.directory.push_back('/');

  TerminalMessageHost host;
  SetMessageHost(&host);
  int status = command->run(args, context);
  std::fflush(stdout);
  SetMessageHost(nullptr);
  return status;
}

}  // namespace

int UsageError(const Command& command, const std::string& message) {
  std::fprintf(stderr, "tevo-cli: %s\nusage: tevo-cli [--dir DIR] %s\n", message.c_str(), command.usage.c_str());
  return kExitUsage;
}

}  // namespace tevo::cli

int main(int argc, char** argv) { return tevo::cli::Run(argc, argv); }
