// The user dictionary editor (template 121), opened by command 32786: adds
// single entries and imports (appending or replacing) or exports text
// files, on a dictionary the caller has opened exclusively for editing
// (userdict/user_dictionary.h does the work and shows its messages).
// Modal; reports whether anything changed so that the caller rebuilds the
// indexes.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

namespace tevo {

class CDictDB;

class CUserDictDialog : public wxDialog {
 public:
  CUserDictDialog(wxWindow* parent, CDictDB& db);

  bool Changed() const { return changed_; }

  // The buttons' actions (public so that tests can drive the dialog).
  void OnAdd();
  void Import(const std::string& path, bool replace);
  void Export(const std::string& path);

 private:
  void OnImport(bool replace);
  void OnExport();
  // Undoes an edit that made the field's text longer than the dictionary
  // field holds, in bytes.
  void KeepWithinField(wxTextCtrl* edit, wxString& accepted);

  CDictDB& db_;
  bool changed_ = false;
  wxTextCtrl* english_ = nullptr;
  wxTextCtrl* chinese_ = nullptr;
  wxString acceptedEnglish_;
  wxString acceptedChinese_;
};

}  // namespace tevo
