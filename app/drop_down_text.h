// Entries of drop-down lists keep a sane width: GTK sizes a drop-down to
// its longest entry, up to the whole screen. A long entry is shown cut,
// with "…" at the end; the code behind the list keeps the whole text and
// finds it by the entry's index.
#pragma once

#include <wx/string.h>

namespace tevo {

// Display columns a drop-down entry may take: a Chinese character takes
// two, a Latin letter one.
constexpr int kDropDownColumns = 40;

wxString DropDownText(const wxString& text, int columns = kDropDownColumns);

}  // namespace tevo
