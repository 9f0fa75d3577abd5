/*
 * Answers automation calls on the form's control collection by turning COM arguments into model
 * types and model results back into COM ones. Each interface method runs its work through
 * WithSites, directly or by way of Read, so the raw model pointer is followed only while the
 * collection's lifetime token is alive. Methods that yield a control pass its property set through
 * Answer, which wraps it with the stored parent. A lookup that finds nothing still succeeds and
 * hands back null.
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

} // namespace

// The raw pointer does not keep the collection alive; the weak token taken beside it tells whether
// it may still be followed, so reach controls_ through Sites() only.
ControlsObject::ControlsObject(Controls& controls, IDispatch* parent)
    : DualObject(DIID_IControls)
    , controls_(&controls)
    , alive_(controls.Lifetime().Watch())
    , parent_(parent)
{
}

ComPtr<IDispatch> ControlsObject::Wrap(Controls& controls, IDispatch* parent)
{
    // A failed allocation gives a null pointer instead of an exception, which must not cross a COM
    // boundary; the caller then gets an empty pointer.
    ComPtr<ControlsObject> object(new (std::nothrow) ControlsObject(controls, parent));
    ComPtr<IDispatch> dispatch;
    if (object)
        object->QueryInterface(IID_IDispatch, dispatch.ReceiveVoid());
    return dispatch;
}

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
    return WithSites([&](Controls& sites) {
        return Answer(sites.HitTest({x, y}), result);
    });
}

STDMETHODIMP ControlsObject::DeleteSelection()
{
    return WithSites([&](Controls& sites) {
        sites.DeleteSelection();
        return S_OK;
    });
}

STDMETHODIMP ControlsObject::SelectAllControls(VARIANT_BOOL select)
{
    return WithSites([&](Controls& sites) {
        sites.SelectAllControls(select != VARIANT_FALSE);
        return S_OK;
    });
}

STDMETHODIMP ControlsObject::SetSelectionRectangle(long left, long top, long right, long bottom)
{
    return WithSites([&](Controls& sites) {
        sites.SetSelectionRectangle({left, top, right, bottom});
        return S_OK;
    });
}

STDMETHODIMP ControlsObject::CountSelected(long* result)
{
    return Read(result, [&](Controls& sites) { return sites.CountSelected(); });
}

STDMETHODIMP ControlsObject::Count(long* result)
{
    return Read(result, [&](Controls& sites) { return sites.Count(); });
}

STDMETHODIMP ControlsObject::SelectControl(BSTR controlName, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return WithSites([&](Controls& sites) {
        return Answer(sites.SelectControl(AnsiFromBstr(controlName)), result);
    });
}

STDMETHODIMP ControlsObject::Item(VARIANT index, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return WithSites([&](Controls& sites) {
        // The view points into a temporary string that lives until the end of the whole call
        // expression, so it must not be kept beyond it.
        if (V_VT(&index) == VT_BSTR)
            return Answer(sites.Item(std::string_view(AnsiFromBstr(V_BSTR(&index)))), result);
        if (V_VT(&index) == (VT_BSTR | VT_BYREF))
            return Answer(sites.Item(std::string_view(AnsiFromBstr(*V_BSTRREF(&index)))), result);
        // Other types are read as a position: a double 3.0 becomes 3, the string case having been
        // taken above. What cannot be converted answers null with S_OK. A VT_I4 owns nothing, so
        // position needs no clearing.
        VARIANT position;
        VariantInit(&position);
        if (FAILED(VariantChangeType(&position, &index, 0, VT_I4)))
            return S_OK;
        return Answer(sites.Item(static_cast<std::int64_t>(V_I4(&position))), result);
    });
}

STDMETHODIMP ControlsObject::EnumControls(IDispatch* enumObject)
{
    return WithSites([&](Controls& sites) {
        EnumDriver driver(enumObject);
        if (driver.SetMember(L"EnumControls"))
            sites.EnumControls(
                [&](const std::string& name, const std::string& className) { return driver.Call(name, className); });
        return S_OK;
    });
}

STDMETHODIMP ControlsObject::CreateControl(
    BSTR progId, BSTR name, long left, long top, long right, long bottom, IDispatch** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return WithSites([&](Controls& sites) {
        return Answer(
            sites.CreateControl(AnsiFromBstr(progId), AnsiFromBstr(name), {left, top, right, bottom}), result);
    });
}

STDMETHODIMP ControlsObject::BringSelectedToFront()
{
    return WithSites([&](Controls& sites) {
        sites.BringSelectedToFront();
        return S_OK;
    });
}

STDMETHODIMP ControlsObject::SendSelectedToBack()
{
    return WithSites([&](Controls& sites) {
        sites.SendSelectedToBack();
        return S_OK;
    });
}

} // namespace designpad::win
