/*
 * Owns the unit list and the converter window for the application's run. StartUp creates the
 * window under the frame, loads the measures file into unitModel_ and hands the list to the
 * window. ShutDown offers to save a modified list before it drops both.
 */
#include "app/converter_host.h"

#include "platform/file_locations.h"
#include "platform/message_host.h"
#include "platform/program_directory.h"
#include "units/measures_file.h"
#include "units/unit_messages.h"

namespace tevo {

std::string ConverterHost::MeasuresPath(const std::string& programDirectory) {
  return JoinPath(programDirectory, kMeasuresFileName);
}

void ConverterHost::StartUp(wxWindow* frame, const std::string& programDirectory) {
  window_ = new CMetroConvertDlg(frame);
  if (!LoadMeasuresFile(MeasuresPath(programDirectory), unitModel_)) ShowMessage(kConverterInitErrorMessage);
  window_->SetData(unitModel_.get());
}

void ConverterHost::Toggle() {
  if (window_) window_->ToggleVisible();
}

bool ConverterHost::IsShown() const { return window_ && window_->IsVisibleFlag(); }

void ConverterHost::ShutDown(const std::string& programDirectory) {
  if (unitModel_ && unitModel_->IsModified() && AskYesNo(kSaveMeasuresQuestion)) {
    const FileStatus saved = SaveMeasuresFile(*unitModel_, MeasuresPath(programDirectory));
    if (!saved.ok()) ShowMessage(kSaveMeasuresFailedMessage + saved.path + " " + saved.Cause());
  }
  // The window lets go of the list before unitModel_ is reset, so it never holds a freed list.
  // window_ may already be null if its frame has destroyed it.
  if (window_) window_->SetData(nullptr);
  unitModel_.reset();
  if (window_) window_->Destroy();
  window_ = nullptr;
}

}  // namespace tevo
