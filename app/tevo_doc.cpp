/*
 * Handles the document's commands: the about box opens modally over the frame, and both new and a
 * confirmed open re-run the form's first display without reading any file.
 */
#include "app/tevo_doc.h"

#include <wx/filedlg.h>

#include "app/about_box.h"
#include "app/dc_form.h"
#include "app/gbk_wx.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"

namespace tevo {

bool CTevoDoc::OnCommand(int id) {
  switch (id) {
    case res::kCmdAbout: {
      CAboutBox about(frame_);
      about.DoModal();
      return true;
    }
    case res::kCmdNewDocument: form_->InitialUpdate(); return true;
    case res::kCmdOpenDocument: OpenDocument(); return true;
    default: return false;
  }
}

void CTevoDoc::OpenDocument() {
  wxFileDialog dialog(frame_, ToWx(res::kOpenDocumentTitle), wxString(), wxString(), ToWx(res::kAllFilesFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // A cancelled file dialog leaves the form as it was.
  if (dialog.ShowModal() != wxID_OK) return;
  // The document holds nothing: the file is not read.
  form_->InitialUpdate();
}

}  // namespace tevo
