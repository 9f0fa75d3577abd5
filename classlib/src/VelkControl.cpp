// VelkControl: creating, persisting, activating, drawing and destroying a
// hosted ActiveX control.
#include "VelkControl.h"

#include "VelkControlSites.h"
#include "VelkFormLoader.h"
#include "VelkWindow.h"

#include <ctype.h>

namespace {

const DWORD QuickActivateAmbients =
    QACONTAINER_USERMODE | QACONTAINER_AUTOCLIP | QACONTAINER_MESSAGEREFLECT | QACONTAINER_SUPPORTSMNEMONICS;

// Takes the pointer by reference so that it is null afterwards, which makes a second call do
// nothing.
template <class Interface> void ReleaseAndClear(Interface*& pInterface)
{
    if (pInterface)
        pInterface->Release();
    pInterface = 0;
}

} // namespace

VelkControl::VelkControl()
    : m_pOleObject(0), m_pInPlaceWindowless(0), m_pViewObject2(0), m_pViewObject(0), m_pSites(0),
      m_bInPlaceActive(FALSE), m_bClientSiteSet(FALSE)
{
    // No status bits are known until CreateControl has read them from the object.
    m_dwKind = 0;
}

VelkControl::~VelkControl()
{
    Destroy();
}

LPCSTR VelkControl::GetClassName()
{
    return "VelkControl";
}

HRESULT VelkControl::QuerySite(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = 0;
    // The sites exist from CreateControl until Destroy; outside that time no interface is offered.
    if (!m_pSites)
        return E_NOTIMPL;
    // IID_IUnknown is answered with the client site, so that the site has one fixed identity.
    if (IsEqualIID(riid, IID_IOleClientSite) || IsEqualIID(riid, IID_IUnknown))
        *ppv = static_cast<IOleClientSite*>(&m_pSites->m_clientSite);
    else if (IsEqualIID(riid, IID_IOleControlSite))
        *ppv = static_cast<IOleControlSite*>(&m_pSites->m_controlSite);
    else if (IsEqualIID(riid, IID_IOleInPlaceSite) || IsEqualIID(riid, IID_IOleInPlaceSiteEx) ||
             IsEqualIID(riid, IID_IOleInPlaceSiteWindowless) || IsEqualIID(riid, IID_IOleWindow))
        *ppv = static_cast<IOleInPlaceSiteWindowless*>(&m_pSites->m_inPlaceSite);
    else if (IsEqualIID(riid, IID_IDispatch))
        *ppv = static_cast<IDispatch*>(&m_pSites->m_ambients);
    else if (IsEqualIID(riid, IID_ISimpleFrameSite))
        *ppv = static_cast<ISimpleFrameSite*>(&m_pSites->m_frameSite);
    else if ((IsEqualIID(riid, IID_IOleInPlaceFrame) || IsEqualIID(riid, IID_IOleContainer)) && m_pParent)
        m_pParent->GetContainerInterface(riid, ppv);
    if (!*ppv)
        return E_NOTIMPL;
    // The one place where the reference is added, for the parent's answer as well as for the
    // sites. The cast from void works because a COM interface begins with the functions of
    // IUnknown.
    static_cast<IUnknown*>(*ppv)->AddRef();
    return S_OK;
}

BOOL VelkControl::CreateControl(int nID, REFCLSID clsid, const RECT& rect, VelkFormLoader* pLoader)
{
    // Stored before creation, because SetVisible writes it into the control's window.
    m_nID = nID;
    return CreateControl(clsid, rect, pLoader);
}

BOOL VelkControl::CreateControl(REFCLSID clsid, const RECT& rect, VelkFormLoader* pLoader)
{
    // Runs before the parent is checked, so a call that fails leaves no earlier control behind.
    Destroy();
    if (!m_pParent || !m_pParent->m_hWnd)
        return FALSE;
    // Must exist before the object does anything with its container: both QuickActivate and
    // SetClientSite pass the address of the client site held in it.
    m_pSites = new VelkControlSites(this);
    m_rect = rect;
    if (FAILED(CoCreateInstance(clsid, 0, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, IID_IOleObject,
                                reinterpret_cast<void**>(&m_pOleObject)))) {
        Destroy();
        return FALSE;
    }
    DWORD dwMisc = 0;
    // Read before a client site is set, since these bits say whether the control wants its site
    // first. They stay in m_dwKind for LoadDesignProperties and SetVisible.
    if (FAILED(m_pOleObject->GetMiscStatus(DVASPECT_CONTENT, &dwMisc))) {
        Destroy();
        return FALSE;
    }
    m_dwKind = dwMisc;
    IOleClientSite* pClientSite = &m_pSites->m_clientSite;

    // A successful QuickActivate has already set the site and connected the events. Otherwise the
    // site is set now if the control asks for that, or after its properties are loaded.
    if (!QuickActivate()) {
        if (dwMisc & OLEMISC_SETCLIENTSITEFIRST) {
            m_pOleObject->SetClientSite(pClientSite);
            m_bClientSiteSet = TRUE;
        }
        m_eventSink.Connect(m_pOleObject);
    }

    // Every form lets its controls go windowless.
    if (SUCCEEDED(m_pOleObject->QueryInterface(IID_IOleInPlaceObjectWindowless,
                                               reinterpret_cast<void**>(&m_pInPlaceWindowless)))) {
        // The parent's count of windowless controls is taken back in Destroy, which goes by
        // m_pInPlaceWindowless.
        m_bWindowless = TRUE;
        m_pParent->AddWindowless();
        // The older view interface is fetched when the newer one is missing; Draw uses whichever
        // is set.
        if (FAILED(m_pOleObject->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&m_pViewObject2))))
            m_pOleObject->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&m_pViewObject));
    }

    // A control without automation cannot be used from program code, so creation is undone.
    if (!QueryDispatch(m_pOleObject)) {
        Destroy();
        return FALSE;
    }

    IPersistPropertyBag* pBag = 0;
    IPersistStreamInit* pStream = 0;
    // A control must be given Load or InitNew before use. The property bag comes first because the
    // form loader can serve as one; a control that persists to streams alone starts with its
    // defaults.
    if (SUCCEEDED(m_pOleObject->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&pBag)))) {
        if (pLoader)
            pBag->Load(pLoader, 0);
        else
            pBag->InitNew();
        pBag->Release();
    } else if (SUCCEEDED(m_pOleObject->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pStream)))) {
        pStream->InitNew();
        pStream->Release();
    }

    BOOL bVisible = TRUE;
    LoadDesignProperties(pLoader, &bVisible);
    // The late turn for a control that neither was quick-activated nor asked for its site first.
    if (!m_bClientSiteSet) {
        m_pOleObject->SetClientSite(pClientSite);
        m_bClientSiteSet = TRUE;
    }
    // Position and size are given before SetVisible activates the control.
    SetObjectRects();
    SetExtent();
    // SetVisible activates the control only while this flag is clear.
    m_bInPlaceActive = FALSE;
    SetVisible(bVisible);
    OnAmbientPropertyChange(0);
    return TRUE;
}

// QuickActivate hands the control its container in one call; FALSE when
// the control has no IQuickActivate or refused it.
BOOL VelkControl::QuickActivate()
{
    IQuickActivate* pQuick = 0;
    if (FAILED(m_pOleObject->QueryInterface(IID_IQuickActivate, reinterpret_cast<void**>(&pQuick))))
        return FALSE;
    // The sink must answer for the control's event interface.
    m_eventSink.SetEventsIID(VelkEventSink::FindEventsIID(m_pOleObject));
    QACONTAINER container;
    // Members not filled in below, such as the optional interfaces, are null for the control.
    ZeroMemory(&container, sizeof(container));
    container.cbSize = sizeof(container);
    container.pClientSite = &m_pSites->m_clientSite;
    container.pUnkEventSink = static_cast<IDispatch*>(&m_eventSink);
    container.dwAmbientFlags = QuickActivateAmbients;
    container.colorFore = m_pParent->m_clrForeColor;
    container.colorBack = m_pParent->m_clrBackColor;
    container.pFont = m_pParent->m_pFont;
    // Holds the font for the length of the call; the matching Release follows whether or not the
    // call succeeds.
    if (container.pFont)
        container.pFont->AddRef();
    container.dwAppearance = 1;
    container.lcid = GetThreadLocale();
    QACONTROL control;
    ZeroMemory(&control, sizeof(control));
    control.cbSize = sizeof(control);
    const HRESULT hr = pQuick->QuickActivate(&container, &control);
    if (container.pFont)
        container.pFont->Release();
    pQuick->Release();
    if (FAILED(hr))
        return FALSE;
    // Keeps CreateControl from setting the client site a second time.
    m_bClientSiteSet = TRUE;
    // The control has made the event connection itself, so the sink takes over its cookie instead
    // of connecting again.
    m_eventSink.Adopt(m_pOleObject, control.dwEventCookie);
    return TRUE;
}

void VelkControl::LoadDesignProperties(VelkFormLoader* pLoader, BOOL* pbVisible)
{
    // These defaults stand when there is no loader, and for controls invisible at run time, which
    // get no further than their tag.
    m_dwTabFlags = VELK_NO_TAB_INDEX;
    *pbVisible = TRUE;
    if (!pLoader)
        return;
    pLoader->GetStringN("Tag", m_tag, sizeof(m_tag));
    if (m_dwKind & OLEMISC_INVISIBLEATRUNTIME)
        return;
    long lValue = 0;
    if (SUCCEEDED(pLoader->GetLong("Visible", &lValue)))
        *pbVisible = lValue != 0;
    // TabIndex replaces the flags while the properties after it add bits to them, so it has to be
    // read first.
    if (SUCCEEDED(pLoader->GetLong("TabIndex", &lValue)))
        m_dwTabFlags = static_cast<DWORD>(lValue) & VELK_TAB_INDEX_MASK;
    if (SUCCEEDED(pLoader->GetLong("TabStop", &lValue)) && lValue)
        m_dwTabFlags |= VELK_TAB_STOP;
    // Default and Cancel are read just for controls that act like buttons.
    if (m_dwKind & OLEMISC_ACTSLIKEBUTTON) {
        if (SUCCEEDED(pLoader->GetLong("Default", &lValue)) && lValue)
            m_dwTabFlags |= VELK_TAB_DEFAULT;
        if (SUCCEEDED(pLoader->GetLong("Cancel", &lValue)) && lValue)
            m_dwTabFlags |= VELK_TAB_CANCEL;
    }
}

void VelkControl::SetObjectRects()
{
    // The stored interface saves a query for a windowless control; others are asked each time. The
    // same rectangle serves as position and clip, so nothing is cut off.
    if (m_pInPlaceWindowless) {
        m_pInPlaceWindowless->SetObjectRects(&m_rect, &m_rect);
        return;
    }
    IOleInPlaceObject* pInPlace = 0;
    if (m_pOleObject &&
        SUCCEEDED(m_pOleObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&pInPlace)))) {
        pInPlace->SetObjectRects(&m_rect, &m_rect);
        pInPlace->Release();
    }
}

void VelkControl::SetExtent()
{
    if (!m_pOleObject || !m_pParent)
        return;
    SIZE size = {m_rect.right - m_rect.left, m_rect.bottom - m_rect.top};
    // OLE extents are in hundredths of a millimetre: 96 pixels at 96 dpi are one inch, or 2540.
    m_pParent->PixelsToHimetric(&size);
    SIZEL extent = {size.cx, size.cy};
    m_pOleObject->SetExtent(DVASPECT_CONTENT, &extent);
}

void VelkControl::InvalidateOnForm(BOOL bErase)
{
    if (m_pParent && m_pParent->m_hWnd)
        InvalidateRect(m_pParent->m_hWnd, &m_rect, bErase);
}

void VelkControl::OnAmbientPropertyChange(DISPID dispID)
{
    IOleControl* pControl = 0;
    if (m_pOleObject &&
        SUCCEEDED(m_pOleObject->QueryInterface(IID_IOleControl, reinterpret_cast<void**>(&pControl)))) {
        pControl->OnAmbientPropertyChange(dispID);
        pControl->Release();
    }
}

BOOL VelkControl::SetVisible(BOOL bVisible)
{
    // A control that is invisible at run time is never activated from here.
    if (!m_pOleObject || !m_pSites || (m_dwKind & OLEMISC_INVISIBLEATRUNTIME))
        return FALSE;
    IOleClientSite* pClientSite = &m_pSites->m_clientSite;
    HWND hForm = m_pParent ? m_pParent->m_hWnd : 0;
    // Nothing in this method sets m_bInPlaceActive, so after the verbs it is read again to learn
    // whether the control really became active.
    if (bVisible && !m_bInPlaceActive) {
        m_pOleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, 0, pClientSite, 0, hForm, &m_rect);
        m_pOleObject->DoVerb(OLEIVERB_SHOW, 0, pClientSite, 0, hForm, &m_rect);
    } else if (!bVisible && m_bInPlaceActive) {
        m_pOleObject->DoVerb(OLEIVERB_HIDE, 0, pClientSite, 0, hForm, &m_rect);
    }
    // A windowed control has its window once it is active, so the handle is fetched here and given
    // the control's ID. A windowless one has no window of its own.
    if (m_bInPlaceActive && !m_bWindowless) {
        IOleInPlaceActiveObject* pActive = 0;
        HWND hWnd = 0;
        if (SUCCEEDED(m_pOleObject->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&pActive)))) {
            if (SUCCEEDED(pActive->GetWindow(&hWnd)) && hWnd) {
                m_hWnd = hWnd;
                SetWindowLongPtrA(m_hWnd, GWLP_ID, m_nID);
            }
            pActive->Release();
        }
    }
    return m_bInPlaceActive;
}

BOOL VelkControl::IsVisible()
{
    return !(m_dwKind & OLEMISC_INVISIBLEATRUNTIME) && m_bInPlaceActive;
}

BOOL VelkControl::CanFocus()
{
    if (!m_bInPlaceActive)
        return FALSE;
    // A control without the stock Enabled property can still take the focus.
    BOOL bEnabled = TRUE;
    // GetProperty reports failure by throwing a pointer, which the handler must delete.
    try {
        GetProperty(DISPID_ENABLED, VT_BOOL, &bEnabled);
    } catch (VelkCOMException* pException) {
        delete pException;
        return TRUE;
    }
    // A failed status counts like a missing property: the control may take the focus.
    return FAILED(GetStatus()) ? TRUE : bEnabled;
}

void VelkControl::Move(int x, int y)
{
    if (x == m_rect.left && y == m_rect.top)
        return;
    // Shifts the rectangle without changing its size: (10, 10, 60, 30) moved to x 25, y 10 becomes
    // (25, 10, 75, 30). No new extent is needed.
    OffsetRect(&m_rect, x - m_rect.left, y - m_rect.top);
    SetObjectRects();
    // A windowless control is painted at once, a windowed one has its area of the form
    // invalidated.
    if (m_bWindowless)
        Draw(0);
    else
        InvalidateOnForm(TRUE);
}

void VelkControl::SetSize(int nWidth, int nHeight)
{
    if (nWidth == m_rect.right - m_rect.left && nHeight == m_rect.bottom - m_rect.top)
        return;
    // The top left corner stays put, so the new edges are counted from it.
    m_rect.right = m_rect.left + nWidth;
    m_rect.bottom = m_rect.top + nHeight;
    SetObjectRects();
    // The extent follows the rectangle, so the object's own idea of its size agrees with its place
    // on the form.
    SetExtent();
    if (m_bWindowless)
        Draw(0);
    else
        InvalidateOnForm(TRUE);
}

void VelkControl::Draw(HDC hDC)
{
    if (!m_bWindowless || !IsVisible())
        return;
    IViewObject* pView = m_pViewObject2 ? static_cast<IViewObject*>(m_pViewObject2) : m_pViewObject;
    if (!pView)
        return;
    // Stays null when the caller supplies a device context, which is then not released here.
    HDC hOwnDC = 0;
    if (!hDC && m_pParent && m_pParent->m_hWnd) {
        hOwnDC = GetDC(m_pParent->m_hWnd);
        // The form's device context covers its whole client area, so painting is limited to the
        // control's rectangle.
        IntersectClipRect(hOwnDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
        hDC = hOwnDC;
    }
    if (!hDC)
        return;
    // A null bounds rectangle is allowed because the object is windowless and active in place: it
    // draws at the position given by SetObjectRects.
    pView->Draw(DVASPECT_CONTENT, -1, 0, 0, 0, hDC, 0, 0, 0, 0);
    if (hOwnDC)
        ReleaseDC(m_pParent->m_hWnd, hOwnDC);
}

BOOL VelkControl::LoadFromForm(LPCSTR lpszKind, int nID, const RECT& rect, VelkFormLoader* pLoader)
{
    CLSID clsid = CLSID_NULL;
    WCHAR szWide[256];
    // The buffer holds 256 characters with the terminator; a longer name fails to convert and
    // gives FALSE.
    if (!lpszKind || !MultiByteToWideChar(CP_ACP, 0, lpszKind, -1, szWide, 256))
        return FALSE;
    // A leading brace marks a class ID in text form; other text is looked up as a ProgID.
    const HRESULT hr = lpszKind[0] == '{' ? CLSIDFromString(szWide, &clsid) : CLSIDFromProgID(szWide, &clsid);
    if (FAILED(hr))
        return FALSE;
    return CreateControl(nID, clsid, rect, pLoader);
}

HRESULT VelkControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A control with a window gets its messages directly from Windows, so only windowless ones are
    // served here.
    if (!m_pInPlaceWindowless)
        return E_FAIL;
    return m_pInPlaceWindowless->OnWindowMessage(message, wParam, lParam, pResult);
}

BOOL VelkControl::IsMnemonic(MSG* pMsg)
{
    if (!m_pOleObject)
        return FALSE;
    // A disabled or hidden control must not react to its shortcut key.
    if (m_hWnd && (!IsWindowEnabled(m_hWnd) || !IsWindowVisible(m_hWnd)))
        return FALSE;
    IOleControl* pControl = 0;
    if (FAILED(m_pOleObject->QueryInterface(IID_IOleControl, reinterpret_cast<void**>(&pControl))))
        return FALSE;
    CONTROLINFO info;
    ZeroMemory(&info, sizeof(info));
    info.cb = sizeof(info);
    BOOL bFound = FALSE;
    if (SUCCEEDED(pControl->GetControlInfo(&info)) && info.hAccel && info.cAccel) {
        ACCEL* pAccels = new ACCEL[info.cAccel];
        // The search below goes by the number actually copied, which leaves unfilled entries out.
        const int nCopied = CopyAcceleratorTableA(info.hAccel, pAccels, info.cAccel);
        // WM_SYSCHAR means the key came with Alt, so the entry must want Alt; for other messages
        // it must want no modifier.
        const WORD wWanted = pMsg->message == WM_SYSCHAR ? FALT : 0;
        // The virtual key codes of letters equal their capitals, so a typed x is compared as X.
        const WORD wKey = static_cast<WORD>(toupper(static_cast<unsigned char>(pMsg->wParam)));
        for (int i = 0; i < nCopied && !bFound; ++i)
            bFound = (pAccels[i].fVirt & ~3) == wWanted && pAccels[i].key == wKey;
        delete[] pAccels;
    }
    pControl->Release();
    return bFound;
}

void VelkControl::Destroy()
{
    // Events are cut off first, so that the steps of closing down do not reach program code.
    m_eventSink.Disconnect();
    if (m_pOleObject) {
        IOleInPlaceObject* pInPlace = 0;
        if (SUCCEEDED(m_pOleObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&pInPlace)))) {
            // Deactivation comes while the sites and the parent's window are still there for the
            // object to call.
            pInPlace->InPlaceDeactivate();
            pInPlace->Release();
        }
    }
    ReleaseAndClear(m_pViewObject2);
    ReleaseAndClear(m_pViewObject);
    // Undoes the AddWindowless of CreateControl; testing the pointer keeps the parent's count
    // right when creation failed before that step.
    if (m_pInPlaceWindowless) {
        if (m_pParent)
            m_pParent->RemoveWindowless();
        ReleaseAndClear(m_pInPlaceWindowless);
    }
    m_bWindowless = FALSE;
    if (m_pOleObject) {
        // The object is closed without saving, then told to forget its site, and finally released,
        // as it may call the site while it closes.
        m_pOleObject->Close(OLECLOSE_NOSAVE);
        m_pOleObject->SetClientSite(0);
        ReleaseAndClear(m_pOleObject);
    }
    ReleaseDispatch();
    if (m_pParent) {
        // The form must not keep pointing to a control that can no longer take focus or mouse
        // input.
        if (m_pParent->m_pFocusControl == this)
            m_pParent->SetFocusControl(0);
        if (m_pParent->m_pCapturedWindowless == this)
            m_pParent->m_pCapturedWindowless = 0;
    }
    // Deleted after the object has let go of its client site, since the site objects live in it.
    delete m_pSites;
    m_pSites = 0;
    // Back to the state before creation, so that CreateControl can run again on the same object.
    m_hWnd = 0;
    m_bInPlaceActive = FALSE;
    m_bClientSiteSet = FALSE;
    m_bCreated = FALSE;
}
