// install, pack and unpack: the first-run expansion without a window, and
// making and expanding packages file to file.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "cli/command.h"
#include "cli/terminal.h"
#include "dictstore/dictionary_installer.h"
#include "dictstore/dictionary_table.h"
#include "dictstore/lzw_file_codec.h"
#include "platform/gbk_text.h"
#include "platform/output_target.h"

namespace tevo::cli {
namespace {

// Declared first so that the Command tables can name these functions while each function names its
// table in UsageError.
int RunInstall(const Args& args, const Context& context);
int RunPack(const Args& args, const Context& context);
int RunUnpack(const Args& args, const Context& context);

// Takes no options of either kind, neither flags nor options with a value.
const Command kInstall = {"install",
                          "install",
                          "Expands every delivered dictionary whose data file is missing from its\n"
                          "package (diagr.zpk, digen.zpk) and builds its indexes.",
                          {{}, {}},
                          RunInstall};

const Command kPack = {
    "pack", "pack SOURCE PACKAGE", "Compresses the file SOURCE into the package PACKAGE.", {{}, {}}, RunPack};

const Command kUnpack = {"unpack",
                         "unpack PACKAGE OUTPUT",
                         "Expands the package PACKAGE into the file OUTPUT, byte for byte.",
                         {{}, {}},
                         RunUnpack};

// The installer's ticks need no window: a short pause between them keeps
// the progress current without busy waiting.
constexpr auto kTickPause = std::chrono::milliseconds(10);

int RunInstall(const Args& args, const Context& context) {
  if (!args.Positional().empty()) return UsageError(kInstall, "install takes no arguments");
  // Success is judged by the files on disk, as ExpandDeliveredDictionaries reports it.
  return ExpandDeliveredDictionaries(context) ? kExitOk : kExitFailed;
}

}  // namespace

// Drives the installer to completion; it is shared by install and by main's first start in the
// user's data folder.
bool ExpandDeliveredDictionaries(const Context& context) {
  CDictionaryInstaller installer(context.directory, context.packageDirectory);
  int shownDictionary = -1;
  ProgressBar progress("");
  while (!installer.IsDone()) {
    installer.Tick();
    // When the installer moves to another dictionary, the old bar is finished and a new one,
    // labelled with that dictionary's base name, takes its place. The unlabelled first bar covers
    // the ticks before any dictionary runs.
    if (installer.IsRunning() && installer.CurrentDictionary() != shownDictionary) {
      progress.Finish();
      shownDictionary = installer.CurrentDictionary();
      progress = ProgressBar(GbkToUtf8(Dictionary(shownDictionary).baseName));
    }
    progress.Update(installer.Progress());
    std::this_thread::sleep_for(kTickPause);
  }
  progress.Finish();
  // True only when no delivered dictionary's data file is missing afterwards, whatever the
  // installer did along the way.
  return !CDictionaryInstaller::AnyDeliveredDictionaryMissing(context.directory);
}

namespace {

// True when both names lead to one existing file, which the command would
// destroy while reading it.
bool SameFile(const std::string& first, const std::string& second) {
  // False when either name does not exist yet, so a new output file never counts as the input.
  struct stat a, b;
  return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

int Failed(const char* verb, const std::string& path, const FileStatus& cause) {
  std::fprintf(stderr, "tevo-cli: could not %s %s: %s\n", verb, path.c_str(), cause.Describe().c_str());
  return kExitFailed;
}

// Runs `code` (pack or unpack from `input` into a path) into `output`
// through an OutputTarget, so that a failure leaves `output` as it was.
template <class Code>
int WriteThrough(const char* verb, const std::string& input, const std::string& output, Code code) {
  // Checked before Prepare, because writing the output could otherwise destroy the input while it
  // is read.
  if (SameFile(input, output)) {
    std::fprintf(stderr, "tevo-cli: %s and %s are the same file\n", input.c_str(), output.c_str());
    return kExitFailed;
  }
  OutputTarget target;
  FileStatus status = target.Prepare(output);
  // Errors name the input as the subject, as in "could not pack SOURCE: cause".
  if (!status.ok()) return Failed(verb, input, status);
  CLzwFileCodec codec;
  if (code(codec, target.WritePath()) < 0) {
    status = codec.Failure();
    // A failure on the target's write path is reported under the output name the user gave.
    if (status.path == target.WritePath()) status.path = output;
    return Failed(verb, input, status);
  }
  // Only Commit puts the written file in place as output; a failure before it leaves output
  // untouched.
  status = target.Commit();
  return status.ok() ? kExitOk : Failed(verb, input, status);
}

int RunPack(const Args& args, const Context&) {
  if (args.Positional().size() != 2) return UsageError(kPack, "give SOURCE and PACKAGE");
  const std::string& source = args.Positional()[0];
  // The codec call returns a negative value on failure, which WriteThrough turns into the codec's
  // Failure().
  return WriteThrough("pack", source, args.Positional()[1], [&](CLzwFileCodec& codec, const std::string& path) {
    return codec.CompressFiles(source, path);
  });
}

int RunUnpack(const Args& args, const Context&) {
  if (args.Positional().size() != 2) return UsageError(kUnpack, "give PACKAGE and OUTPUT");
  const std::string& package = args.Positional()[0];
  return WriteThrough("unpack", package, args.Positional()[1], [&](CLzwFileCodec& codec, const std::string& path) {
    return codec.ExpandPathToFile(package, path);
  });
}

}  // namespace

// The overview lists these commands in this order.
std::vector<Command> PackageCommands() { return {kInstall, kPack, kUnpack}; }

}  // namespace tevo::cli
