// The design surface of a form designer window and the property sets of its
// objects, as the property wizard calls them by name.
#pragma once

#include "LateBound.h"

#include <windows.h>

#include <string>
#include <vector>

namespace cbuilder::codegen {

// The property set of a control or shape on the form; may be nothing.
class DesignedObject {
public:
    DesignedObject() = default;
    explicit DesignedObject(win::DispatchDriver properties) : properties_(std::move(properties)) {}

    bool IsNothing() const { return properties_.Object() == nullptr; }
    // Both stand for the same object (or both for nothing).
    bool SameAs(const DesignedObject& other) const;

    std::string PropertyValue(const char* name);
    // Sets a property both in the design and on the control itself.
    void SetPropertyValue(const char* name, const std::string& value);
    std::string Name() { return PropertyValue("(Name)"); }
    std::string ClassText();
    bool Selected();
    void SetSelected(bool selected);
    // The object's property names in the order the surface enumerates them.
    std::vector<std::string> PropertyNames();
    // Its place on the form: (Left), (Top), (Left) + (Width), (Top) + (Height).
    RECT Place();

private:
    win::DispatchDriver properties_;
};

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
