// The one place where the program's GBK text meets wxWidgets' strings.
// Every text that goes to or comes from a widget passes through this pair.
#pragma once

#include <wx/string.h>

#include <string>

namespace tevo {

// GBK bytes -> wxString; bytes that are not GBK are dropped by the converter.
wxString ToWx(const std::string& gbk);
// wxString -> GBK bytes; characters without a GBK form become '?'.
std::string FromWx(const wxString& text);
// wxString -> GBK bytes; false when some character has no GBK form.
bool FromWxExactly(const wxString& text, std::string& gbk);
// True when every character of `text` has a GBK code.
bool FitsGbk(const wxString& text);

}  // namespace tevo
