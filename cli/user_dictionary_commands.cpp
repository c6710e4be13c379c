// add, import and export: the user dictionary editor's three actions; and
// repair, which salvages a user dictionary that cannot be read.
#include <cstdio>

#include "cli/command.h"
#include "cli/terminal.h"
#include "dictstore/dict_db.h"
#include "platform/gbk_text.h"
#include "userdict/user_dictionary.h"
#include "userdict/user_dictionary_repair.h"

namespace tevo::cli {
namespace {

// Declared ahead so that the Command tables below can name their runners before the runners are
// defined.
int RunAdd(const Args& args, const Context& context);
int RunImport(const Args& args, const Context& context);
int RunExport(const Args& args, const Context& context);
int RunRepair(const Args& args, const Context& context);

// The empty option pair gives add no options. Only import lists one.
const Command kAdd = {"add",
                      "add ENGLISH CHINESE",
                      "Adds one entry to the user dictionary, as the editor's add button does,\n"
                      "then rebuilds its indexes. Each side is at most 100 bytes in GBK (100\n"
                      "letters or 50 Chinese characters); text GBK cannot hold is refused.",
                      {{}, {}},
                      RunAdd};

// "replace" is the option RunImport reads through args.Has to choose kReplace over the default
// kAppend.
const Command kImport = {"import",
                         "import [--replace] FILE",
                         "Imports a text file of \"english;chinese\" lines (GBK) into the user\n"
                         "dictionary, appending or, with --replace, replacing its entries, with the\n"
                         "editor's checks; then rebuilds its indexes.",
                         {{"replace"}, {}},
                         RunImport};

const Command kExport = {"export",
                         "export FILE",
                         "Writes every entry of the user dictionary to FILE as \"english;chinese\" lines.",
                         {{}, {}},
                         RunExport};

// Repair takes no options, and RunRepair refuses any positional argument.
const Command kRepair = {"repair",
                         "repair",
                         "Salvages a user dictionary that cannot be read: copies every entry that\n"
                         "can still be read into a fresh dictionary, keeps the damaged file beside\n"
                         "it as diuse.dct.damaged-DATE-TIME, and rebuilds the indexes. A sound or\n"
                         "missing user dictionary is left as it is.",
                         {{}, {}},
                         RunRepair};

// Opens the user dictionary for editing in the context's directory. The
// caller has set kLookupReadOptions, as the lookup form's object has them.
bool OpenForEditing(CDictDB& db, const Context& context) {
  // The directory must be set before the open, because the editing open works on the dictionary in
  // that directory.
  db.SetDirectory(context.directory);
  return OpenUserDictionaryForEditing(db);
}

int RunAdd(const Args& args, const Context& context) {
  // Exactly two positional arguments are required; anything else ends with UsageError's status
  // before any conversion or file access.
  if (args.Positional().size() != 2) return UsageError(kAdd, "give ENGLISH and CHINESE");
  // Both sides exactly as typed: a character without a GBK form is refused
  // rather than stored as '?'.
  std::string english, chinese;
  // Both sides are converted before the dictionary is opened, so refused text never touches the
  // file. If the English side fails, the Chinese side is not converted at all.
  CStrictUtf8ToGbk converter;
  if (!converter.Convert(args.Positional()[0], english) || !converter.Convert(args.Positional()[1], chinese)) {
    ShowNotGbkMessage();
    return kExitFailed;
  }
  CDictDB db;
  // Declared after db, so it is destroyed first and db's options are restored while db still
  // exists.
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!OpenForEditing(db, context)) return kExitFailed;
  bool changed = false;
  // changed goes to FinishEditing, which runs whenever the open succeeded, even after a failed
  // add.
  AddResult result = AddUserEntry(db, english, chinese, changed);
  bool indexed = FinishEditing(db, changed);
  // Only a failed write gets this message here. Other results that are not kAdded just return
  // failure.
  if (result == AddResult::kWriteFailed) std::fprintf(stderr, "tevo-cli: the entry could not be written\n");
  // Success needs both the entry added and the indexes finished.
  return result == AddResult::kAdded && indexed ? kExitOk : kExitFailed;
}

int RunImport(const Args& args, const Context& context) {
  if (args.Positional().size() != 1) return UsageError(kImport, "give one FILE");
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!OpenForEditing(db, context)) return kExitFailed;
  bool changed = false;
  std::string summary;
  ImportMode mode = args.Has("replace") ? ImportMode::kReplace : ImportMode::kAppend;
  bool imported = ImportUserEntries(db, args.Positional()[0], mode, changed, summary);
  // The bar jumps from 0 to 100 around the index rebuild, with no steps between. It moves only
  // when the import changed something, but Finish runs either way.
  ProgressBar progress("indexing");
  if (changed) progress.Update(0);
  bool indexed = FinishEditing(db, changed);
  if (changed) progress.Update(100);
  progress.Finish();
  // The summary is printed only when the import itself succeeded, even if indexing then failed.
  if (imported) PrintLine(OneLine(summary));
  return imported && indexed ? kExitOk : kExitFailed;
}

int RunExport(const Args& args, const Context& context) {
  if (args.Positional().size() != 1) return UsageError(kExport, "give one FILE");
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!OpenForEditing(db, context)) return kExitFailed;
  bool exported = ExportUserEntries(db, args.Positional()[0]);
  // Export changes nothing, so FinishEditing gets false. Its result is ignored, and only the write
  // decides the status.
  FinishEditing(db, false);
  if (!exported) std::fprintf(stderr, "tevo-cli: %s could not be written\n", args.Positional()[0].c_str());
  return exported ? kExitOk : kExitFailed;
}

int RunRepair(const Args& args, const Context& context) {
  if (!args.Positional().empty()) return UsageError(kRepair, "repair takes no ARGUMENTS");
  RepairReport report;
  // A repair prints its summary and succeeds. A sound or missing dictionary succeeds silently. A
  // failure leaves the switch and returns kExitFailed.
  switch (RepairUserDictionary(context.directory, report)) {
    case RepairResult::kRepaired: PrintLine(OneLine(RepairSummary(report))); return kExitOk;
    case RepairResult::kNothingToRepair: return kExitOk;
    case RepairResult::kFailed: break;
  }
  return kExitFailed;
}

}  // namespace

// The four commands are returned in the order add, import, export, repair.
std::vector<Command> UserDictionaryCommands() { return {kAdd, kImport, kExport, kRepair}; }

}  // namespace tevo::cli
