// Typed control look-ups fail loudly when a template and its code disagree.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <functional>

#include "app/template_control.h"

namespace tevo {
namespace {

TEST(TemplateControlTest, ReturnsTheControlOrNamesTheMismatch) {
  // The frame's id 77 is what the messages report as the window number.
  auto* frame = new wxFrame(nullptr, 77, "t");
  auto* button = new wxButton(frame, 5, "b");
  EXPECT_EQ(TemplateControl<wxButton>(frame, 5), button);
  // dynamic_cast accepts any base of the control's real class, so the look-up matches wxControl as
  // well as wxButton.
  EXPECT_EQ(TemplateControl<wxControl>(frame, 5), button) << "a base class is a match";
  struct Case {
    std::function<void()> lookUp;
    std::string message;
  } cases[] = {
      {[&] { TemplateControl<wxListBox>(frame, 5); }, "control 5 of window 77: expected wxListBox, found wxButton"},
      {[&] { TemplateControl<wxButton>(frame, 6); }, "control 6 of window 77: expected wxButton, found none"},
  };
  for (const Case& c : cases) {
    try {
      c.lookUp();
      // Reached only when the look-up returned instead of throwing, which counts as a failure.
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // Destroying the frame takes its button child with it.
  frame->Destroy();
}

}  // namespace
}  // namespace tevo
