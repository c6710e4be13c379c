/*
 * Items and queries both pass through FoldAsciiCase, so the sorted set compares them in one case.
 */
#include "lookup/folded_headwords.h"

#include "platform/ascii_case.h"

namespace tevo {

void FoldedHeadwords::Add(const std::string& headword) { folded_.insert(FoldAsciiCase(headword)); }

bool FoldedHeadwords::AnyBeginsWith(const std::string& text) const {
  const std::string folded = FoldAsciiCase(text);
  auto candidate = folded_.lower_bound(folded);
  // Empty text matches any item.
  return candidate != folded_.end() && candidate->compare(0, folded.size(), folded) == 0;
}

}  // namespace tevo
