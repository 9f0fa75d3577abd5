/*
 * Receives a control's events as an IDispatch object and hands each one to its site by DISPID.
 * After Disconnect the pointer to the site is null, and events are accepted but go nowhere.
 */
#include "EventSink.h"

#include "ControlSite.h"
#include "Retval.h"

namespace velkast::activex {

STDMETHODIMP EventSink::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // The source interface's own IID gets the IDispatch pointer too, because its events arrive
    // through Invoke.
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != eventsId_) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP EventSink::GetTypeInfoCount(UINT* count)
{
    return velkast::com::Retval(count, [&] { return 0; });
}

STDMETHODIMP EventSink::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    if (typeInfo)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO*, UINT*)
{
    if (result)
        VariantInit(result);
    // The site takes a reference, so null parameters become an empty argument list.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    if (site_)
        site_->ControlEvent(id, parameters ? *parameters : none);
    return S_OK;
}

} // namespace velkast::activex
