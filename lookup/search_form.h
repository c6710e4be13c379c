// What a search run needs of the lookup form: the headword list and the
// controls a batch enables and disables. The window implements it by
// carrying each call out on the interface thread (synchronously, as the
// worker expects); the CLI and the tests implement it directly.
#pragma once

#include <string>
#include <vector>

namespace tevo {

class IHeadwordList {
 public:
  virtual ~IHeadwordList() = default;
  // Number of items, or -1 when the list reports an error.
  virtual int Count() = 0;
  // True when an item begins with `text`, ignoring the case of ASCII
  // letters (the list's own prefix search from its first item).
  virtual bool HasItemBeginningWith(const std::string& text) = 0;
  virtual void Append(const std::string& headword) = 0;
  // A prefix search for `query` found nothing: the list offers these
  // headwords instead, under a note. They are not search results (Count()
  // leaves them out). A list that offers nothing ignores them.
  virtual void ShowSuggestions(const std::string& /*query*/, const std::vector<std::string>& /*headwords*/) {}
};

class ISearchControls {
 public:
  virtual ~ISearchControls() = default;
  // The suffix check box, dictionary selector, query box, "more" button
  // and find button, disabled while a fuzzy scan runs.
  virtual void EnableSearchControls(bool enable) = 0;
  virtual void EnableMore(bool enable) = 0;
  // The matches ran out after "more": focus the list and turn the find
  // button into the enabled show button.
  virtual void ShowButtonOnList() = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetSearchDone() = 0;
  // The first batch tells the language of its query (CDictDB::kChinese or
  // kEnglish) once it has looked for the first match; the translation of a
  // headword found by it is looked up in that language.
  virtual void SetQueryLanguage(int /*language*/) {}
};

}  // namespace tevo
