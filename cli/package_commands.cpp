// install, pack and unpack: the first-run expansion without a window, and
// making and expanding packages file to file.
#include <chrono>
#include <cstdio>
#include <thread>

#include "cli/command.h"
#include "cli/terminal.h"
#include "dictstore/dictionary_installer.h"
#include "dictstore/dictionary_table.h"
#include "dictstore/lzw_file_codec.h"
#include "platform/gbk_text.h"

namespace tevo::cli {
namespace {

int RunInstall(const Args& args, const Context& context);
int RunPack(const Args& args, const Context& context);
int RunUnpack(const Args& args, const Context& context);

const Command kInstall = {
    "install",
    "install",
    "Expands every delivered dictionary whose data file is missing from its\n"
    "package (diagr.zpk, digen.zpk) and builds its indexes.",
    {{}, {}},
    RunInstall};

const Command kPack = {
    "pack", "pack SOURCE PACKAGE", "Compresses the file SOURCE into the package PACKAGE.", {{}, {}}, RunPack};

const Command kUnpack = {
    "unpack", "unpack PACKAGE OUTPUT", "Expands the package PACKAGE into the file OUTPUT, byte for byte.", {{}, {}},
    RunUnpack};

// The installer's ticks need no window: a short pause between them keeps
// the progress current without busy waiting.
constexpr auto kTickPause = std::chrono::milliseconds(10);

int RunInstall(const Args& args, const Context& context) {
  if (!args.Positional().empty()) return UsageError(kInstall, "install takes no arguments");
  return ExpandDeliveredDictionaries(context) ? kExitOk : kExitFailed;
}

}  // namespace

bool ExpandDeliveredDictionaries(const Context& context) {
  CDictionaryInstaller installer(context.directory, context.packageDirectory);
  int shownDictionary = -1;
  ProgressBar progress("");
  while (!installer.IsDone()) {
    installer.Tick();
    if (installer.IsRunning() && installer.CurrentDictionary() != shownDictionary) {
      progress.Finish();
      shownDictionary = installer.CurrentDictionary();
      progress = ProgressBar(GbkToUtf8(Dictionary(shownDictionary).baseName));
    }
    progress.Update(installer.Progress());
    std::this_thread::sleep_for(kTickPause);
  }
  progress.Finish();
  return !CDictionaryInstaller::AnyDeliveredDictionaryMissing(context.directory);
}

namespace {

int RunPack(const Args& args, const Context&) {
  if (args.Positional().size() != 2) return UsageError(kPack, "give SOURCE and PACKAGE");
  CLzwFileCodec codec;
  if (codec.CompressFiles(args.Positional()[0], args.Positional()[1]) >= 0) return kExitOk;
  std::fprintf(stderr, "tevo-cli: could not pack %s into %s\n", args.Positional()[0].c_str(),
               args.Positional()[1].c_str());
  return kExitFailed;
}

int RunUnpack(const Args& args, const Context&) {
  if (args.Positional().size() != 2) return UsageError(kUnpack, "give PACKAGE and OUTPUT");
  CLzwFileCodec codec;
  if (codec.ExpandPathToFile(args.Positional()[0], args.Positional()[1]) >= 0) return kExitOk;
  std::fprintf(stderr, "tevo-cli: could not unpack %s (missing, damaged, or the output could not be written)\n",
               args.Positional()[0].c_str());
  return kExitFailed;
}

}  // namespace

std::vector<Command> PackageCommands() { return {kInstall, kPack, kUnpack}; }

}  // namespace tevo::cli
