// calc: the formula calculator on the command line, with variables and a
// function table read from or written to an object archive.
#include <cstdio>
#include <cstdlib>

#include "calc/calculator.h"
#include "calc/function_table_file.h"
#include "cli/command.h"
#include "cli/terminal.h"
#include "platform/ascii_case.h"
#include "platform/gbk_text.h"

namespace tevo::cli {
namespace {

int RunCalc(const Args& args, const Context& context);

// There are no flags; var, functions and write-functions each take a value, and var may be
// repeated.
const Command kCalc = {"calc",
                       "calc [--var NAME=VALUE]... [--functions ARCHIVE] [--write-functions ARCHIVE] [FORMULA]",
                       "Evaluates FORMULA and prints the result (\"%.15g\"). On failure prints\n"
                       "\"error CODE: TEXT\" and exits 1 (CODE 65535 and no TEXT when the message\n"
                       "was shown already, on standard error).\n"
                       "--var NAME=VALUE     a variable for the formula (repeatable)\n"
                       "--functions ARCHIVE  load a function table first\n"
                       "--write-functions ARCHIVE  write the function table in force into a new archive",
                       {{}, {"var", "functions", "write-functions"}},
                       RunCalc};

// Sets the --var values; false (with a usage error printed) on a bad one.
bool SetVariables(const Args& args, CCalculator& calculator, int& status) {
  for (const std::string& assignment : args.Values("var")) {
    size_t equals = assignment.find('=');
    // Without '=', value points at an empty string, so strtod still gets valid input and the check
    // below rejects the assignment.
    const char* value = equals == std::string::npos ? "" : assignment.c_str() + equals + 1;
    char* end = nullptr;
    double number = std::strtod(value, &end);
    // Rejects a missing '=', an empty name, an empty value and trailing text: x=abc leaves end at
    // 'a', while x=1.5e2 sets 150.
    if (equals == std::string::npos || equals == 0 || *value == '\0' || *end != '\0') {
      status = UsageError(kCalc, "--var takes NAME=VALUE with a decimal VALUE, not '" + assignment + "'");
      return false;
    }
    // Formulas are read in lower case, so a name with capitals could never
    // be used as typed.
    const std::string name = Utf8ToGbk(assignment.substr(0, equals));
    const std::string lowered = FoldAsciiCaseGbk(name);
    if (lowered != name)
      std::fprintf(stderr, "tevo-cli: formulas are read in lower case: --var %s is taken as %s\n",
                   assignment.substr(0, equals).c_str(), GbkToUtf8(lowered).c_str());
    // The lowered name is used even when the warning was printed, so X=5 makes x usable in the
    // formula.
    calculator.SetVariable(lowered, number);
  }
  return true;
}

int RunCalc(const Args& args, const Context&) {
  bool writing = args.Has("write-functions");
  // One formula is required, except when the command only writes the function table.
  if (args.Positional().size() > 1 || (args.Positional().empty() && !writing))
    return UsageError(kCalc, "give one FORMULA");
  CCalculator calculator;
  // With showErrors off, a failure normally ends up in errorCode and errorText and is printed
  // below as "error CODE: TEXT".
  calculator.showErrors = false;
  int status = kExitOk;
  if (!SetVariables(args, calculator, status)) return status;
  // The table is loaded before the formula so the formula can call its functions; an unreadable
  // archive stops the command before any result is printed.
  if (args.Has("functions") && !LoadFunctionTableFile(calculator, args.Value("functions"))) {
    std::fprintf(stderr, "tevo-cli: cannot read a function table from %s\n", args.Value("functions").c_str());
    return kExitFailed;
  }
  if (!args.Positional().empty()) {
    double result = 0;
    // The formula is converted from UTF-8 to GBK for the calculator, and errorText is converted
    // back, put on one line, for printing.
    if (calculator.Calculate(Utf8ToGbk(args.Positional()[0]), result)) {
      std::printf("%.15g\n", result);
    } else {
      std::printf("error %u: %s\n", static_cast<unsigned>(calculator.errorCode),
                  GbkToUtf8(OneLine(calculator.errorText)).c_str());
      status = kExitFailed;
    }
  }
  // The write comes after evaluation, and a failed write returns kExitFailed even when the formula
  // succeeded.
  if (writing) {
    const FileStatus saved = SaveFunctionTableFile(calculator, args.Value("write-functions"));
    if (!saved.ok()) {
      std::fprintf(stderr, "tevo-cli: cannot write %s\n", saved.Describe().c_str());
      return kExitFailed;
    }
  }
  // kExitFailed if the formula failed, otherwise kExitOk.
  return status;
}

}  // namespace

std::vector<Command> CalculatorCommands() { return {kCalc}; }

}  // namespace tevo::cli
