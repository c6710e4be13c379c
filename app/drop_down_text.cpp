#include "app/drop_down_text.h"

namespace tevo {
namespace {

// CJK characters, full-width forms and the like are two columns wide.
int Columns(wxUniChar c) { return c.GetValue() >= 0x1100 ? 2 : 1; }

}  // namespace

wxString DropDownText(const wxString& text, int columns) {
  int used = 0;
  for (wxUniChar c : text) used += Columns(c);
  if (used <= columns) return text;
  const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
  wxString cut;
  used = 0;
  for (wxUniChar c : text) {
    if (used + Columns(c) > columns - 2) break;  // room for the "…"
    cut += c;
    used += Columns(c);
  }
  return cut + ellipsis;
}

}  // namespace tevo
