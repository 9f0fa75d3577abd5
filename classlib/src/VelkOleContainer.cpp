/*
 * Presents a form to its hosted controls as an OLE container and as an in-place frame. Both
 * objects answer IUnknown with themselves and pass other interface requests to the window, apart
 * from two base interfaces the frame answers itself. Most container and frame services are
 * declined with E_NOTIMPL; what remains is the window handle, the active object and modeless
 * enabling. Both depend on m_pWindow, so the window must outlive them.
 */
#include "VelkOleContainer.h"

#include "VelkWindow.h"

namespace {

// The form's objects answer for each other, and IUnknown is the asker.
HRESULT QueryFormObject(VelkWindow* pWindow, IUnknown* pSelf, REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown)) {
        *ppv = pSelf;
        return S_OK;
    }
    return pWindow->GetContainerInterface(riid, ppv);
}

} // namespace

STDMETHODIMP VelkOleContainer::QueryInterface(REFIID riid, void** ppv)
{
    return QueryFormObject(m_pWindow, this, riid, ppv);
}

STDMETHODIMP_(ULONG) VelkOleContainer::AddRef()
{
    return ++m_nRefs;
}

STDMETHODIMP_(ULONG) VelkOleContainer::Release()
{
    // Stops at zero, because one Release too many would wrap the unsigned count. Reaching zero
    // deletes nothing.
    return m_nRefs ? --m_nRefs : 0;
}

STDMETHODIMP VelkOleContainer::ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleContainer::EnumObjects(DWORD, IEnumUnknown**)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleContainer::LockContainer(BOOL)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::QueryInterface(REFIID riid, void** ppv)
{
    // IOleInPlaceFrame derives from both interfaces, so one pointer serves for either. A null ppv
    // falls through to QueryFormObject, which returns E_POINTER.
    if (ppv && (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceUIWindow))) {
        *ppv = static_cast<IOleInPlaceFrame*>(this);
        return S_OK;
    }
    return QueryFormObject(m_pWindow, this, riid, ppv);
}

STDMETHODIMP_(ULONG) VelkOleInPlaceFrame::AddRef()
{
    return ++m_nRefs;
}

STDMETHODIMP_(ULONG) VelkOleInPlaceFrame::Release()
{
    return m_nRefs ? --m_nRefs : 0;
}

STDMETHODIMP VelkOleInPlaceFrame::GetWindow(HWND* phwnd)
{
    if (!phwnd)
        return E_POINTER;
    *phwnd = m_pWindow->m_hWnd;
    return S_OK;
}

STDMETHODIMP VelkOleInPlaceFrame::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::GetBorder(LPRECT)
{
    return E_NOTIMPL;
}

// Declining means that a control gets no room for toolbars on the form's edges.
STDMETHODIMP VelkOleInPlaceFrame::RequestBorderSpace(LPCBORDERWIDTHS)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::SetBorderSpace(LPCBORDERWIDTHS)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::SetActiveObject(IOleInPlaceActiveObject* pActiveObject, LPCOLESTR)
{
    // The window keeps the control that is active in place; a control that deactivates passes
    // null, which clears the pointer.
    m_pWindow->m_pActiveObject = pActiveObject;
    return S_OK;
}

STDMETHODIMP VelkOleInPlaceFrame::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::SetMenu(HMENU, HOLEMENU, HWND)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::RemoveMenus(HMENU)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::SetStatusText(LPCOLESTR)
{
    return E_NOTIMPL;
}

STDMETHODIMP VelkOleInPlaceFrame::EnableModeless(BOOL)
{
    // Accepts the request without doing anything, so a control that shows a modal dialog sees no
    // error.
    return S_OK;
}

STDMETHODIMP VelkOleInPlaceFrame::TranslateAccelerator(LPMSG, WORD)
{
    return E_NOTIMPL;
}
