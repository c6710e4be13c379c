// What a paste into the query box becomes: one query line. A copied
// translation ends in the result pane's separator and a line break
// ("九折;\r\n"): a ";" before a line break goes, line breaks become blanks,
// and blanks and tabs at either end go.
#pragma once

#include <wx/string.h>

namespace tevo {

wxString QueryLineOfPaste(const wxString& pasted);

}  // namespace tevo
