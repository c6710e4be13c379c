// tevo-cli: the command-line face of Tevo. Parses the common options, picks
// the subcommand and runs it with messages going to standard error.
#include <cerrno>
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

const char kVersion[] = "tevo-cli 1.0";

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (auto group :
       {DictionaryCommands, UserDictionaryCommands, PackageCommands, CalculatorCommands, UnitCommands}) {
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

bool IsHelpOption(const char* arg) { return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0; }

// Finds the subcommand: the first argument that is not an option or the
// value of --dir; none after "--".
int FindCommandIndex(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return -1;
    if (std::strcmp(argv[i], "--dir") == 0) {
      ++i;
    } else if (!IsOptionName(argv[i]) && !IsHelpOption(argv[i])) {
      return i;
    }
  }
  return -1;
}

const Command* FindCommand(const std::vector<Command>& commands, const std::string& name) {
  for (const Command& candidate : commands)
    if (candidate.name == name) return &candidate;
  return nullptr;
}

// Without a command: --version, --help or -h, else the overview as a
// usage error.
int RunWithoutCommand(int argc, char** argv, const std::vector<Command>& commands) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s\n", kVersion);
      return kExitOk;
    }
  }
  const bool help = argc > 1 && IsHelpOption(argv[argc - 1]);
  PrintOverview(help ? stdout : stderr, commands);
  return help ? kExitOk : kExitUsage;
}

// "help" alone prints the overview; "help COMMAND" that command's help.
int RunHelp(int argc, char** argv, int index, const std::vector<Command>& commands) {
  if (index + 1 >= argc) {
    PrintOverview(stdout, commands);
    return kExitOk;
  }
  const Command* command = FindCommand(commands, argv[index + 1]);
  if (!command) {
    std::fprintf(stderr, "tevo-cli: unknown command '%s'\n", argv[index + 1]);
    return kExitUsage;
  }
  PrintCommandHelp(*command);
  return kExitOk;
}

// Whatever the command printed must have reached standard output: a full
// disk or a closed pipe is a failure, not a silent success.
int CheckStandardOutput(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  std::fprintf(stderr, "tevo-cli: cannot write standard output: %s\n", std::strerror(errno));
  return status == kExitOk ? kExitFailed : status;
}

int Run(int argc, char** argv) {
  std::vector<Command> commands = AllCommands();
  int index = FindCommandIndex(argc, argv);
  if (index < 0) return RunWithoutCommand(argc, argv, commands);
  if (std::strcmp(argv[index], "help") == 0) return CheckStandardOutput(RunHelp(argc, argv, index, commands));
  const Command* command = FindCommand(commands, argv[index]);
  if (!command) {
    std::fprintf(stderr, "tevo-cli: unknown command '%s'\n", argv[index]);
    PrintOverview(stderr, commands);
    return kExitUsage;
  }

  OptionSpec accepted = command->options;
  accepted.withValue.insert("dir");
  accepted.flags.insert("help");
  // The options before the command are parsed with the command's own.
  // "-h" before any "--" is --help.
  static char helpOption[] = "--help";
  std::vector<char*> rest;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    optionsEnded = optionsEnded || std::strcmp(argv[i], "--") == 0;
    if (i != index) rest.push_back(!optionsEnded && std::strcmp(argv[i], "-h") == 0 ? helpOption : argv[i]);
  }
  Args args;
  if (!args.Parse(static_cast<int>(rest.size()), rest.data(), 0, accepted))
    return UsageError(*command, args.Error());
  if (args.Has("help")) {
    PrintCommandHelp(*command);
    return CheckStandardOutput(kExitOk);
  }
  TerminalMessageHost host;
  SetMessageHost(&host);
  Context context;
  int status = LocateProgramFiles(args, *command, context) ? command->run(args, context) : kExitFailed;
  status = CheckStandardOutput(status);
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
