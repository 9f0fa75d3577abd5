// SiteContainer: what an ActiveX control's site asks of the design surface
// beyond the form model: its window, its view (zoom and scroll origin), the
// ambient properties it gives hosted controls, and its own container
// interfaces (in-place frame, container, simple-frame site).
#pragma once

#include "SurfaceGeometry.h"

#include <windows.h>
#include <oaidl.h>

namespace designpad::win {

class SiteContainer {
public:
    // The surface window; none while the surface has no window.
    virtual HWND SurfaceWindow() const = 0;
    virtual SurfaceView View() const = 0;
    // An ambient property's value; DISP_E_MEMBERNOTFOUND when not supplied.
    virtual HRESULT AmbientValue(DISPID id, VARIANT& value) = 0;
    // Remembers a hosted control's window under its child identifier.
    virtual void RecordControlWindow(HWND window, UINT id) = 0;
    // One of the surface's own container interfaces; E_NOINTERFACE when it
    // does not offer it.
    virtual HRESULT QueryContainerInterface(REFIID riid, void** object) = 0;

protected:
    ~SiteContainer() = default;
};

} // namespace designpad::win
