#include "app/tevo_app.h"

#include <cstdlib>

#include "app/about_box.h"
#include "app/dc_form.h"
#include "app/dict_init_dialog.h"
#include "app/gbk_wx.h"
#include "app/main_frame.h"
#include "app/screenshot_hook.h"
#include "app/settings_file.h"
#include "dictstore/dictionary_installer.h"
#include "platform/file_locations.h"
#include "platform/message_host.h"
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"

namespace tevo {

namespace {
// The settings file is named after the executable.
constexpr char kProgramName[] = "tevo";
}  // namespace

CTevoApp& TevoApp() { return *static_cast<CTevoApp*>(wxTheApp); }

CTevoApp::CTevoApp() = default;

CTevoApp::~CTevoApp() {
  if (hostInstalled_) SetMessageHost(nullptr);
}

bool CTevoApp::OnInit() {
  // Test hooks for the screenshot script only; the program reads no other
  // switch and no other variable.
  if (std::getenv("TEVO_NO_SPLASH")) skipAboutBox = true;
  const char* query = std::getenv("TEVO_SCREENSHOT_QUERY");
  const char* path = std::getenv("TEVO_SCREENSHOT_PATH");
  const char* converterPath = std::getenv("TEVO_SCREENSHOT_CONVERTER_PATH");
  StartUp();
  if (query && path) {
    screenshot_ = std::make_unique<ScreenshotHook>(*frame_, query, path, converterPath ? converterPath : "");
    screenshot_->Start();
  }
  return true;
}

int CTevoApp::OnExit() {
  ShutDown();
  return wxApp::OnExit();
}

bool CTevoApp::StartUp() {
  if (installMessageHost && !hostInstalled_) {
    SetMessageHost(&messageHost_);
    hostInstalled_ = true;
  }
  ReadSettings();
  LocateProgramDirectory();
  if (!CheckDictionaryFiles()) {
    CDictInitDialog initialisation(nullptr, programDirectory, packageDirectory_);
    initialisation.ShowModal();
  }
  frame_ = new CMainFrame(*this);
  SetTopWindow(frame_);
  frame_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == frame_) frame_ = nullptr;
    event.Skip();
  });
  frame_->Form()->InitialUpdate();
  // The main window stays hidden while the about box is up; it is shown
  // once it has its size and place. (Hiding a shown frame around a modal
  // box leaves it unmapped on GTK.)
  SizeMainWindow();
  frame_->SetTitle(ToWx(res::kMainCaption));
  frame_->Show();
  converter_.StartUp(frame_, programDirectory);
  return true;
}

void CTevoApp::ReadSettings() {
  ProgramOptions options{backgroundColor, currentDictionary, autoShowResult};
  ReadOptions(SettingsPath(), options);
  backgroundColor = options.backgroundColor;
  currentDictionary = options.currentDictionary;
  autoShowResult = options.autoShowResult;
}

// A failure to create the user's data folder shows later, as the
// expansion's own message about the data file it cannot create.
void CTevoApp::LocateProgramDirectory() {
  FileLocations files = fixedProgramDirectory.empty() ? LocateFiles() : FilesIn(fixedProgramDirectory);
  PrepareDataDirectory(files);
  programDirectory = files.dataDirectory;
  packageDirectory_ = files.PackageDirectory();
}

bool CTevoApp::CheckDictionaryFiles() const {
  return !CDictionaryInstaller::AnyDeliveredDictionaryMissing(programDirectory);
}

// The client area measures 243 x 143 dialog units of the about box's font;
// the about box shows itself for about 2.8 s meanwhile.
void CTevoApp::SizeMainWindow() {
  // No parent: the main window is not shown yet.
  CAboutBox about(nullptr);
  about.startupMode = true;
  about.rect = wxRect(0, 0, res::kMainClientWidth, res::kMainClientHeight);
  if (skipAboutBox) {
    about.ConvertRect();
  } else {
    about.DoModal();
  }
  frame_->LockClientSize(about.rect.GetSize());
  frame_->CentreOnScreen();
}

void CTevoApp::ShutDown() {
  ProgramOptions options{backgroundColor, currentDictionary, autoShowResult};
  WriteOptions(SettingsPath(), options);
  converter_.ShutDown(programDirectory);
}

void CTevoApp::ResetOptions() {
  backgroundColor = ProgramOptions().backgroundColor;
  currentDictionary = ProgramOptions().currentDictionary;
  autoShowResult = ProgramOptions().autoShowResult;
}

std::string CTevoApp::SettingsPath() const { return SettingsFilePath(kProgramName); }

void CTevoApp::ShowHelp() {
  if (!help_) help_ = new HelpViewer(frame_, HelpPagePath());
  help_->Show();
  help_->Raise();
}

bool CTevoApp::OnCommand(int id) {
  switch (id) {
    case res::kCmdAutoShowResult: autoShowResult = !autoShowResult; return true;
    case res::kCmdConverter: converter_.Toggle(); return true;
    case res::kCmdExit:
      if (frame_) frame_->Close();
      return true;
    case res::kCmdHelpIndex:
    case res::kCmdHelp: ShowHelp(); return true;
    default: return false;
  }
}

bool CTevoApp::OnUpdateCommand(int id, wxUpdateUIEvent& event) {
  switch (id) {
    case res::kCmdAutoShowResult:
      event.Enable(true);
      event.Check(autoShowResult != 0);
      return true;
    case res::kCmdConverter:
      event.Enable(true);
      event.Check(converter_.IsShown());
      return true;
    default: return false;
  }
}

}  // namespace tevo
