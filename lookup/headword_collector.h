// A headword list and form controls kept in memory, for search runs
// without a window (the command-line tool, the benchmarks): it collects
// the headwords a run shows and remembers whether "more" was offered.
#pragma once

#include <string>
#include <vector>

#include "lookup/folded_headwords.h"
#include "lookup/search_form.h"

namespace tevo {

class HeadwordCollector : public IHeadwordList, public ISearchControls {
 public:
  int Count() override { return static_cast<int>(items.size()); }
  bool HasItemBeginningWith(const std::string& text) override { return folded_.AnyBeginsWith(text); }
  void Append(const std::string& headword) override {
    items.push_back(headword);
    folded_.Add(headword);
  }
  void EnableSearchControls(bool) override {}
  void EnableMore(bool enable) override { moreOffered = enable; }
  void ShowButtonOnList() override {}
  void SetStatusText(const std::string&) override {}
  void SetSearchDone() override {}

  std::vector<std::string> items;
  bool moreOffered = false;

 private:
  FoldedHeadwords folded_;
};

}  // namespace tevo
