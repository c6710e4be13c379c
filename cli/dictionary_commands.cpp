// lookup, translate and index: the lookup form's search, its translation
// lookup and the rebuilding of a dictionary's indexes.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "cli/command.h"
#include "cli/dictionary_choice.h"
#include "cli/terminal.h"
#include "dictstore/dict_db.h"
#include "dictstore/dictionary_installer.h"
#include "dictstore/dictionary_table.h"
#include "lookup/dictionary_messages.h"
#include "lookup/dictionary_recovery.h"
#include "lookup/headword_collector.h"
#include "lookup/search_run.h"
#include "lookup/suggestions.h"
#include "lookup/translation.h"
#include "platform/gbk_text.h"
#include "platform/program_directory.h"

namespace tevo::cli {
namespace {

// The first batch for the query, or with `all` every batch.
void Search(CDictDB& db, const std::string& query, MatchMode mode, bool all, HeadwordCollector& list) {
  // The collector is passed in both roles of the batch calls. Each further batch runs only while
  // the previous one left moreOffered set. Clearing it first means a batch that offers nothing
  // more ends the loop, and without `all` only the first batch is kept.
  RunFirstBatch(db, query, mode, list, list);
  while (all && list.moreOffered) {
    list.moreOffered = false;
    RunMoreBatch(db, list, list);
  }
}

// tevo-cli's part in mending damage: a line on standard error for each
// step, and the first-run expansion ticked without a window.
class TerminalRecoveryFront : public IRecoveryFront {
 public:
  // The second argument is not used: the message names the dictionary and its package by base name
  // alone, e.g. diagr and diagr.zpk.
  void DataFileDamaged(int number, const std::string&) override {
    const char* base = Dictionary(number).baseName;
    std::fprintf(stderr, "tevo-cli: the dictionary %s is damaged; expanding it again from %s.zpk\n", base, base);
  }
  void ExpandDictionaries(const std::string& directory, const std::string& packageDirectory) override {
    CDictionaryInstaller installer(directory, packageDirectory);
    // Ticks the installer every 10 ms until it is done; unlike the install command, it draws no
    // progress bar.
    while (!installer.IsDone()) {
      installer.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  void IndexesDamaged(int number) override {
    std::fprintf(stderr, "tevo-cli: the index files of %s are damaged; rebuilding them\n",
                 Dictionary(number).baseName);
  }
  // The dictionary number is ignored. This line follows the IndexesDamaged line, so "them" refers
  // to the indexes named there.
  void IndexesNotRebuilt(int, const FileStatus& cause) override {
    std::fprintf(stderr, "tevo-cli: could not rebuild them: %s\n", cause.Describe().c_str());
  }
};

// Opens dictionary `number` for lookup as the lookup form does (a damaged
// delivered dictionary is expanded again from its package, the damaged
// file kept as ".damaged"), or reports why it cannot. The caller has set
// kLookupReadOptions.
bool OpenForLookup(CDictDB& db, int number, const Context& context) {
  db.SetDirectory(context.directory);
  TerminalRecoveryFront front;
  // True when the dictionary opened, either directly or after the front's mending; otherwise
  // db.Failure() holds the cause.
  if (OpenMendingDamage(db, number, context.packageDirectory, front)) return true;
  const FileStatus& cause = db.Failure();
  // A missing data file of a delivered dictionary means it was never installed, so the user is
  // told to run install instead of seeing a damage message. The user dictionary is excluded and
  // falls through to the general message.
  if (number != kUserDictionary && cause.error == ENOENT &&
      cause.path == db.DataFilePath(Dictionary(number).baseName)) {
    std::fprintf(stderr, "tevo-cli: the dictionary %s is not installed yet: run 'tevo-cli install'\n",
                 Dictionary(number).baseName);
    return false;
  }
  // Any other cause goes out as the shared open-failure message for this dictionary.
  ShowMessage(OpenFailureMessage(number, cause));
  return false;
}

// The suggestions for a query that found nothing, from the word lists
// delivered beside the executable.
std::vector<std::string> SuggestionsFor(CDictDB& db, const std::string& query) {
  // The word lists are loaded from the executable's directory on every call, not from
  // context.directory.
  CWordLists lists;
  lists.Load(ProgramDirectory());
  return Suggest(db, query, lists);
}

// Declared first so that each Command below can name its run function while each run function
// names its Command in UsageError.
int RunLookup(const Args& args, const Context& context);
int RunSuggest(const Args& args, const Context& context);
int RunTranslate(const Args& args, const Context& context);
int RunIndex(const Args& args, const Context& context);

// The option spec lists the flags first, then the options that take a value; main adds dir and
// help to these.
const Command kLookup = {"lookup",
                         "lookup [--dict N] [--suffix | --fuzzy] [--all] [--no-suggest] QUERY",
                         "Lists the headwords that begin with QUERY (with --suffix: end with it; with\n"
                         "--fuzzy: contain it), one per line, in list order: the first batch of at\n"
                         "most 50, or with --all every batch. \"*\" lists the whole dictionary.\n"
                         "When a search for the beginning finds nothing, standard output stays empty\n"
                         "and standard error says so and lists what QUERY may have meant (as\n"
                         "'suggest' does); the exit status is still 0.\n"
                         "--dict N       0, 1, 2 or diagr, digen, diuse (default 0)\n"
                         "--no-suggest   say nothing when nothing is found",
                         {{"suffix", "fuzzy", "all", "no-suggest"}, {"dict"}},
                         RunLookup};

const Command kSuggest = {"suggest",
                          "suggest [--dict N] WORD",
                          "Prints the headwords that WORD may have meant, one per line, best first, at\n"
                          "most 10: for English its base forms and other spellings (fertilizers,\n"
                          "irrigated, fertiliser), else headwords spelt nearly alike; for Chinese the\n"
                          "headwords that begin with the longest part of WORD that begins any, then\n"
                          "those that end with WORD. Prints nothing when nothing is near enough.\n"
                          "--dict N  0, 1, 2 or diagr, digen, diuse (default 0)",
                          {{}, {"dict"}},
                          RunSuggest};

const Command kTranslate = {"translate",
                            "translate [--dict N] HEADWORD",
                            "Prints every translation of HEADWORD, one per line, in index order. A\n"
                            "Chinese headword is looked up on the Chinese side, any other on the English.",
                            {{}, {"dict"}},
                            RunTranslate};

const Command kIndex = {
    "index", "index [--dict N]", "Rebuilds the four index files of a dictionary.", {{}, {"dict"}}, RunIndex};

int RunLookup(const Args& args, const Context& context) {
  int number = ParseDictionaryOption(args);
  if (number < 0) return UsageError(kLookup, "unknown dictionary " + args.Value("dict"));
  if (args.Positional().size() != 1) return UsageError(kLookup, "give one QUERY");
  if (args.Has("suffix") && args.Has("fuzzy"))
    return UsageError(kLookup, "--suffix and --fuzzy exclude each other");
  CDictDB db;
  // kLookupReadOptions stay applied to db until this guard leaves scope. That covers the open, the
  // search and any repeated search, as OpenForLookup requires.
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!OpenForLookup(db, number, context)) return kExitFailed;
  const MatchMode mode = args.Has("fuzzy")    ? MatchMode::kFuzzy
                         : args.Has("suffix") ? MatchMode::kSuffix
                                              : MatchMode::kPrefix;

  HeadwordCollector list;
  // The UTF-8 argument is converted to GBK, the encoding the dictionary files keep, before
  // searching.
  Search(db, Utf8ToGbk(args.Positional()[0]), mode, args.Has("all"), list);
  // What was found through a damaged index may be incomplete: the
  // indexes are rebuilt and the search made again.
  TerminalRecoveryFront front;
  // This check comes after the search because the search is what can come upon a damaged index; a
  // rebuild that fails makes the whole command fail.
  switch (RebuildIndexesFoundDamaged(db, number, front)) {
    case IndexRepair::kSound: break;
    case IndexRepair::kNotRebuilt: return kExitFailed;
    case IndexRepair::kRebuilt:
      // A fresh collector drops both the results and the moreOffered flag of the search made
      // through the damaged index.
      list = HeadwordCollector();
      Search(db, Utf8ToGbk(args.Positional()[0]), mode, args.Has("all"), list);
      break;
  }
  for (const std::string& headword : list.items) PrintLine(headword);
  const std::string query = Utf8ToGbk(args.Positional()[0]);
  // Suggestions follow only a prefix search whose read options do not have listAll set.
  const bool prefixSearch = mode == MatchMode::kPrefix && !db.GetReadOptions().listAll;
  // A query that normalizes to an empty key gets no message; --no-suggest also silences it.
  if (list.items.empty() && prefixSearch && !args.Has("no-suggest") && !db.NormalizeKey(query).empty()) {
    std::vector<std::string> suggestions = SuggestionsFor(db, query);
    // Flushes standard output first, so anything already printed there stays ahead of the message
    // when both streams share a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "tevo-cli: \"%s\" was not found%s\n", GbkToUtf8(query).c_str(),
                 suggestions.empty() ? "" : "; did you mean:");
    // Suggestions come back in GBK and are converted for the terminal.
    for (const std::string& suggestion : suggestions) std::fprintf(stderr, "  %s\n", GbkToUtf8(suggestion).c_str());
  }
  // A miss still exits with kExitOk.
  return kExitOk;
}

int RunSuggest(const Args& args, const Context& context) {
  int number = ParseDictionaryOption(args);
  if (number < 0) return UsageError(kSuggest, "unknown dictionary " + args.Value("dict"));
  if (args.Positional().size() != 1) return UsageError(kSuggest, "give one WORD");
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!OpenForLookup(db, number, context)) return kExitFailed;
  for (const std::string& suggestion : SuggestionsFor(db, Utf8ToGbk(args.Positional()[0]))) PrintLine(suggestion);
  return kExitOk;
}

int RunTranslate(const Args& args, const Context& context) {
  int number = ParseDictionaryOption(args);
  if (number < 0) return UsageError(kTranslate, "unknown dictionary " + args.Value("dict"));
  if (args.Positional().size() != 1) return UsageError(kTranslate, "give one HEADWORD");
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!OpenForLookup(db, number, context)) return kExitFailed;
  std::string headword = Utf8ToGbk(args.Positional()[0]);
  // The language is chosen from the headword's own text, so a Chinese headword is checked on the
  // Chinese side. Only a whole headword passes, not a word that merely begins one.
  if (!IsHeadword(db, headword, CDictDB::QueryLanguage(headword))) {
    std::fprintf(stderr, "tevo-cli: '%s' is not a headword of %s\n", args.Positional()[0].c_str(),
                 Dictionary(number).baseName);
    return kExitFailed;
  }
  // Translations are asked for in the same language as the check above.
  for (const std::string& translation : Translations(db, headword, CDictDB::QueryLanguage(headword)))
    PrintLine(translation);
  return kExitOk;
}

int RunIndex(const Args& args, const Context& context) {
  int number = ParseDictionaryOption(args);
  if (number < 0) return UsageError(kIndex, "unknown dictionary " + args.Value("dict"));
  if (!args.Positional().empty()) return UsageError(kIndex, "index takes no arguments");
  // The table is opened directly, not through OpenForLookup: no lookup read options apply and no
  // damage is mended, so an open failure is only reported.
  CDictDB db;
  db.SetDirectory(context.directory);
  // The scramble mode is set before OpenTable so that the table opens with this dictionary's own
  // mode.
  db.SetScrambleMode(Dictionary(number).scrambleMode);
  if (!db.OpenTable(Dictionary(number).baseName)) {
    ShowMessage(OpenFailureMessage(number, db.Failure()));
    return kExitFailed;
  }
  ProgressBar progress("indexing");
  // BuildIndexes reports no progress, so the bar jumps from 0 to 100 around it.
  progress.Update(0);
  bool ok = db.BuildIndexes();
  progress.Update(100);
  progress.Finish();
  if (!ok)
    std::fprintf(stderr, "tevo-cli: the index files of %s could not be written: %s\n", Dictionary(number).baseName,
                 db.Failure().Describe().c_str());
  // The exit status is kExitFailed whenever the indexes could not be written.
  return ok ? kExitOk : kExitFailed;
}

}  // namespace

// Main appends this group first, so its overview lists these commands first and in this order.
std::vector<Command> DictionaryCommands() { return {kLookup, kSuggest, kTranslate, kIndex}; }

}  // namespace tevo::cli
