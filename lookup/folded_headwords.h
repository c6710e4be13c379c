// The items of a headword list folded to lower case and kept sorted, for
// the list's test "does an item begin with this text, ignoring the case of
// ASCII letters" (byte by byte, see ascii_case.h). A sorted set answers in
// logarithmic time, which matters when "*" lists a whole dictionary: the
// first folded item not below the folded text is the only one to check.
#pragma once

#include <set>
#include <string>

namespace tevo {

class FoldedHeadwords {
 public:
  void Add(const std::string& headword);
  bool AnyBeginsWith(const std::string& text) const;
  void Clear() { folded_.clear(); }

 private:
  std::set<std::string> folded_;
};

}  // namespace tevo
