// The ambient properties the design surface gives every hosted control.
// UserMode is always FALSE: controls on a form being designed stay in
// their own design mode.
#pragma once

#include <windows.h>
#include <ocidl.h>

namespace designpad::win {

struct AmbientSource {
    COLORREF foreColor;
    COLORREF backColor;
    IFontDisp* font; // the surface's own font, or none
};

// The value of one ambient property; DISP_E_MEMBERNOTFOUND for those the
// surface does not supply (TextAlign and any other).
HRESULT SurfaceAmbient(DISPID id, const AmbientSource& source, VARIANT& value);

} // namespace designpad::win
