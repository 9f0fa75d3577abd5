// The site objects of a hosted ActiveX control.
#include "VelkControlSites.h"

#include "VelkControl.h"
#include "VelkConversion.h"
#include "VelkWindow.h"

namespace {

// The extended control's Name.
const DISPID ExtenderNameDispID = -800;

// Returns a new BSTR that the caller has to free. Both callers put it in a VT_BSTR VARIANT, so it
// is freed when the receiver clears that. A host with a null name gives a zero-length string, not
// a null one.
BSTR DesignName(VelkControl* pHost)
{
    const char* pszName = pHost->GetName() ? pHost->GetName() : "";
    return VelkBSTRFromAnsi(pszName, lstrlenA(pszName));
}

} // namespace

HRESULT VelkSiteBase::Query(REFIID riid, void** ppv)
{
    // The host answers for its sites, so a control that holds one site can ask it for an interface
    // that another site object implements.
    return m_pHost->QuerySite(riid, ppv);
}

VelkWindow* VelkSiteBase::Form() const
{
    return m_pHost->GetParent();
}

HWND VelkSiteBase::FormWindow() const
{
    // Gives 0 while the host has no parent window. GetWindow and SetCapture(TRUE) take the handle
    // from here when the control has no window of its own to offer.
    return Form() ? Form()->m_hWnd : 0;
}

// ---- client site ----

STDMETHODIMP VelkClientSite::SaveObject()
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkClientSite::GetMoniker(DWORD, DWORD, IMoniker** ppMoniker)
{
    if (ppMoniker)
        *ppMoniker = 0;
    return E_NOTIMPL;
}

STDMETHODIMP VelkClientSite::GetContainer(IOleContainer** ppContainer)
{
    if (!ppContainer)
        return E_POINTER;
    *ppContainer = 0;
    // The out pointer is already null here, so a control that ignores the error still finds no
    // stale pointer.
    if (!Form())
        return E_NOINTERFACE;
    HRESULT hr = Form()->GetContainerInterface(IID_IOleContainer, reinterpret_cast<void**>(ppContainer));
    // The caller will release what it gets, so the reference is added here, and only once the
    // lookup has succeeded.
    if (SUCCEEDED(hr))
        (*ppContainer)->AddRef();
    return hr;
}

STDMETHODIMP VelkClientSite::ShowObject()
{
    return S_OK;
}

STDMETHODIMP VelkClientSite::OnShowWindow(BOOL)
{
    return S_OK;
}

STDMETHODIMP VelkClientSite::RequestNewObjectLayout()
{
    ::InvalidateRect(FormWindow(), &m_pHost->GetRect(), TRUE);
    return S_OK;
}

// ---- control site ----

STDMETHODIMP VelkControlSite::OnControlInfoChanged()
{
    return S_OK;
}

STDMETHODIMP VelkControlSite::LockInPlaceActive(BOOL)
{
    return S_OK;
}

STDMETHODIMP VelkControlSite::GetExtendedControl(IDispatch** ppDisp)
{
    if (!ppDisp)
        return E_POINTER;
    *ppDisp = static_cast<IDispatch*>(&m_pHost->m_pSites->m_extender);
    (*ppDisp)->AddRef();
    return S_OK;
}

// Converts one point between HIMETRIC and the form's pixels, which are the container units here.
// The direction comes from dwFlags, and HIMETRICTOCONTAINER wins if both directions are set. The
// flags that tell a position from a size are not looked at. A host with no form gets E_POINTER, as
// there is nothing to convert with.
STDMETHODIMP VelkControlSite::TransformCoords(POINTL* pPtlHimetric, POINTF* pPtfContainer, DWORD dwFlags)
{
    if (!pPtlHimetric || !pPtfContainer || !Form())
        return E_POINTER;
    if (dwFlags & XFORMCOORDS_HIMETRICTOCONTAINER) {
        POINT point = {pPtlHimetric->x, pPtlHimetric->y};
        Form()->HimetricToPixels(&point);
        pPtfContainer->x = static_cast<float>(point.x);
        pPtfContainer->y = static_cast<float>(point.y);
        return S_OK;
    }
    if (dwFlags & XFORMCOORDS_CONTAINERTOHIMETRIC) {
        // The cast drops the fraction towards zero before the conversion: 10.9 becomes 10 and
        // -10.9 becomes -10.
        POINT point = {static_cast<LONG>(pPtfContainer->x), static_cast<LONG>(pPtfContainer->y)};
        Form()->PixelsToHimetric(&point);
        pPtlHimetric->x = point.x;
        pPtlHimetric->y = point.y;
        return S_OK;
    }
    return E_INVALIDARG;
}

STDMETHODIMP VelkControlSite::TranslateAccelerator(MSG*, DWORD)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkControlSite::OnFocus(BOOL fGotFocus)
{
    VelkWindow* pForm = Form();
    if (!pForm)
        return S_OK;
    // The hot control is set on gain and on loss alike, while the form's focus control changes
    // only on gain. Both are done before the event fires, so a handler already sees the form in
    // its new state.
    pForm->m_pHotControl = m_pHost;
    if (fGotFocus)
        pForm->SetFocusControl(m_pHost);
    m_pHost->GetEventSink().Fire(fGotFocus ? VELK_DISPID_GOTFOCUS : VELK_DISPID_LOSTFOCUS, static_cast<DISPPARAMS*>(0),
                                 VelkEventFromSite);
    return S_OK;
}

STDMETHODIMP VelkControlSite::ShowPropertyFrame()
{
    return E_NOTIMPL;
}

// ---- in-place site ----

STDMETHODIMP VelkInPlaceSite::GetWindow(HWND* phwnd)
{
    if (!phwnd)
        return E_POINTER;
    *phwnd = FormWindow();
    return *phwnd ? S_OK : E_FAIL;
}

STDMETHODIMP VelkInPlaceSite::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkInPlaceSite::CanInPlaceActivate()
{
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::OnInPlaceActivate()
{
    // OnInPlaceActivate, OnInPlaceActivateEx and OnUIActivate each set this flag, so it holds
    // whichever of them a control calls, and calling two in a row does no harm.
    m_pHost->m_bInPlaceActive = TRUE;
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::OnInPlaceActivateEx(BOOL* pfNoRedraw, DWORD)
{
    // FALSE tells the control that its picture is not known to be up to date, so it has to redraw
    // itself on activation.
    if (pfNoRedraw)
        *pfNoRedraw = FALSE;
    m_pHost->m_bInPlaceActive = TRUE;
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::OnUIActivate()
{
    m_pHost->m_bInPlaceActive = TRUE;
    return S_OK;
}

// Hands the control its frame, its place and its clipping. A null document window means, in OLE's
// rules, that the frame is also the document window. Having no frame interface is no error: the
// call still succeeds with *ppFrame null, so that a control can activate on a plain form.
STDMETHODIMP VelkInPlaceSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                               LPRECT lprcPosRect, LPRECT lprcClipRect,
                                               LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (!ppFrame || !ppDoc || !lprcPosRect || !lprcClipRect)
        return E_POINTER;
    *ppFrame = 0;
    *ppDoc = 0;
    if (Form() && SUCCEEDED(Form()->GetContainerInterface(IID_IOleInPlaceFrame, reinterpret_cast<void**>(ppFrame))))
        (*ppFrame)->AddRef();
    *lprcPosRect = m_pHost->GetRect();
    *lprcClipRect = m_pHost->GetRect();
    // The form's window stands in as the frame, with no accelerator table, so the entry count has
    // to be 0 as well.
    if (lpFrameInfo) {
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = FormWindow();
        lpFrameInfo->haccel = 0;
        lpFrameInfo->cAccelEntries = 0;
    }
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::Scroll(SIZE)
{
    return S_FALSE;
}

// Shared by the four deactivation notifications. The flag is tested before it is cleared, so
// OnUIDeactivate followed by OnInPlaceDeactivate invalidates the control's area once: the second
// call finds the flag already FALSE.
HRESULT VelkInPlaceSite::Deactivated()
{
    if (m_pHost->m_bInPlaceActive)
        ::InvalidateRect(FormWindow(), &m_pHost->GetRect(), TRUE);
    m_pHost->m_bInPlaceActive = FALSE;
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::OnUIDeactivate(BOOL)
{
    return Deactivated();
}

STDMETHODIMP VelkInPlaceSite::OnInPlaceDeactivate()
{
    return Deactivated();
}

STDMETHODIMP VelkInPlaceSite::OnInPlaceDeactivateEx(BOOL)
{
    return Deactivated();
}

STDMETHODIMP VelkInPlaceSite::DeactivateAndUndo()
{
    return Deactivated();
}

STDMETHODIMP VelkInPlaceSite::DiscardUndoState()
{
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::RequestUIActivate()
{
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::OnPosRectChange(LPCRECT lprcPosRect)
{
    if (!lprcPosRect)
        return E_POINTER;
    // The host's rectangle is stored first because SetObjectRects is given none and the other
    // methods here read it through GetRect.
    m_pHost->m_rect = *lprcPosRect;
    m_pHost->SetObjectRects();
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::CanWindowlessActivate()
{
    // S_FALSE makes a control that could do without a window create one.
    return m_pHost->IsWindowless() ? S_OK : S_FALSE;
}

STDMETHODIMP VelkInPlaceSite::GetCapture()
{
    // The global scope operator is needed: a plain GetCapture would call this method again without
    // end. The same holds for the other Win32 functions that share a name with a method of this
    // class.
    HWND hCapture = ::GetCapture();
    if (m_pHost->m_hWnd && hCapture == m_pHost->m_hWnd)
        return S_OK;
    // A windowless control has no handle to compare. It has the capture when the form's window
    // holds it and the form has recorded this host as the one it is held for.
    if (Form() && hCapture == FormWindow() && Form()->m_pCapturedWindowless == m_pHost)
        return S_OK;
    return S_FALSE;
}

STDMETHODIMP VelkInPlaceSite::SetCapture(BOOL fCapture)
{
    if (!Form())
        return E_FAIL;
    if (fCapture) {
        ::SetCapture(m_pHost->m_hWnd ? m_pHost->m_hWnd : FormWindow());
        Form()->m_pCapturedWindowless = m_pHost;
    } else {
        // The record goes first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns
        // and the form should no longer name this control by then.
        Form()->m_pCapturedWindowless = 0;
        ReleaseCapture();
    }
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::GetFocus()
{
    // The whole chain of conditions decides between S_OK and S_FALSE. The form's window must have
    // the keyboard focus and the form must name this host as its focus control; either one alone
    // is not enough.
    return Form() && ::GetFocus() == FormWindow() && Form()->m_pFocusControl == m_pHost ? S_OK : S_FALSE;
}

STDMETHODIMP VelkInPlaceSite::SetFocus(BOOL fFocus)
{
    VelkWindow* pForm = Form();
    if (!pForm)
        return E_FAIL;
    if (!fFocus) {
        pForm->SetFocusControl(0);
        ::SetFocus(0);
        return S_OK;
    }
    // The routing of focus messages hands them to the focus control.
    if (pForm->m_pFocusControl && pForm->m_pFocusControl != m_pHost)
        SendMessageA(pForm->m_hWnd, WM_KILLFOCUS, 0, 0);
    // The focus control changes only now: the WM_KILLFOCUS above had to find the old control still
    // recorded, and the WM_SETFOCUS below has to find this one.
    pForm->SetFocusControl(m_pHost);
    // Taking the focus sends WM_SETFOCUS; a form that had it already is
    // told once.
    if (::GetFocus() == pForm->m_hWnd)
        SendMessageA(pForm->m_hWnd, WM_SETFOCUS, 0, 0);
    else
        ::SetFocus(pForm->m_hWnd);
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::GetDC(LPCRECT pRect, DWORD grfFlags, HDC* phDC)
{
    if (!phDC)
        return E_POINTER;
    *phDC = ::GetDC(FormWindow());
    if (!*phDC)
        return E_FAIL;
    // The brush belongs to this method, since FillRect does not take it over, and has to be
    // deleted to avoid a leak. A null pRect stands for the control's whole rectangle.
    if ((grfFlags & OLEDC_PAINTBKGND) && Form()) {
        HBRUSH hBrush = CreateSolidBrush(Form()->m_clrBackColor);
        FillRect(*phDC, pRect ? pRect : &m_pHost->GetRect(), hBrush);
        DeleteObject(hBrush);
    }
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::ReleaseDC(HDC hDC)
{
    ::ReleaseDC(FormWindow(), hDC);
    ::InvalidateRect(FormWindow(), &m_pHost->GetRect(), FALSE);
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::InvalidateRect(LPCRECT pRect, BOOL fErase)
{
    ::InvalidateRect(FormWindow(), pRect ? pRect : &m_pHost->GetRect(), fErase);
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::InvalidateRgn(HRGN hRGN, BOOL fErase)
{
    // A null region stands for the whole control, like a null rectangle in InvalidateRect.
    if (hRGN)
        ::InvalidateRgn(FormWindow(), hRGN, fErase);
    else
        ::InvalidateRect(FormWindow(), &m_pHost->GetRect(), fErase);
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::ScrollRect(INT, INT, LPCRECT, LPCRECT)
{
    return S_OK;
}

STDMETHODIMP VelkInPlaceSite::AdjustRect(LPRECT)
{
    return S_OK;
}

// Runs the form's default handling for a message that a windowless control passes on. S_FALSE
// means that no default handling was done; the cursor, help and context menu messages get that
// answer, as does a control with no form.
STDMETHODIMP VelkInPlaceSite::OnDefWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* plResult)
{
    if (msg == WM_SETCURSOR || msg == WM_HELP || msg == WM_CONTEXTMENU || !Form())
        return S_FALSE;
    LRESULT result = Form()->DefVelkWindowProc(FormWindow(), msg, wParam, lParam);
    if (plResult)
        *plResult = result;
    return S_OK;
}

// ---- ambient properties ----

STDMETHODIMP VelkAmbientDispatch::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo)
        *pctinfo = 1;
    return S_OK;
}

STDMETHODIMP VelkAmbientDispatch::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkAmbientDispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    // Controls ask for ambient properties by their fixed DISPIDs, so no lookup by name is offered.
    return E_NOTIMPL;
}

STDMETHODIMP VelkAmbientDispatch::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                                         VARIANT* pVarResult, EXCEPINFO*, UINT*)
{
    // Only a plain read is served. The flag is tested as a bit because callers may combine it:
    // DISPATCH_METHOD | DISPATCH_PROPERTYGET is 3, and 3 & 2 still counts as a read.
    if (!(wFlags & DISPATCH_PROPERTYGET) || (pDispParams && pDispParams->cArgs) || !pVarResult)
        return DISP_E_MEMBERNOTFOUND;
    // Initialised and not cleared: the caller's VARIANT may hold leftover bytes, which
    // VariantClear could take for a string or an object to free.
    VariantInit(pVarResult);
    if (dispIdMember == DISPID_AMBIENT_DISPLAYNAME) {
        pVarResult->bstrVal = DesignName(m_pHost);
        pVarResult->vt = VT_BSTR;
        return S_OK;
    }
    // The display name above belongs to the host; other ambients are the form's. One it does not
    // know is reported as not found, and the control then uses its own default.
    if (!Form() || !Form()->GetAmbientProperty(dispIdMember, pVarResult))
        return DISP_E_MEMBERNOTFOUND;
    return S_OK;
}

// ---- simple frame site ----

STDMETHODIMP VelkSimpleFrameSite::PreMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD*)
{
    // S_OK lets the message go on to its normal handling; S_FALSE would stop it here.
    return S_OK;
}

STDMETHODIMP VelkSimpleFrameSite::PostMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD)
{
    return S_OK;
}

// ---- extended control ----

STDMETHODIMP VelkExtender::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    // These two must come from the extender itself. If IDispatch were passed on, the caller would
    // get the control's own and bypass the Name handling in Invoke.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
        *ppv = static_cast<IDispatch*>(this);
        Add();
        return S_OK;
    }
    // Other interfaces come from the control, which then counts the reference itself. The
    // extender's methods do not release the pointer they get from GetIDispatch.
    IDispatch* pControl = m_pHost->GetIDispatch();
    if (!pControl) {
        *ppv = 0;
        return E_NOINTERFACE;
    }
    return pControl->QueryInterface(riid, ppv);
}

STDMETHODIMP VelkExtender::GetTypeInfoCount(UINT* pctinfo)
{
    IDispatch* pControl = m_pHost->GetIDispatch();
    if (!pControl) {
        if (pctinfo)
            *pctinfo = 0;
        return S_OK;
    }
    return pControl->GetTypeInfoCount(pctinfo);
}

STDMETHODIMP VelkExtender::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo)
{
    IDispatch* pControl = m_pHost->GetIDispatch();
    return pControl ? pControl->GetTypeInfo(iTInfo, lcid, ppTInfo) : E_FAIL;
}

STDMETHODIMP VelkExtender::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId)
{
    IDispatch* pControl = m_pHost->GetIDispatch();
    // Names go straight to the control, so the extender's Name gets no DISPID here; it is reached
    // by a caller that already knows the number.
    return pControl ? pControl->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId) : DISP_E_UNKNOWNNAME;
}

STDMETHODIMP VelkExtender::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                                  VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    // Only a read without arguments is answered here. A write to the same DISPID, or a call with
    // no place for the result, goes on to the control.
    if (dispIdMember == ExtenderNameDispID && (wFlags & DISPATCH_PROPERTYGET) && (!pDispParams || !pDispParams->cArgs) &&
        pVarResult) {
        VariantInit(pVarResult);
        pVarResult->bstrVal = DesignName(m_pHost);
        pVarResult->vt = VT_BSTR;
        return S_OK;
    }
    IDispatch* pControl = m_pHost->GetIDispatch();
    if (!pControl)
        return E_FAIL;
    return pControl->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
}
