#include "app/gbk_wx.h"

#include <wx/strconv.h>

namespace tevo {
namespace {

wxCSConv& Cp936() {
  static wxCSConv conv(wxFONTENCODING_CP936);
  return conv;
}

}  // namespace

wxString ToWx(const std::string& gbk) {
  if (gbk.empty()) return wxString();
  wxString text(gbk.data(), Cp936(), gbk.size());
  // A string with a stray byte converts to nothing at all; convert what can
  // be converted, character by character, rather than showing nothing.
  if (text.empty()) {
    for (size_t i = 0; i < gbk.size(); ++i) {
      unsigned char byte = static_cast<unsigned char>(gbk[i]);
      size_t length = (byte > 0x80 && i + 1 < gbk.size()) ? 2 : 1;
      wxString piece(gbk.data() + i, Cp936(), length);
      text += piece.empty() ? wxString("?") : piece;
      i += length - 1;
    }
  }
  return text;
}

std::string FromWx(const wxString& text) {
  if (text.empty()) return std::string();
  wxCharBuffer whole = text.mb_str(Cp936());
  if (whole.length() > 0) return std::string(whole.data(), whole.length());
  // Some character has no GBK form: convert the others one by one.
  std::string gbk;
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    wxString one(*it);
    wxCharBuffer bytes = one.mb_str(Cp936());
    if (bytes.length() == 0) {
      gbk += '?';
    } else {
      gbk.append(bytes.data(), bytes.length());
    }
  }
  return gbk;
}

bool FitsGbk(const wxString& text) { return text.empty() || text.mb_str(Cp936()).length() > 0; }

}  // namespace tevo
