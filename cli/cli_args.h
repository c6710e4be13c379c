// A small parser for tevo-cli's command lines: options before or after the
// subcommand, "--name value" and "--name=value" forms, repeatable options,
// and positional arguments. Texts stay as typed (UTF-8); the commands
// convert them to GBK.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tevo::cli {

struct OptionSpec {
  std::set<std::string> flags;      // options without a value (--all)
  std::set<std::string> withValue;  // options that take a value (--dict N)
};

// True for "--name..." where the name begins with a letter: "--5" or
// "---3" are values (formulas), "--" alone ends the options.
bool IsOptionName(const std::string& arg);

class Args {
 public:
  // Parses argv[first..argc). Returns false with error set on an unknown
  // option or a missing value.
  bool Parse(int argc, char** argv, int first, const OptionSpec& accepted);

  bool Has(const std::string& name) const;
  std::string Value(const std::string& name, const std::string& fallback = "") const;
  const std::vector<std::string>& Values(const std::string& name) const;
  const std::vector<std::string>& Positional() const { return positional_; }
  const std::string& Error() const { return error_; }

 private:
  std::map<std::string, std::vector<std::string>> options_;
  std::vector<std::string> positional_;
  std::string error_;
};

}  // namespace tevo::cli
