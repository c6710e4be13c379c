// The GUI tests' main: one wxWidgets application object for the whole test
// program (the real CTevoApp, started and shut down by each test).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/tevo_app.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A failed wxWidgets check fails the test instead of opening a dialog.
  wxSetAssertHandler(
      [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
        ADD_FAILURE() << "wxWidgets assertion " << cond.ToStdString() << " " << msg.ToStdString() << " in "
                      << func.ToStdString() << " at " << file.ToStdString() << ":" << line;
      });
  wxApp::SetInstance(new tevo::CTevoApp);
  if (!wxEntryStart(argc, argv)) return 2;
  int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
