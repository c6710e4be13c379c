/*
 * Builds the text TemplateControl throws on a failed look-up: the control and window numbers, the
 * expected class, and the class found or none.
 */
#include "app/template_control.h"

namespace tevo {

std::string ControlMismatchText(wxWindow* parent, int id, const wxClassInfo* expected, wxWindow* found) {
  std::string text = "control " + std::to_string(id) + " of window " + std::to_string(parent->GetId()) +
                     ": expected " + wxString(expected->GetClassName()).ToStdString() + ", found ";
  text += found ? wxString(found->GetClassInfo()->GetClassName()).ToStdString() : std::string("none");
  return text;
}

}  // namespace tevo
