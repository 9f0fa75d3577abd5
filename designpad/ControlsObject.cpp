/*
 * Exposes a Controls collection to automation clients. The methods check their out pointer, if
 * they have one, then ask Sites() for the collection and answer kObjectGone when it gives null;
 * only then do they forward the call. Property sets that come back go through Answer, which wraps
 * them as dispatch objects. A lookup that finds nothing is therefore a success with a null object,
 * not an error.
 */
#include "ControlsObject.h"

#include "Bstr.h"
#include "EnumDriver.h"
#include "designpad.h"
#include "PropertiesObject.h"

#include <new>

using velkast::com::AnsiFromBstr;
using velkast::com::ComPtr;

namespace designpad::win {

namespace {

constexpr const wchar_t* kGone = L"The controls collection no longer exists";

} // namespace

// Keeps a plain pointer to the collection beside a watch on its lifetime. The wrapper does not own
// the collection, and a client may hold the wrapper for longer than the collection lives.
ControlsObject::ControlsObject(Controls& controls, IDispatch* parent)
    : DualObject(DIID_IControls)
    , controls_(&controls)
    , alive_(controls.Lifetime().Watch())
    , parent_(parent)
{
}

ComPtr<IDispatch> ControlsObject::Wrap(Controls& controls, IDispatch* parent)
{
    // With the non-throwing new, a failed allocation gives a null dispatch pointer instead of an
    // exception.
    ComPtr<ControlsObject> object(new (std::nothrow) ControlsObject(controls, parent));
    ComPtr<IDispatch> dispatch;
    if (object)
        object->QueryInterface(IID_IDispatch, dispatch.ReceiveVoid());
    return dispatch;
}

// Wraps a property set for the caller, who receives the reference through Detach. A null set gives
// a null object with S_OK. The new object gets this collection's parent as its parent, not the
// collection itself.
HRESULT ControlsObject::Answer(Properties* set, IDispatch** result) const
{
    *result = PropertiesObject::Wrap(set, parent_.Get()).Detach();
    return S_OK;
}

STDMETHODIMP ControlsObject::HitTest(long x, long y, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    // The result is already null at this point, so a caller who ignores the error finds no stale
    // pointer.
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    return Answer(sites->HitTest({x, y}), result);
}

STDMETHODIMP ControlsObject::DeleteSelection()
{
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    sites->DeleteSelection();
    return S_OK;
}

STDMETHODIMP ControlsObject::SelectAllControls(VARIANT_BOOL select)
{
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    // Automation callers may pass any nonzero number as true, so the test is against VARIANT_FALSE
    // and not against VARIANT_TRUE.
    sites->SelectAllControls(select != VARIANT_FALSE);
    return S_OK;
}

STDMETHODIMP ControlsObject::SetSelectionRectangle(long left, long top, long right, long bottom)
{
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    // The four numbers are edges, not an origin with a width and a height.
    sites->SetSelectionRectangle({left, top, right, bottom});
    return S_OK;
}

STDMETHODIMP ControlsObject::CountSelected(long* result)
{
    if (!result)
        return E_POINTER;
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    *result = sites->CountSelected();
    return S_OK;
}

STDMETHODIMP ControlsObject::Count(long* result)
{
    if (!result)
        return E_POINTER;
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    *result = sites->Count();
    return S_OK;
}

STDMETHODIMP ControlsObject::SelectControl(BSTR controlName, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    return Answer(sites->SelectControl(AnsiFromBstr(controlName)), result);
}

// Finds a control by name or by position, depending on the type of the variant. A string is taken
// as a name even if it looks like a number: a VT_BSTR "3" asks for the control named 3, while a
// VT_I2 3 is converted and asks for position 3.
STDMETHODIMP ControlsObject::Item(VARIANT index, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    // The view points into a temporary string, which lives until the whole call expression has
    // finished.
    if (V_VT(&index) == VT_BSTR)
        return Answer(sites->Item(std::string_view(AnsiFromBstr(V_BSTR(&index)))), result);
    // Script engines often pass a variable by reference, so the string is then one pointer further
    // away.
    if (V_VT(&index) == (VT_BSTR | VT_BYREF))
        return Answer(sites->Item(std::string_view(AnsiFromBstr(*V_BSTRREF(&index)))), result);
    VARIANT position;
    VariantInit(&position);
    // An index that cannot become a number matches no control: the caller gets S_OK and the null
    // set above.
    if (FAILED(VariantChangeType(&position, &index, 0, VT_I4)))
        return S_OK;
    return Answer(sites->Item(static_cast<std::int64_t>(V_I4(&position))), result);
}

STDMETHODIMP ControlsObject::EnumControls(IDispatch* enumObject)
{
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    EnumDriver driver(enumObject);
    // Without a usable EnumControls member on the client's object nothing is enumerated, and the
    // call still succeeds.
    if (driver.SetMember(L"EnumControls"))
        sites->EnumControls(
            [&](const std::string& name, const std::string& className) { return driver.Call(name, className); });
    return S_OK;
}

STDMETHODIMP ControlsObject::CreateControl(
    BSTR progId, BSTR name, long left, long top, long right, long bottom, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    // When the collection returns no property set, the caller sees S_OK with a null object, so the
    // result must be tested as well as the HRESULT.
    return Answer(sites->CreateControl(AnsiFromBstr(progId), AnsiFromBstr(name), {left, top, right, bottom}), result);
}

STDMETHODIMP ControlsObject::BringSelectedToFront()
{
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    sites->BringSelectedToFront();
    return S_OK;
}

STDMETHODIMP ControlsObject::SendSelectedToBack()
{
    Controls* sites = Sites();
    if (!sites)
        return Fail(kGone, kObjectGone);
    sites->SendSelectedToBack();
    return S_OK;
}

} // namespace designpad::win
