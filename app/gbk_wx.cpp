#include "app/gbk_wx.h"

#include <wx/strconv.h>

#include "platform/gbk_walk.h"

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
      const size_t length = GbkCharWidth(gbk, i);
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

bool FromWxExactly(const wxString& text, std::string& gbk) {
  gbk.clear();
  if (text.empty()) return true;
  wxCharBuffer whole = text.mb_str(Cp936());
  if (whole.length() == 0) return false;
  gbk.assign(whole.data(), whole.length());
  return true;
}

bool FitsGbk(const wxString& text) {
  std::string unused;
  return FromWxExactly(text, unused);
}

}  // namespace tevo
