#include "app/query_paste.h"

namespace tevo {

wxString QueryLineOfPaste(const wxString& pasted) {
  wxString line;
  bool inLineBreak = false;
  for (wxUniChar c : pasted) {
    bool lineBreak = c == '\r' || c == '\n';
    if (lineBreak && !inLineBreak) {
      // The result pane ends each translation with ";" and a line break.
      if (line.EndsWith(";")) line.RemoveLast();
      line += ' ';
    }
    if (!lineBreak) line += c;
    inLineBreak = lineBreak;
  }
  size_t first = line.find_first_not_of(" \t");
  if (first == wxString::npos) return wxString();
  size_t last = line.find_last_not_of(" \t");
  return line.substr(first, last - first + 1);
}

}  // namespace tevo
