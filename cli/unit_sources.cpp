#include "cli/unit_sources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "cli/command.h"
#include "cli/terminal.h"
#include "platform/gbk_text.h"
#include "platform/message_host.h"
#include "platform/object_archive_file.h"
#include "units/category_merge.h"
#include "units/measures_file.h"
#include "units/unit_table.h"

namespace tevo::cli {
namespace {

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Passes messages on to the host it replaces and counts them while it is
// installed: reading a measures file shows a message only when the file is
// damaged or is no measures file.
class CountingMessageHost : public IMessageHost {
 public:
  CountingMessageHost() : previous_(SetMessageHost(this)) {}
  ~CountingMessageHost() override { SetMessageHost(previous_); }
  void ShowMessage(const std::string& text) override {
    ++count_;
    if (previous_) previous_->ShowMessage(text);
  }
  bool AskYesNo(const std::string& text) override { return previous_ && previous_->AskYesNo(text); }
  int count() const { return count_; }

 private:
  IMessageHost* previous_;
  int count_ = 0;
};

// The file's categories; false (after the reason) when the file cannot be
// read or holds no whole measures list, where the converter would fall
// back to its built-in categories.
bool ReadSoundMeasuresFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list) {
  std::string bytes;
  if (!ReadArchiveFile(path, bytes)) {
    std::fprintf(stderr, "tevo-cli: cannot read %s\n", path.c_str());
    return false;
  }
  CountingMessageHost messages;
  list = ReadMeasures(bytes);
  if (messages.count() == 0) return true;
  std::fprintf(stderr, "tevo-cli: %s is not a sound measures file\n", path.c_str());
  return false;
}

// The UTF-8 text in GBK, line by line; false, naming the line, when a line
// holds a character that GBK cannot hold (it would become '?').
bool ToGbkLines(const std::string& utf8, std::string& gbk, std::string& error) {
  size_t start = 0;
  for (int number = 1; start < utf8.size(); ++number) {
    const size_t end = std::min(utf8.find('\n', start), utf8.size());
    const std::string line = utf8.substr(start, end - start);
    const std::string converted = Utf8ToGbk(line);
    if (GbkToUtf8(converted) != line) {
      error = "line " + std::to_string(number) + ": holds a character that GBK cannot hold";
      return false;
    }
    gbk += converted + "\n";
    start = end + 1;
  }
  return true;
}

bool IsMissing(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

bool LoadUnitTableFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list) {
  std::string text;
  if (!ReadArchiveFile(path, text)) {
    std::fprintf(stderr, "tevo-cli: cannot read %s\n", path.c_str());
    return false;
  }
  if (text.compare(0, 3, kUtf8ByteOrderMark) == 0) text.erase(0, 3);
  std::string gbk;
  std::string error;
  if (ToGbkLines(text, gbk, error) && ReadUnitTable(gbk, list, error)) return true;
  std::fprintf(stderr, "tevo-cli: %s: %s\n", path.c_str(), GbkToUtf8(error).c_str());
  return false;
}

int MergeMeasuresFiles(const std::string& fromPath, const std::string& intoPath) {
  std::unique_ptr<CMetroArrayEnhance> incoming;
  std::unique_ptr<CMetroArrayEnhance> own = std::make_unique<CMetroArrayEnhance>();
  if (!ReadSoundMeasuresFile(fromPath, incoming)) return kExitFailed;
  if (!IsMissing(intoPath) && !ReadSoundMeasuresFile(intoPath, own)) {
    std::fprintf(stderr, "tevo-cli: nothing merged into %s\n", intoPath.c_str());
    return kExitFailed;
  }
  const std::vector<std::string> added = AppendMissingCategories(*own, *incoming);
  if (added.empty()) return kExitOk;
  if (!SaveMeasuresFile(*own, intoPath)) {
    std::fprintf(stderr, "tevo-cli: cannot write %s\n", intoPath.c_str());
    return kExitFailed;
  }
  for (const std::string& name : added) PrintLine(name);
  return kExitOk;
}

}  // namespace tevo::cli
