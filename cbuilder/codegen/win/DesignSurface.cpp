// Late-bound calls on the design surface.
#include "DesignSurface.h"

#include "clsEnumeratorObject.h"

#include "Bstr.h"

#include <cstdlib>

namespace cbuilder::codegen {

using win::AnsiArgument;
using win::AnsiOf;
using win::CallMember;
using win::GetMember;
using win::Variant;

namespace {

// The names an enumeration collected, in order.
std::vector<std::string> CollectedNames(velkast::codegen::clsEnumerator& entries)
{
    std::vector<std::string> names;
    for (long index = 1; index < entries.GetCount(); ++index)
        names.push_back(velkast::com::AnsiFromWide(entries.GetName(index)));
    return names;
}

Variant EnumeratorArgument(velkast::codegen::clsEnumeratorObject& enumerator)
{
    return Variant(static_cast<IDispatch*>(&enumerator));
}

// A number at the start of a value text, as Val reads it; 0 for none.
long LeadingNumber(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

bool DesignedObject::SameAs(const DesignedObject& other) const
{
    if (IsNothing() || other.IsNothing())
        return IsNothing() == other.IsNothing();
    velkast::com::ComPtr<IUnknown> mine;
    velkast::com::ComPtr<IUnknown> theirs;
    properties_.Object()->QueryInterface(IID_IUnknown, mine.ReceiveVoid());
    other.properties_.Object()->QueryInterface(IID_IUnknown, theirs.ReceiveVoid());
    return mine.Get() == theirs.Get();
}

std::string DesignedObject::PropertyValue(const char* name)
{
    return AnsiOf(CallMember(properties_, L"GetPropertyValue", {AnsiArgument(name)}));
}

void DesignedObject::SetPropertyValue(const char* name, const std::string& value)
{
    CallMember(properties_, L"SetPropertyValue", {AnsiArgument(name), AnsiArgument(value), Variant(true)});
}

std::string DesignedObject::ClassText()
{
    return AnsiOf(CallMember(properties_, L"GetClass"));
}

bool DesignedObject::Selected()
{
    return win::BooleanOf(GetMember(properties_, L"Selected"));
}

void DesignedObject::SetSelected(bool selected)
{
    win::PutMember(properties_, L"Selected", Variant(selected));
}

std::vector<std::string> DesignedObject::PropertyNames()
{
    const long count = win::NumberOf(CallMember(properties_, L"CountProperties"));
    auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
    enumerator->Entries().StartPropertyEnumeration(static_cast<short>(count));
    CallMember(properties_, L"EnumProperties", {EnumeratorArgument(*enumerator.Get())});
    return CollectedNames(enumerator->Entries());
}

RECT DesignedObject::Place()
{
    const long left = LeadingNumber(PropertyValue("(Left)"));
    const long top = LeadingNumber(PropertyValue("(Top)"));
    return {left, top, left + LeadingNumber(PropertyValue("(Width)")), top + LeadingNumber(PropertyValue("(Height)"))};
}

HWND DesignSurface::Window()
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(win::NumberOf(GetMember(surface_, L"hWnd"))));
}

std::string DesignSurface::FormName()
{
    win::DispatchDriver properties = win::ObjectOf(GetMember(surface_, L"Properties"));
    return AnsiOf(CallMember(properties, L"GetName"));
}

DesignedObject DesignSurface::FormProperties()
{
    return DesignedObject(win::ObjectOf(GetMember(surface_, L"Properties")));
}

long DesignSurface::ZoomFactor()
{
    return win::NumberOf(GetMember(surface_, L"ZoomFactor"));
}

win::DispatchDriver DesignSurface::Controls()
{
    return win::ObjectOf(GetMember(surface_, L"Controls"));
}

std::vector<std::string> DesignSurface::ControlNames()
{
    win::DispatchDriver controls = Controls();
    const long count = win::NumberOf(CallMember(controls, L"Count"));
    auto enumerator = velkast::codegen::clsEnumeratorObject::Create();
    enumerator->Entries().StartPropertyEnumeration(static_cast<short>(count));
    CallMember(controls, L"EnumControls", {EnumeratorArgument(*enumerator.Get())});
    return CollectedNames(enumerator->Entries());
}

DesignedObject DesignSurface::Item(const std::string& name)
{
    win::DispatchDriver controls = Controls();
    return DesignedObject(win::ObjectOf(CallMember(controls, L"Item", {AnsiArgument(name)})));
}

long DesignSurface::CountSelected()
{
    win::DispatchDriver controls = Controls();
    return win::NumberOf(CallMember(controls, L"CountSelected"));
}

void DesignSurface::DeselectAll()
{
    win::DispatchDriver controls = Controls();
    CallMember(controls, L"SelectAllControls", {Variant(false)});
}

bool DesignSurface::ConvertPoint(const wchar_t* member, POINT& point)
{
    DISPID id = 0;
    if (FAILED(surface_.IdOfName(member, id)))
        return false;
    LONG x = point.x;
    LONG y = point.y;
    // The arguments stand last first.
    VARIANT arguments[2];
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

DesignedObject DesignSurface::ControlFromPoint(POINT client)
{
    POINT design = client;
    if (!ConvertPoint(L"FromScreenToReal", design))
        return {};
    return DesignedObject(win::ObjectOf(CallMember(surface_, L"ControlFromPoint",
                                                   {Variant(static_cast<long>(design.x)),
                                                    Variant(static_cast<long>(design.y))})));
}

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
