// The design surface of a form designer window, as the builder calls it by
// name.
#pragma once

#include "DesignedObject.h"
#include "LateBound.h"

#include <windows.h>

#include <string>
#include <vector>

namespace cbuilder::codegen {

class DesignSurface {
public:
    DesignSurface() = default;
    explicit DesignSurface(IDispatch* surface) : surface_(surface) {}

    bool IsNothing() const { return surface_.Object() == nullptr; }
    IDispatch* Object() const { return surface_.Object(); }
    HWND Window();
    // The name of the form itself.
    std::string FormName();
    // The form's own property set.
    DesignedObject FormProperties();
    // The surface's zoom: 1 shows the form at its size.
    long ZoomFactor();
    // The names of the objects on the form in the surface's order.
    std::vector<std::string> ControlNames();
    // The object of that name, or nothing.
    DesignedObject Item(const std::string& name);
    // The property sets of the objects on the form in the surface's order.
    std::vector<DesignedObject> ControlObjects();
    long CountSelected();
    void DeselectAll();
    // The object under a point of the surface window (client pixels), or nothing.
    DesignedObject ControlFromPoint(POINT client);
    // A point of the form's design in the surface window's client pixels.
    POINT FromRealToScreen(POINT design);
    void Refresh();

private:
    win::DispatchDriver Controls();
    // Calls FromRealToScreen or FromScreenToReal, which convert a point
    // given by reference as two longs; false when the call failed.
    bool ConvertPoint(const wchar_t* member, POINT& point);

    win::DispatchDriver surface_;
};

} // namespace cbuilder::codegen
