// The container side of the OLE control protocol for one hosted control:
// the client site, the control site, the in-place site (windowless), the
// ambient properties, the simple frame site and the extended control. Each
// object counts references but never deletes itself: the host deletes them.
#ifndef VELKCONTROLSITES_H
#define VELKCONTROLSITES_H

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>
#include <olectl.h>

class VelkControl;
class VelkWindow;

// What every site object shares: the host, a reference count, and the
// host's site lookup for QueryInterface.
class VelkSiteBase
{
public:
    // The count starts at 0, not 1, since the creator holds the object itself and not a reference.
    // The host pointer is only stored, so a host may pass itself before it is complete.
    explicit VelkSiteBase(VelkControl* pHost) : m_pHost(pHost), m_nRefs(0) {}
    // Named differently from QueryInterface, as Add and Drop are from AddRef and Release, so that
    // the macro below can define the COM methods in each class and call these.
    HRESULT Query(REFIID riid, void** ppv);
    ULONG Add() { return ++m_nRefs; }
    // Stops at 0. Without the test, a surplus Release would wrap the unsigned count round to
    // 4294967295.
    ULONG Drop() { return m_nRefs ? --m_nRefs : 0; }
    // Reads the host's parent on each call and does not keep it, so a changed parent is seen at
    // once. Callers have to test for null.
    VelkWindow* Form() const;
    HWND FormWindow() const;

protected:
    // No reference is counted on the host through this pointer, so the host has to outlive its
    // sites.
    VelkControl* m_pHost;
    ULONG m_nRefs;
};

// The three IUnknown methods have to be defined in the class that inherits the interface:
// functions of the second base, VelkSiteBase, would not override the interface's pure virtual
// ones.
#define VELK_SITE_UNKNOWN                                                                                   \
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) { return Query(riid, ppv); }                        \
    STDMETHOD_(ULONG, AddRef)() { return Add(); }                                                           \
    STDMETHOD_(ULONG, Release)() { return Drop(); }

// Lets the control reach its container and ask for a new layout. GetContainer and
// RequestNewObjectLayout do real work through the form; saving and monikers are refused, and the
// show notifications are simply accepted.
class VelkClientSite : public IOleClientSite, public VelkSiteBase
{
public:
    explicit VelkClientSite(VelkControl* pHost) : VelkSiteBase(pHost) {}
    virtual ~VelkClientSite() {}
    VELK_SITE_UNKNOWN
    STDMETHOD(SaveObject)();
    STDMETHOD(GetMoniker)(DWORD, DWORD, IMoniker**);
    STDMETHOD(GetContainer)(IOleContainer** ppContainer);
    STDMETHOD(ShowObject)();
    STDMETHOD(OnShowWindow)(BOOL);
    STDMETHOD(RequestNewObjectLayout)();
};

// Passes focus changes on to the form and to the event sink, converts coordinates, and hands out
// the extender. The control's keyboard information and property frame are not handled here.
class VelkControlSite : public IOleControlSite, public VelkSiteBase
{
public:
    explicit VelkControlSite(VelkControl* pHost) : VelkSiteBase(pHost) {}
    virtual ~VelkControlSite() {}
    VELK_SITE_UNKNOWN
    STDMETHOD(OnControlInfoChanged)();
    STDMETHOD(LockInPlaceActive)(BOOL);
    STDMETHOD(GetExtendedControl)(IDispatch** ppDisp);
    STDMETHOD(TransformCoords)(POINTL* pPtlHimetric, POINTF* pPtfContainer, DWORD dwFlags);
    STDMETHOD(TranslateAccelerator)(MSG*, DWORD);
    STDMETHOD(OnFocus)(BOOL fGotFocus);
    STDMETHOD(ShowPropertyFrame)();
};

// One object serves IOleWindow, IOleInPlaceSite, IOleInPlaceSiteEx and the windowless interface,
// since each derives from the one before. A windowless control borrows the form's window through
// it for capture, focus, drawing and default message handling. Several methods share their names
// with Win32 functions, so code in this class must write :: to reach those.
class VelkInPlaceSite : public IOleInPlaceSiteWindowless, public VelkSiteBase
{
public:
    explicit VelkInPlaceSite(VelkControl* pHost) : VelkSiteBase(pHost) {}
    virtual ~VelkInPlaceSite() {}
    VELK_SITE_UNKNOWN
    STDMETHOD(GetWindow)(HWND* phwnd);
    STDMETHOD(ContextSensitiveHelp)(BOOL);
    STDMETHOD(CanInPlaceActivate)();
    STDMETHOD(OnInPlaceActivate)();
    STDMETHOD(OnUIActivate)();
    STDMETHOD(GetWindowContext)(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect,
                                LPRECT lprcClipRect, LPOLEINPLACEFRAMEINFO lpFrameInfo);
    STDMETHOD(Scroll)(SIZE);
    STDMETHOD(OnUIDeactivate)(BOOL);
    STDMETHOD(OnInPlaceDeactivate)();
    STDMETHOD(DiscardUndoState)();
    STDMETHOD(DeactivateAndUndo)();
    STDMETHOD(OnPosRectChange)(LPCRECT lprcPosRect);
    STDMETHOD(OnInPlaceActivateEx)(BOOL* pfNoRedraw, DWORD);
    STDMETHOD(OnInPlaceDeactivateEx)(BOOL);
    STDMETHOD(RequestUIActivate)();
    STDMETHOD(CanWindowlessActivate)();
    STDMETHOD(GetCapture)();
    STDMETHOD(SetCapture)(BOOL fCapture);
    STDMETHOD(GetFocus)();
    STDMETHOD(SetFocus)(BOOL fFocus);
    STDMETHOD(GetDC)(LPCRECT pRect, DWORD grfFlags, HDC* phDC);
    STDMETHOD(ReleaseDC)(HDC hDC);
    STDMETHOD(InvalidateRect)(LPCRECT pRect, BOOL fErase);
    STDMETHOD(InvalidateRgn)(HRGN hRGN, BOOL fErase);
    STDMETHOD(ScrollRect)(INT, INT, LPCRECT, LPCRECT);
    STDMETHOD(AdjustRect)(LPRECT);
    STDMETHOD(OnDefWindowMessage)(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* plResult);

private:
    // The common end of the four deactivation methods; it clears the host's in-place flag and
    // repaints only if that was set.
    HRESULT Deactivated();
};

// Supplies ambient values through Invoke alone: the display name comes from the host, the rest
// from the form.
class VelkAmbientDispatch : public IDispatch, public VelkSiteBase
{
public:
    explicit VelkAmbientDispatch(VelkControl* pHost) : VelkSiteBase(pHost) {}
    virtual ~VelkAmbientDispatch() {}
    VELK_SITE_UNKNOWN
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo);
    STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**);
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*);
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                      VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);
};

// Takes part in the message filtering of controls that contain others, but lets each message
// through both before and after.
class VelkSimpleFrameSite : public ISimpleFrameSite, public VelkSiteBase
{
public:
    explicit VelkSimpleFrameSite(VelkControl* pHost) : VelkSiteBase(pHost) {}
    virtual ~VelkSimpleFrameSite() {}
    VELK_SITE_UNKNOWN
    STDMETHOD(PreMessageFilter)(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD*);
    STDMETHOD(PostMessageFilter)(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD);
};

// The extended control: the control's own IDispatch, plus the design name
// as its Name.
class VelkExtender : public IDispatch, public VelkSiteBase
{
public:
    explicit VelkExtender(VelkControl* pHost) : VelkSiteBase(pHost) {}
    virtual ~VelkExtender() {}
    // Written out here instead of using the macro, because an interface the extender lacks is
    // looked for on the control and not through the host's site lookup.
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv);
    STDMETHOD_(ULONG, AddRef)() { return Add(); }
    STDMETHOD_(ULONG, Release)() { return Drop(); }
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo);
    STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo);
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId);
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                      VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);
};

// The site objects of one host, made when the control is created and
// deleted when it is destroyed.
class VelkControlSites
{
public:
    // All six objects get the same host pointer and do nothing else with it yet, so their order
    // does not matter.
    explicit VelkControlSites(VelkControl* pHost)
        : m_clientSite(pHost), m_controlSite(pHost), m_inPlaceSite(pHost), m_ambients(pHost), m_frameSite(pHost),
          m_extender(pHost)
    {
    }
    // The sites are held by value, so they are destroyed together with this object whatever their
    // reference counts say.
    VelkClientSite m_clientSite;
    VelkControlSite m_controlSite;
    VelkInPlaceSite m_inPlaceSite;
    VelkAmbientDispatch m_ambients;
    VelkSimpleFrameSite m_frameSite;
    // GetExtendedControl hands out this member, which it reaches through the host's m_pSites; that
    // pointer has to be set before a control can ask.
    VelkExtender m_extender;
};

#endif
