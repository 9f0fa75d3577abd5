// The extended control of a hosted control: Name and Enabled, the rest
// passed to the control.
#include "ExtendedControl.h"

#include "QSiteEx.h"
#include "QSiteExInterfaces.h"

#include "Bstr.h"

#include "Properties.h"

#include <olectl.h>

#include <new>

using velkast::com::ComPtr;

namespace designpad::win {

// Stands in front of a hosted control's IDispatch, answering reads of two properties itself and
// forwarding the other calls. The control is fetched through the site on each call and not stored,
// so a site without a control gives an error result instead of a stale pointer. Creation does not
// throw: when memory runs out, Make returns an empty pointer, which its caller must check.
ComPtr<ExtendedControl> ExtendedControl::Make(QSiteExInterfaces& site)
{
    return ComPtr<ExtendedControl>(new (std::nothrow) ExtendedControl(site));
}

ExtendedControl::ExtendedControl(QSiteExInterfaces& site)
    : site_(&site)
{
}

// The pointer is borrowed: the methods here use it for one call and do not release it.
IDispatch* ExtendedControl::Control() const
{
    QSiteEx* site = site_->Site();
    return site ? site->GetDispatch() : nullptr;
}

STDMETHODIMP ExtendedControl::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // IDispatch must be answered here, or clients would get the control's own and bypass Invoke
    // below. For other interfaces the pointer returned is the control's.
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    IDispatch* control = Control();
    return control ? control->QueryInterface(riid, object) : E_NOINTERFACE;
}

STDMETHODIMP ExtendedControl::GetTypeInfoCount(UINT* count)
{
    IDispatch* control = Control();
    return control ? control->GetTypeInfoCount(count) : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP ExtendedControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    IDispatch* control = Control();
    return control ? control->GetTypeInfo(index, locale, info) : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP ExtendedControl::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    IDispatch* control = Control();
    return control ? control->GetIDsOfNames(riid, names, count, locale, ids) : DISP_E_UNKNOWNNAME;
}

STDMETHODIMP ExtendedControl::Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* parameters,
    VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    // The flag is tested as a bit because some clients combine DISPATCH_METHOD with
    // DISPATCH_PROPERTYGET. Puts, calls with arguments and calls without a result go on to the
    // control, even for these two DISPIDs.
    const bool plainGet = (flags & DISPATCH_PROPERTYGET) && (!parameters || parameters->cArgs == 0);
    QSiteEx* site = site_->Site();
    if (plainGet && site && result && (id == DISPID_Name || id == DISPID_ENABLED)) {
        VariantClear(result);
        if (id == DISPID_ENABLED) {
            V_VT(result) = VT_BOOL;
            // Enabled reads as true whatever the control's own state, which is not consulted.
            V_BOOL(result) = VARIANT_TRUE;
        } else {
            const Properties* set = site->PropertySet();
            V_VT(result) = VT_BSTR;
            // Detach hands the BSTR to the result, so the caller frees it. Without a property set
            // the name is an empty string, and the call still succeeds.
            V_BSTR(result) = velkast::com::Bstr::FromAnsi(set ? set->GetName() : std::string()).Detach();
        }
        return S_OK;
    }
    IDispatch* control = Control();
    if (!control)
        return DISP_E_MEMBERNOTFOUND;
    return control->Invoke(id, riid, locale, flags, parameters, result, exception, argumentError);
}

} // namespace designpad::win
