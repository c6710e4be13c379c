// Builds windows from the dialog templates of resources/: each control is
// created with its number, kind and caption and placed at its position in
// dialog units, converted to pixels with the parent's font. A control is
// never made smaller than GTK needs to draw it: a taller control keeps the
// vertical centre of its template rectangle. Combo boxes take their own
// height (the template height includes the drop-down list).
//
// Fixed positions in dialog units, rather than sizers, on purpose: the
// templates are the windows as users and the help pages know them (which
// control stands where, the tab order, the sizes of the fixed windows,
// such as the main window's 243 x 143 units of the about box's font).
// Dialog units scale with the font, so the proportions hold with any
// font size; a sizer layout would move and resize the controls.
#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include "resources/dialog_templates.h"

namespace tevo {

// A rectangle in dialog units of `window`'s font, in pixels.
wxRect DialogUnitsToPixels(wxWindow* window, int x, int y, int cx, int cy);

// Creates one control as a child of `parent`; the caller may look it up by
// its number (FindWindow) or keep the returned pointer (owned by parent).
wxWindow* CreateTemplateControl(wxWindow* parent, const res::ControlTemplate& control);

// Creates every control of the template, in template order (the tab order).
void CreateTemplateControls(wxWindow* parent, const res::DialogTemplate& dialog);

// The template's client size in pixels with `window`'s font.
wxSize TemplateClientSize(wxWindow* window, const res::DialogTemplate& dialog);

}  // namespace tevo
