/*
 * Splits a subcommand's arguments into options and positional values. Each argument from first
 * onward is either a known option, stored under its name with its value (repeats kept in order),
 * or a positional one. Parse stops at the first unknown option, flag given a value, or missing
 * value, and leaves the message in error_; Has, Value and Values then query what was stored.
 */
#include "cli/cli_args.h"

#include <cctype>

namespace tevo::cli {

bool IsOptionName(const std::string& arg) {
  // "--x" qualifies, but "--5", "---3" and "--" do not, so formulas such as --5 stay positional.
  return arg.size() >= 3 && arg.compare(0, 2, "--") == 0 && std::isalpha(static_cast<unsigned char>(arg[2]));
}

bool Args::Parse(int argc, char** argv, int first, const OptionSpec& accepted) {
  bool only_positional = false;
  for (int i = first; i < argc; ++i) {
    std::string arg = argv[i];
    // Only the first "--" ends the options; any later "--" is kept as a positional.
    if (!only_positional && arg == "--") {
      only_positional = true;
      continue;
    }
    if (only_positional || !IsOptionName(arg)) {
      // A lone "-" or "*", negative numbers and formulas such as "--5" are
      // values, not options.
      positional_.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    std::string value;
    bool inline_value = false;
    size_t equals = name.find('=');
    if (equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      inline_value = true;
    }
    if (accepted.flags.count(name)) {
      if (inline_value) {
        error_ = "option --" + name + " takes no value";
        return false;
      }
      // A flag stores an empty string so that Has finds it; a flag given a value, such as --all=1,
      // is refused.
      options_[name].push_back("");
    } else if (accepted.withValue.count(name)) {
      if (!inline_value) {
        if (i + 1 >= argc) {
          error_ = "option --" + name + " needs a value";
          return false;
        }
        // The next argument is taken as the value even if it starts with "--": --var --x gives the
        // value "--x".
        value = argv[++i];
      }
      options_[name].push_back(value);
    } else {
      error_ = "unknown option --" + name;
      return false;
    }
  }
  return true;
}

bool Args::Has(const std::string& name) const { return options_.count(name) != 0; }

std::string Args::Value(const std::string& name, const std::string& fallback) const {
  auto found = options_.find(name);
  // With repeats, the last value wins: --functions a --functions b gives b.
  return found == options_.end() ? fallback : found->second.back();
}

const std::vector<std::string>& Args::Values(const std::string& name) const {
  static const std::vector<std::string> none;
  auto found = options_.find(name);
  return found == options_.end() ? none : found->second;
}

}  // namespace tevo::cli
