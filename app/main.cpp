// The windowed program `tevo`.
#include <wx/app.h>

#include "app/tevo_app.h"

wxIMPLEMENT_APP(tevo::CTevoApp);
