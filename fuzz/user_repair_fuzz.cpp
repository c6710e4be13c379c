// Fuzz target for the salvage of a damaged user dictionary: the input is
// the stored (scrambled) user dictionary file; the repair reads what it
// can, writes a fresh dictionary and keeps the input aside. Each run
// removes what the previous one left, so that kept copies do not pile up.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_file.h"
#include "platform/message_host.h"
#include "userdict/user_dictionary_repair.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tevo::RecordingMessageHost quiet;
  const std::string directory = tevo::fuzz::ScratchDirectory();
  if (!tevo::fuzz::WriteScratch("diuse.dct", data, size)) return 0;
  tevo::RepairReport report;
  tevo::RepairUserDictionary(directory, report);
  quiet.Clear();
  if (!report.keptPath.empty()) std::remove(report.keptPath.c_str());
  for (const char* index : {"eo", "er", "co", "cr"}) std::remove((directory + "/diuse" + index + ".dcx").c_str());
  return 0;
}
