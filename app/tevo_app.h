// CTevoApp: the application object. Owns the process-wide values every
// part reads (program directory and the three options), runs start-up
// (the settings, the first-run expansion, the main window, the about box,
// the unit converter) and shutdown (writing the options, offering to save
// the units), and answers its own commands.
//
// Tests and the screenshot script drive the same object: they may fix the
// program directory and skip the start-up about box before StartUp();
// nothing else reads a switch or the environment.
#pragma once

#include <wx/app.h>
#include <wx/weakref.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/command_target.h"
#include "app/converter_host.h"
#include "app/help_viewer.h"
#include "app/wx_message_host.h"

namespace tevo {

class CMainFrame;
class CTevoDoc;
class HelpViewer;
class ScreenshotHook;

class CTevoApp : public wxApp, public ICommandTarget {
 public:
  CTevoApp();
  ~CTevoApp() override;

  bool OnInit() override;
  int OnExit() override;

  // The start-up sequence; always true.
  bool StartUp();
  // Writes the three options to the settings file.
  void ShutDown();
  // Puts the options back to their initial values (a test's "new process").
  void ResetOptions();

  // True when the data files of both delivered dictionaries exist.
  bool CheckDictionaryFiles() const;
  std::string SettingsPath() const;
  // The help page (see HelpPagePath).
  void ShowHelp();

  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, wxUpdateUIEvent& event) override;

  CMainFrame* MainFrame() { return frame_; }
  // Where the delivered packages are expanded from.
  const std::string& PackageDirectory() const { return packageDirectory_; }
  ConverterHost& Converter() { return converter_; }

  // Process-wide values. programDirectory is where the program's own files
  // live (the dictionaries and tevo.met): beside the executable for a
  // portable copy such as the build folder, else the user's data folder.
  std::string programDirectory;
  int32_t backgroundColor = 0x00E8E4CC;
  int32_t currentDictionary = 0;
  int32_t autoShowResult = 1;

  // Test hooks: a fixed program directory (used when not empty), no about
  // box at start-up, and whether to install the message-box host.
  std::string fixedProgramDirectory;
  bool skipAboutBox = false;
  bool installMessageHost = true;

 private:
  void LocateProgramDirectory();
  void ReadSettings();
  void SizeMainWindow();

  CMainFrame* frame_ = nullptr;
  // Where the delivered packages are expanded from.
  std::string packageDirectory_;
  // The unit converter: its calculator lives as long as the application.
  ConverterHost converter_;
  WxMessageHost messageHost_;
  bool hostInstalled_ = false;
  wxWeakRef<HelpViewer> help_;
  std::unique_ptr<ScreenshotHook> screenshot_;
};

CTevoApp& TevoApp();

}  // namespace tevo
