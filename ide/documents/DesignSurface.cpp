// Typed late-bound calls on the design surface and its property sets.
#include "DesignSurface.h"

#include "LateBound.h"
#include "VbNumbers.h"

#include "Bstr.h"
#include "DispatchDriver.h"
#include "RuntimeError.h"

namespace velkast::documents {

using shell::CallMember;
using shell::FlagOf;
using shell::GetMember;
using shell::LongOf;
using shell::TextOf;

// Every member here is reached by name at run time, so a misspelt name compiles and shows up only
// as a run-time error when it is called.
std::wstring PropertySet::GetName() const { return TextOf(CallMember(set_.Get(), L"GetName")); }
std::wstring PropertySet::GetClass() const { return TextOf(CallMember(set_.Get(), L"GetClass")); }

std::wstring PropertySet::GetPropertyValue(const std::wstring& name) const
{
    return TextOf(CallMember(set_.Get(), L"GetPropertyValue", {com::Variant(name)}));
}

double PropertySet::NumericValue(const std::wstring& name) const
{
    // A caller cannot tell a stored 0 from a text that is not a number; where that matters, read
    // GetPropertyValue instead.
    return shell::ReadVbNumber(com::AnsiFromWide(GetPropertyValue(name))).value_or(0);
}

long PropertySet::SetPropertyValue(const std::wstring& name, const std::wstring& value, bool setAtTarget)
{
    // There are two ways to fail: the call itself raises an error, while a refusal by the set
    // comes back as a nonzero number that the caller has to look at.
    return LongOf(CallMember(set_.Get(), L"SetPropertyValue",
                             {com::Variant(name), com::Variant(value), com::Variant(setAtTarget)}));
}

long PropertySet::GetPropertyType(const std::wstring& name) const
{
    return LongOf(CallMember(set_.Get(), L"GetPropertyType", {com::Variant(name)}));
}

bool PropertySet::Selected() const { return FlagOf(GetMember(set_.Get(), L"Selected")); }
void PropertySet::SetSelected(bool selected) { shell::PutMember(set_.Get(), L"Selected", com::Variant(selected)); }

std::wstring PropertySet::GetHelp(const std::wstring& name) const
{
    return TextOf(CallMember(set_.Get(), L"GetHelp", {com::Variant(name)}));
}

void PropertySet::InvokePropertyWindow() { CallMember(set_.Get(), L"InvokePropertyWindow"); }

bool PropertySet::AddUserProperty(const std::wstring& name, const std::wstring& value)
{
    return FlagOf(CallMember(set_.Get(), L"AddUserProperty", {com::Variant(name), com::Variant(value)}));
}

void PropertySet::SetPropertyVisible(const std::wstring& name, bool hidden)
{
    // An indexed property: its index, then the value.
    com::DispatchDriver driver(set_.Get());
    const com::Variant arguments[] = {com::Variant(name), com::Variant(hidden)};
    // Invoke reports failure through its HRESULT and does not raise, so the code below turns it
    // into the run-time error. The driver must still be alive then, as it holds the error
    // description.
    const HRESULT hr = driver.Invoke(L"PropertyVisible", DISPATCH_PROPERTYPUT, arguments, nullptr);
    if (FAILED(hr))
        throw errors::RuntimeError(shell::ErrorNumberOf(hr),
                                   com::AnsiFromWide(shell::ErrorTextOf(hr, driver.ErrorDescription())));
}

PropertySet DesignSurface::Properties() const
{
    // Keep this in one expression: the variant from Get lives until the returned set is built, and
    // a bare pointer taken from it could outlast the object it points to.
    return PropertySet(shell::ObjectOf(Get(L"Properties")));
}

com::ComPtr<IDispatch> DesignSurface::Controls() const
{
    // Answers an owning pointer, so the collection stays alive after the variant it came in is
    // gone.
    return shell::ObjectRef(Get(L"Controls"));
}

// The collection is fetched anew for each count, so the number follows the surface; the temporary
// pointer holds it until the call is over.
long DesignSurface::ControlCount() const { return LongOf(CallMember(Controls().Get(), L"Count")); }
long DesignSurface::CountSelected() const { return LongOf(CallMember(Controls().Get(), L"CountSelected")); }

PropertySet DesignSurface::Control(long index) const
{
    // The index goes to the collection unchecked: with 3 controls, 0 to 2 are valid. Each call
    // fetches the collection and then the item, so a loop over the controls makes both calls per
    // control.
    return PropertySet(shell::ObjectOf(CallMember(Controls().Get(), L"Item", {com::Variant(index)})));
}

long DesignSurface::ZoomFactor() const { return LongOf(Get(L"ZoomFactor")); }
bool DesignSurface::Dirty() const { return FlagOf(Get(L"Dirty")); }

com::Variant DesignSurface::Call(const wchar_t* name, std::initializer_list<com::Variant> arguments) const
{
    // The surface is held as a plain pointer with no reference of its own, so whoever made this
    // object must keep the surface alive. Being const protects only this wrapper; the member
    // called may well change the surface.
    return CallMember(surface_, name, arguments);
}

com::Variant DesignSurface::Get(const wchar_t* name) const
{
    return GetMember(surface_, name);
}

void DesignSurface::Put(const wchar_t* name, const com::Variant& value)
{
    shell::PutMember(surface_, name, value);
}

}
