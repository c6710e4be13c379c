// Typed access to the controls a window made from its template. The code
// that looks a control up by its number states the kind it expects; a
// control that is missing or of another kind means the template and the
// code disagree, and that fails at once with a message naming both, rather
// than handing out a pointer of the wrong type.
#pragma once

#include <wx/window.h>

#include <stdexcept>
#include <string>

namespace tevo {

// "control 1025 of window 102: expected wxListBox, found wxComboBox".
std::string ControlMismatchText(wxWindow* parent, int id, const wxClassInfo* expected, wxWindow* found);

// The child (or deeper descendant) `id` of `parent` as a T; throws
// std::logic_error when there is none or it is not a T.
template <typename T>
T* TemplateControl(wxWindow* parent, int id) {
  wxWindow* window = parent->FindWindow(id);
  if (auto* control = dynamic_cast<T*>(window)) return control;
  throw std::logic_error(ControlMismatchText(parent, id, wxCLASSINFO(T), window));
}

}  // namespace tevo
