// ControlBase's IOleObject: the client site, verbs, extent, advise sinks and
// the class's OLE status.
#include "ControlBase.h"
#include "Retval.h"

namespace velkast::activex {

// Answers the container's calls on the control as an embedded object. The client site kept here is
// the one that in-place activation, focus reports and saving on close go through. Verbs that show
// or activate the control lead to InPlaceActivate, and Close ends the same state through
// InPlaceDeactivate. The extent is shared with the persistence code, so a change to it marks the
// control modified.
STDMETHODIMP ControlBase::SetClientSite(IOleClientSite* site)
{
    clientSite_ = com::ComPtr<IOleClientSite>(site);
    if (site)
        AmbientChanged(DISPID_UNKNOWN);
    return S_OK;
}

STDMETHODIMP ControlBase::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = clientSite_.Get();
    // The caller receives a counted reference of its own and must release it. With no site set it
    // gets null and still S_OK.
    if (*site)
        (*site)->AddRef();
    return S_OK;
}

STDMETHODIMP ControlBase::Close(DWORD saveOption)
{
    // The save comes before deactivation, while the control still has its window and in-place
    // state. An unmodified control, or one without a site, is closed without saving.
    if ((saveOption == OLECLOSE_SAVEIFDIRTY && modified_) && clientSite_)
        clientSite_->SaveObject();
    InPlaceDeactivate();
    if (adviseHolder_)
        adviseHolder_->SendOnClose();
    return S_OK;
}

STDMETHODIMP ControlBase::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ControlBase::GetClipboardData(DWORD, IDataObject** data)
{
    if (data)
        *data = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ControlBase::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect)
{
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE:
        // The parent window and rectangle are passed along but not used there: InPlaceActivate
        // asks the in-place site for both.
        return InPlaceActivate(verb, site, parent, rect);
    case OLEIVERB_HIDE:
        if (window_)
            ShowWindow(window_, SW_HIDE);
        return S_OK;
    default:
        return OLEOBJ_S_INVALIDVERB;
    }
}

STDMETHODIMP ControlBase::EnumVerbs(IEnumOLEVERB** verbs)
{
    return OleRegEnumVerbs(*info_.clsid, verbs);
}

STDMETHODIMP ControlBase::GetUserClassID(CLSID* clsid)
{
    return GetClassID(clsid);
}

STDMETHODIMP ControlBase::GetUserType(DWORD form, LPOLESTR* userType)
{
    return OleRegGetUserType(*info_.clsid, form, userType);
}

STDMETHODIMP ControlBase::SetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (size->cx <= 0 || size->cy <= 0)
        return E_INVALIDARG;
    // Setting the same size again must not mark the control modified. A new control that is given
    // 2540 by 2540 keeps modified_ as it was.
    if (size->cx != extent_.cx || size->cy != extent_.cy) {
        extent_ = *size;
        SetModified();
    }
    return S_OK;
}

STDMETHODIMP ControlBase::GetExtent(DWORD aspect, SIZEL* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = extent_;
    return S_OK;
}

STDMETHODIMP ControlBase::Advise(IAdviseSink* sink, DWORD* connection)
{
    // The holder is created by the first Advise, so a null holder elsewhere means that no sink has
    // ever been connected.
    if (!adviseHolder_) {
        const HRESULT hr = CreateOleAdviseHolder(adviseHolder_.Receive());
        if (FAILED(hr))
            return hr;
    }
    return adviseHolder_->Advise(sink, connection);
}

STDMETHODIMP ControlBase::Unadvise(DWORD connection)
{
    if (!adviseHolder_)
        return OLE_E_NOCONNECTION;
    return adviseHolder_->Unadvise(connection);
}

STDMETHODIMP ControlBase::EnumAdvise(IEnumSTATDATA** advise)
{
    if (!advise)
        return E_POINTER;
    *advise = nullptr;
    if (!adviseHolder_)
        return E_FAIL;
    return adviseHolder_->EnumAdvise(advise);
}

STDMETHODIMP ControlBase::GetMiscStatus(DWORD aspect, DWORD* status)
{
    // The status bits apply to the content aspect alone; another aspect, such as DVASPECT_ICON, is
    // answered with 0.
    return velkast::com::Retval(status, [&] { return aspect == DVASPECT_CONTENT ? info_.miscStatus : 0; });
}

} // namespace velkast::activex
