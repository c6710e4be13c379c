// Runs the built tevo-cli as a child process and captures what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/test_dir.h"

namespace tevo {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a shell command line, capturing its standard output and exit status,
// and the file its standard error was sent to (none when errPath is empty).
inline CliResult RunShellCommand(const std::string& command, const std::string& errPath = "") {
  CliResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (FILE* err = errPath.empty() ? nullptr : fopen(errPath.c_str(), "rb")) {
    while ((n = fread(buffer, 1, sizeof buffer, err)) > 0) result.err.append(buffer, n);
    fclose(err);
  }
  return result;
}

// Runs `tevo-cli ARGS` (a shell-quoted argument string) in `dir`, with
// --dir pointing there.
inline CliResult RunCli(const TestDir& dir, const std::string& args) {
  std::string errPath = dir.Path("stderr.txt");
  return RunShellCommand("cd '" + dir.path() + "' && '" TEVO_CLI_PATH "' --dir . " + args + " 2>'" + errPath + "'",
                         errPath);
}

}  // namespace tevo
