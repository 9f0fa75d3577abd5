// VelkEventSink: a control's events, through its run of the form's event
// map, to the handlers of the window whose control fired.
#include "VelkEventMap.h"

#include "VelkBaseCtrl.h"
#include "VelkControl.h"
#include "VelkWindow.h"

#include <vector>

VelkEventSink::VelkEventSink(VelkBaseCtrl* pControl)
    : m_pControl(pControl), m_pWindow(0), m_pEntries(0), m_nEntries(0), m_pConnectionPoint(0), m_dwCookie(0),
      m_iidEvents(IID_IDispatch)
{
}

VelkEventSink::~VelkEventSink()
{
    // The connection point may still hold a pointer to this sink, and the reference count does not
    // keep the sink alive; the connection has to end before the object does.
    Disconnect();
}

STDMETHODIMP VelkEventSink::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    // The event interface is answered with the plain IDispatch pointer, since its events arrive
    // through Invoke. No AddRef is needed, as the count is not kept.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, m_iidEvents)) {
        *ppv = static_cast<IDispatch*>(this);
        return S_OK;
    }
    // For a hosted control, other interfaces are looked for at its site. The cast gives null for
    // controls of other classes, which then answer E_NOINTERFACE.
    if (VelkControl* pHost = dynamic_cast<VelkControl*>(m_pControl))
        return pHost->QuerySite(riid, ppv);
    *ppv = 0;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) VelkEventSink::AddRef()
{
    // References are not counted: a client's Release does not delete the sink, whose life is
    // decided by whoever created it.
    return 0;
}

STDMETHODIMP_(ULONG) VelkEventSink::Release()
{
    return 0;
}

STDMETHODIMP VelkEventSink::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo)
        *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP VelkEventSink::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkEventSink::Invoke(DISPID dispIdMember, REFIID, LCID, WORD, DISPPARAMS* pDispParams,
                                   VARIANT* pVarResult, EXCEPINFO*, UINT*)
{
    if (pVarResult)
        VariantInit(pVarResult);
    return Fire(dispIdMember, pDispParams, VelkEventFromControl);
}

void VelkEventSink::SetEntries(const VelkEventEntry* pEntries, int nEntries)
{
    // The table is borrowed, not copied, so it has to stay in place as long as events can be
    // fired.
    m_pEntries = pEntries;
    m_nEntries = nEntries;
}

// Runs the handler of the first entry that fits both the DISPID and the origin, and returns its
// result. S_OK also comes back when no window is set or no entry fits.
HRESULT VelkEventSink::Fire(DISPID dispID, DISPPARAMS* pParams, VelkEventOrigin origin)
{
    if (!m_pWindow)
        return S_OK;
    // The mouse over a control: every other control has been left.
    if (dispID == VELK_DISPID_MOUSEMOVE) {
        // Done before the search, so it also happens when the form has no handler for the mouse
        // move.
        m_pWindow->m_pHotControl = m_pControl;
        m_pWindow->MouseLeftControls();
    }
    for (int i = 0; i < m_nEntries; ++i) {
        const VelkEventEntry& entry = m_pEntries[i];
        if (entry.nDispID != dispID || !entry.pfnCall)
            continue;
        // GotFocus and LostFocus of an ActiveX control come from its site;
        // the control's own events of those DISPIDs are others.
        const BOOL bPseudo = entry.nMark == VELK_MARK_FOCUS || entry.nMark == VELK_MARK_MOUSEOUT;
        // Events from the control pass over focus and mouse-out entries, events from the site
        // reach focus entries alone, and events from the library reach entries of any mark. So
        // when a control fires an event of its own under the DISPID of a focus entry, that entry
        // is passed over and the search goes on to a later one.
        if ((origin == VelkEventFromControl && bPseudo) || (origin == VelkEventFromSite && entry.nMark != VELK_MARK_FOCUS))
            continue;
        m_pWindow->m_pHotControl = m_pControl;
        return entry.pfnCall(m_pWindow, entry.pfnHandler, pParams);
    }
    return S_OK;
}

HRESULT VelkEventSink::Fire(DISPID dispID, VARIANT* pArguments, UINT nCount)
{
    // DISPPARAMS holds the arguments from the last to the first.
    std::vector<VARIANT> reversed(pArguments, pArguments + nCount);
    // Two arguments x, y become y, x: index 0 takes pArguments[1]. The copies are bitwise and are
    // not cleared, so the caller keeps ownership of strings and objects.
    for (UINT i = 0; i < nCount; ++i)
        reversed[i] = pArguments[nCount - 1 - i];
    DISPPARAMS params = {nCount ? &reversed[0] : 0, 0, nCount, 0};
    return Fire(dispID, &params, VelkEventFromLibrary);
}

IID VelkEventSink::FindEventsIID(IUnknown* pControl)
{
    // IID_NULL stands for "not found" throughout: it starts the second search, ends the loop once
    // it is replaced, and tells Connect that there is nothing to connect to.
    IID iidEvents = IID_NULL;
    IProvideClassInfo2* pInfo2 = 0;
    if (SUCCEEDED(pControl->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&pInfo2)))) {
        if (FAILED(pInfo2->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &iidEvents)))
            iidEvents = IID_NULL;
        pInfo2->Release();
    }
    if (!IsEqualIID(iidEvents, IID_NULL))
        return iidEvents;
    // The default source interface of the coclass.
    IProvideClassInfo* pInfo = 0;
    ITypeInfo* pClass = 0;
    TYPEATTR* pAttr = 0;
    // Each step runs only if the one before succeeded. The pointers of steps not reached stay
    // null, which is what the cleanup at the end tests.
    if (SUCCEEDED(pControl->QueryInterface(IID_IProvideClassInfo, reinterpret_cast<void**>(&pInfo))) &&
        SUCCEEDED(pInfo->GetClassInfo(&pClass)) && SUCCEEDED(pClass->GetTypeAttr(&pAttr))) {
        const INT wanted = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;
        for (UINT i = 0; i < pAttr->cImplTypes && IsEqualIID(iidEvents, IID_NULL); ++i) {
            INT flags = 0;
            HREFTYPE hRef = 0;
            ITypeInfo* pEvents = 0;
            TYPEATTR* pEventsAttr = 0;
            // Both flags are required: the default flag is 1 and the source flag 2, so wanted is
            // 3. The default incoming interface has 1 alone and is passed over.
            if (FAILED(pClass->GetImplTypeFlags(i, &flags)) || (flags & wanted) != wanted ||
                FAILED(pClass->GetRefTypeOfImplType(i, &hRef)) || FAILED(pClass->GetRefTypeInfo(hRef, &pEvents)))
                continue;
            if (SUCCEEDED(pEvents->GetTypeAttr(&pEventsAttr))) {
                iidEvents = pEventsAttr->guid;
                pEvents->ReleaseTypeAttr(pEventsAttr);
            }
            pEvents->Release();
        }
    }
    // The attributes go back to the type information that gave them, so this comes before pClass
    // is released.
    if (pAttr)
        pClass->ReleaseTypeAttr(pAttr);
    if (pClass)
        pClass->Release();
    if (pInfo)
        pInfo->Release();
    return iidEvents;
}

BOOL VelkEventSink::Connect(IUnknown* pControl)
{
    Disconnect();
    const IID iidEvents = FindEventsIID(pControl);
    if (IsEqualIID(iidEvents, IID_NULL))
        return FALSE;
    // Set before Advise, because a connection point commonly asks the sink for its event
    // interface, and QueryInterface answers for the IID stored here.
    m_iidEvents = iidEvents;
    IConnectionPointContainer* pContainer = 0;
    IConnectionPoint* pPoint = 0;
    if (FAILED(pControl->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&pContainer))))
        return FALSE;
    const HRESULT hr = pContainer->FindConnectionPoint(iidEvents, &pPoint);
    pContainer->Release();
    if (FAILED(hr))
        return FALSE;
    DWORD dwCookie = 0;
    if (FAILED(pPoint->Advise(static_cast<IDispatch*>(this), &dwCookie))) {
        pPoint->Release();
        return FALSE;
    }
    // The reference from FindConnectionPoint is kept here, and Disconnect releases it.
    m_pConnectionPoint = pPoint;
    m_dwCookie = dwCookie;
    return TRUE;
}

// Takes over a connection that already exists, known by its cookie, without a second Advise; from
// then on Disconnect ends it. A cookie of 0 means no connection. The point is looked up under the
// IID that m_iidEvents holds at the time.
void VelkEventSink::Adopt(IUnknown* pControl, DWORD dwCookie)
{
    Disconnect();
    IConnectionPointContainer* pContainer = 0;
    if (!dwCookie ||
        FAILED(pControl->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&pContainer))))
        return;
    IConnectionPoint* pPoint = 0;
    if (SUCCEEDED(pContainer->FindConnectionPoint(m_iidEvents, &pPoint))) {
        m_pConnectionPoint = pPoint;
        m_dwCookie = dwCookie;
    }
    pContainer->Release();
}

void VelkEventSink::Disconnect()
{
    if (m_pConnectionPoint) {
        m_pConnectionPoint->Unadvise(m_dwCookie);
        m_pConnectionPoint->Release();
    }
    // Clearing both makes a repeated call harmless: Connect, Adopt and the destructor call this
    // without checking first.
    m_pConnectionPoint = 0;
    m_dwCookie = 0;
}
