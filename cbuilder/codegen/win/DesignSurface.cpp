// Late-bound calls on the design surface.
#include "DesignSurface.h"

#include "SurfaceEnumeration.h"

#include "Bstr.h"

namespace cbuilder::codegen {

using win::AnsiArgument;
using win::CallMember;
using win::GetMember;
using win::Variant;

// The surface gives its handle as a 32-bit number. Widening it through LONG_PTR extends the sign,
// which is how a window handle is carried over to a 64-bit pointer.
HWND DesignSurface::Window()
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(win::NumberOf(GetMember(surface_, L"hWnd"))));
}

std::string DesignSurface::FormName()
{
    return FormProperties().GetName();
}

DesignedObject DesignSurface::FormProperties()
{
    return DesignedObject(win::ObjectOf(GetMember(surface_, L"Properties")));
}

// Read as a whole number, so a zoom between two steps can't be told from this.
long DesignSurface::ZoomFactor()
{
    return win::NumberOf(GetMember(surface_, L"ZoomFactor"));
}

win::DispatchDriver DesignSurface::Controls()
{
    return win::ObjectOf(GetMember(surface_, L"Controls"));
}

// The count is asked for first because the enumeration needs it. The names arrive as wide text and
// are returned in the ANSI code page, where a character it lacks can't be kept.
std::vector<std::string> DesignSurface::ControlNames()
{
    win::DispatchDriver controls = Controls();
    const long count = win::NumberOf(CallMember(controls, L"Count"));
    std::vector<std::string> names;
    for (const designpad::EnumeratedEntry& entry : EnumeratedBy(controls, L"EnumControls", count))
        names.push_back(velkast::com::AnsiFromWide(entry.Name));
    return names;
}

DesignedObject DesignSurface::Item(const std::string& name)
{
    win::DispatchDriver controls = Controls();
    return DesignedObject(win::ObjectOf(CallMember(controls, L"Item", {AnsiArgument(name)})));
}

// Fetches the objects one by one by their position, counted from 0, with the same member that Item
// calls with a name. The count is read once, so the form must not gain or lose objects during the
// loop.
std::vector<DesignedObject> DesignSurface::ControlObjects()
{
    win::DispatchDriver controls = Controls();
    const long count = win::NumberOf(CallMember(controls, L"Count"));
    std::vector<DesignedObject> objects;
    for (long index = 0; index < count; ++index)
        objects.emplace_back(win::ObjectOf(CallMember(controls, L"Item", {Variant(index)})));
    return objects;
}

long DesignSurface::CountSelected()
{
    win::DispatchDriver controls = Controls();
    return win::NumberOf(CallMember(controls, L"CountSelected"));
}

// Calls the surface's selecting member with false, which turns it into clearing the selection.
void DesignSurface::DeselectAll()
{
    win::DispatchDriver controls = Controls();
    CallMember(controls, L"SelectAllControls", {Variant(false)});
}

// The surface writes its answer into the arguments themselves, so they are passed by reference and
// Invoke is called directly. The caller's point is set only after success and keeps its old value
// on failure.
bool DesignSurface::ConvertPoint(const wchar_t* member, POINT& point)
{
    DISPID id = 0;
    if (FAILED(surface_.IdOfName(member, id)))
        return false;
    LONG x = point.x;
    LONG y = point.y;
    // The arguments stand last first.
    VARIANT arguments[2];
    // For the point {10, 20} the first element refers to y, 20, and the second to x, 10. Both only
    // point at the locals above, so there is nothing to clear afterwards.
    V_VT(&arguments[0]) = VT_BYREF | VT_I4;
    V_I4REF(&arguments[0]) = &y;
    V_VT(&arguments[1]) = VT_BYREF | VT_I4;
    V_I4REF(&arguments[1]) = &x;
    DISPPARAMS parameters{arguments, nullptr, 2, 0};
    if (FAILED(surface_.Object()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr,
                                         nullptr, nullptr)))
        return false;
    point = {x, y};
    return true;
}

// The surface looks for controls in design coordinates, so the pixels are converted first. If that
// fails the result is nothing, because a lookup with unconverted pixels could find the wrong
// control.
DesignedObject DesignSurface::ControlFromPoint(POINT client)
{
    POINT design = client;
    if (!ConvertPoint(L"FromScreenToReal", design))
        return {};
    return DesignedObject(win::ObjectOf(CallMember(surface_, L"ControlFromPoint",
                                                   {Variant(static_cast<long>(design.x)),
                                                    Variant(static_cast<long>(design.y))})));
}

// The result of the conversion is not looked at: when the call fails, the caller gets the design
// point back unchanged.
POINT DesignSurface::FromRealToScreen(POINT design)
{
    POINT client = design;
    ConvertPoint(L"FromRealToScreen", client);
    return client;
}

void DesignSurface::Refresh()
{
    CallMember(surface_, L"Refresh");
}

} // namespace cbuilder::codegen
