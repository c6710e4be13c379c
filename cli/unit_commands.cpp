// units and convert: the unit converter's category list, read from the
// measures file (or the built-in categories, or a unit table), listed,
// saved, merged into the user's file and used for conversion exactly as
// the converter window shows it.
#include <cstdio>
#include <memory>

#include "cli/command.h"
#include "cli/terminal.h"
#include "cli/unit_sources.h"
#include "platform/file_locations.h"
#include "platform/gbk_text.h"
#include "units/measures_file.h"

namespace tevo::cli {
namespace {

// Declared ahead so the Command tables below can point at them.
int RunUnits(const Args& args, const Context& context);
int RunConvert(const Args& args, const Context& context);

// The help text fixes the listing format; PrintCategory must print exactly the layout described
// here.
const Command kUnits = {"units",
                        "units [--met FILE | --from-table TABLE] [--save FILE] | units --merge FILE [--met FILE]",
                        "Lists the unit categories of the measures file (default: tevo.met in the\n"
                        "--dir directory), or the built-in categories when it is missing. One line\n"
                        "per category: NUMBER, NAME and \"linear\" or \"non-linear\"; below it one\n"
                        "line per unit: a tab, NUMBER, NAME and the factor (units per main unit)\n"
                        "or the formula into the main unit and the formula out of it, tab-separated.\n"
                        "--met FILE          the measures file to read\n"
                        "--from-table TABLE  read the categories from a unit table (UTF-8 text, one\n"
                        "                    unit per line, as data/units.tsv) instead\n"
                        "--save FILE         write the list as a measures file instead of listing it\n"
                        "--merge FILE        add to the measures file (--met, or tevo.met in the --dir\n"
                        "                    directory) every category of the measures file FILE that\n"
                        "                    it lacks, by name, and print their names; categories it\n"
                        "                    has are never changed, and nothing added writes nothing",
                        {{}, {"met", "save", "from-table", "merge"}},
                        RunUnits};

const Command kConvert = {"convert",
                          "convert [--met FILE] CATEGORY UNIT VALUE",
                          "Converts VALUE (a number or a formula) given in UNIT of CATEGORY into every\n"
                          "unit of the category and prints one result line per unit, as the converter\n"
                          "window lists them. CATEGORY and UNIT are names or 0-based numbers.\n"
                          "--met FILE  the measures file to read (default: tevo.met in the --dir directory)",
                          {{}, {"met"}},
                          RunConvert};

// The measures file of --met, else tevo.met in the --dir directory.
std::string MeasuresPath(const Args& args, const Context& context) {
  // The directory and the file name are joined with no separator inserted between them.
  return args.Value("met", context.directory + kMeasuresFileName);
}

// The list from the default measures file, or the built-in categories
// when it is missing (its damage is reported on stderr). A file named
// with --met must be read whole: null (the cause printed) when it is not.
std::unique_ptr<CMetroArrayEnhance> LoadList(const Args& args, const Context& context) {
  std::unique_ptr<CMetroArrayEnhance> list;
  // Without --met the default file is read by LoadMeasuresFile, which reports damage itself and
  // supplies the built-in categories; its result is not checked here.
  if (!args.Has("met")) {
    LoadMeasuresFile(context.directory + kMeasuresFileName, list);
    return list;
  }
  // A file named with --met has no fallback: any failure prints its described cause and yields
  // null, which callers turn into exit status 1.
  const FileStatus read = ReadMeasuresFile(args.Value("met"), list);
  if (read.ok()) return list;
  std::fprintf(stderr, "tevo-cli: cannot read the measures file %s\n", read.Describe().c_str());
  return nullptr;
}

// The index of the entry whose name is `wanted`, else `wanted` read as a
// 0-based number below count; -1 when neither.
template <class NameAt>
int FindByNameOrNumber(const std::string& wanted, int count, NameAt nameAt) {
  // Names are tried before numbers, so a category literally named "2" wins over index 2.
  for (int i = 0; i < count; ++i) {
    if (nameAt(i) == wanted) return i;
  }
  // Only plain digits count as a number; the six-digit cap keeps std::stoi within int range, and
  // "3" with count 3 still gives -1.
  if (wanted.empty() || wanted.find_first_not_of("0123456789") != std::string::npos) return -1;
  if (wanted.size() > 6) return -1;
  const int number = std::stoi(wanted);
  return number < count ? number : -1;
}

void PrintCategory(int number, const CMetroClassEnhance& category) {
  const bool nonLinear = category.IsNonLinear();
  // The category line is NUMBER, NAME and the kind; each unit line below it starts with a tab.
  PrintLine(std::to_string(number) + "\t" + category.GetName() + (nonLinear ? "\tnon-linear" : "\tlinear"));
  for (int unit = 0; unit < category.GetUnitCount(); ++unit) {
    std::string line = "\t" + std::to_string(unit) + "\t" + category.GetUnitName(unit) + "\t";
    std::string toMain, fromMain;
    // Units with formulas print the into-main and out-of-main formulas; the others print their
    // factor with %.15g, so 0.001 prints as "0.001" and 1 as "1".
    if (category.GetFormulas(unit, toMain, fromMain)) {
      line += toMain + "\t" + fromMain;
    } else {
      char factor[40];
      std::snprintf(factor, sizeof factor, "%.15g", category.GetFactor(unit));
      line += factor;
    }
    PrintLine(line);
  }
}

int RunUnits(const Args& args, const Context& context) {
  if (!args.Positional().empty()) return UsageError(kUnits, "units takes no arguments");
  // --merge leaves --met free to name the file merged into, but excludes --save and --from-table;
  // MergeMeasuresFiles returns the exit status itself.
  if (args.Has("merge")) {
    if (args.Has("save") || args.Has("from-table")) return UsageError(kUnits, "--merge goes with --met only");
    return MergeMeasuresFiles(args.Value("merge"), MeasuresPath(args, context));
  }
  std::unique_ptr<CMetroArrayEnhance> list;
  if (args.Has("from-table")) {
    // --met and --from-table both choose where the list comes from, so only one may be given.
    if (args.Has("met")) return UsageError(kUnits, "give --met or --from-table, not both");
    if (!LoadUnitTableFile(args.Value("from-table"), list)) return kExitFailed;
  } else {
    list = LoadList(args, context);
    if (!list) return kExitFailed;
  }
  // --save writes the loaded list, from whichever source, instead of printing it.
  if (args.Has("save")) {
    const FileStatus saved = SaveMeasuresFile(*list, args.Value("save"));
    if (saved.ok()) return kExitOk;
    std::fprintf(stderr, "tevo-cli: cannot write %s\n", saved.Describe().c_str());
    return kExitFailed;
  }
  // Categories are numbered from 0 in list order, the same numbers convert accepts.
  for (int i = 0; i < list->GetCategoryCount(); ++i) PrintCategory(i, *list->GetAt(i));
  return kExitOk;
}

int RunConvert(const Args& args, const Context& context) {
  // Exactly three positionals are needed; fewer or more is a usage error (status 2).
  if (args.Positional().size() != 3) return UsageError(kConvert, "give CATEGORY, UNIT and VALUE");
  std::unique_ptr<CMetroArrayEnhance> list = LoadList(args, context);
  if (!list) return kExitFailed;
  // Arguments arrive as UTF-8 while the list holds GBK names, so each is converted before
  // matching; the error messages echo the original UTF-8 text.
  const std::string categoryText = Utf8ToGbk(args.Positional()[0]);
  const int categoryIndex =
      FindByNameOrNumber(categoryText, list->GetCategoryCount(), [&](int i) { return list->GetAt(i)->GetName(); });
  if (categoryIndex < 0) {
    std::fprintf(stderr, "tevo-cli: no category '%s'\n", args.Positional()[0].c_str());
    return kExitFailed;
  }
  const CMetroClassEnhance& category = *list->GetAt(categoryIndex);
  const int unit = FindByNameOrNumber(Utf8ToGbk(args.Positional()[1]), category.GetUnitCount(),
                                      [&](int i) { return category.GetUnitName(i); });
  if (unit < 0) {
    std::fprintf(stderr, "tevo-cli: no unit '%s' in that category\n", args.Positional()[1].c_str());
    return kExitFailed;
  }
  // As in the converter window, whatever lines were made are shown, even
  // when a formula failed part-way.
  CStringArray results;
  // VALUE is converted to GBK as well, since it may be a formula handed to the category's
  // evaluator.
  const bool converted = category.Convert(unit, Utf8ToGbk(args.Positional()[2]), results);
  for (const std::string& line : results.items()) PrintLine(line);
  // Status 1 on a failed conversion even after printing partial lines, e.g. a bad third formula
  // leaves two lines printed.
  return converted ? kExitOk : kExitFailed;
}

}  // namespace

// Both commands are handed to the caller for registration, units first.
std::vector<Command> UnitCommands() { return {kUnits, kConvert}; }

}  // namespace tevo::cli
