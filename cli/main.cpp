// tevo-cli: the command-line face of Tevo. Parses the common options, picks
// the subcommand and runs it with messages going to standard error.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/terminal.h"
#include "dictstore/dictionary_installer.h"
#include "platform/charset_check.h"
#include "platform/file_locations.h"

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
               "--dir DIR  directory of the dictionaries and the measures file (default:\n"
               "           beside the executable when it is a writable portable copy,\n"
               "           else $XDG_DATA_HOME/tevo, i.e. ~/.local/share/tevo)\n\n"
               "commands:\n");
  for (const Command& command : commands) std::fprintf(out, "  %s\n", command.usage.c_str());
  std::fprintf(out, "\n'tevo-cli COMMAND --help' describes one command.\n");
}

void PrintCommandHelp(const Command& command) {
  std::printf("usage: tevo-cli [--dir DIR] %s\n\n%s\n", command.usage.c_str(), command.help.c_str());
}

// pack, unpack and calc work only on the files they are given; every other
// command reads or writes the program's own files.
bool UsesProgramFiles(const Command& command) {
  return command.name != "pack" && command.name != "unpack" && command.name != "calc";
}

// Where the program's files are: everything in --dir DIR, else by the
// rule of FileLocations. The first start in the user's data folder creates
// it and expands the delivered dictionaries there, so that any command
// finds them. False (with a message) when the folder cannot be created.
bool LocateProgramFiles(const Args& args, const Command& command, Context& context) {
  FileLocations files = args.Has("dir") ? FilesIn(args.Value("dir")) : LocateFiles();
  context.directory = files.dataDirectory;
  context.packageDirectory = files.PackageDirectory();
  if (!files.inUserDataFolder || !UsesProgramFiles(command)) return true;
  if (!PrepareDataDirectory(files)) {
    std::fprintf(stderr, "tevo-cli: cannot create the data folder %s\n", files.dataDirectory.c_str());
    return false;
  }
  if (command.name != "install" && CDictionaryInstaller::AnyDeliveredDictionaryMissing(context.directory))
    ExpandDeliveredDictionaries(context);
  return true;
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
  TerminalMessageHost host;
  SetMessageHost(&host);
  Context context;
  int status = LocateProgramFiles(args, *command, context) ? command->run(args, context) : kExitFailed;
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
