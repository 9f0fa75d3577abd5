// ProbeControl: a small windowless ActiveX control of the tests' own, with
// IQuickActivate, a nested persisted object and a Click event, in four
// variants that differ in their OLEMISC bits (plain, invisible at run
// time, button-like, label-like). Its class objects are registered in the
// test process; it records what its container does with it.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <vector>

namespace classlib_gui_test {

extern const CLSID CLSID_Probe;
extern const CLSID CLSID_ProbeInvisible;
extern const CLSID CLSID_ProbeButton;
extern const CLSID CLSID_ProbeLabel;
// The id a sink must answer to in Advise, and the only one FindConnectionPoint accepts.
extern const IID DIID_ProbeEvents;

// Registers the four class objects in this process (once).
void RegisterProbeClasses();

// The object a probe loads from its nested "Settings" block.
struct ProbeSettings {
    // Draw fills the probe with this colour, so without a "Settings" block the background is
    // black.
    long colour = 0;
    std::wstring caption;
};

class ProbeControl;

// Everything the probes saw, in order, with the painting of their forms.
std::vector<std::string>& ProbeLog();

// The probe behind a hosted control's IUnknown; 0 for anything else.
ProbeControl* ProbeFrom(IUnknown* pUnknown);

// One object answers for all these interfaces with a single reference count, and is its own
// connection point as well. It must be made with new, since the last Release deletes it. The data
// members are public so that a test can read them directly, usually through ProbeFrom.
class ProbeControl : public IOleObject,
                     public IOleInPlaceObjectWindowless,
                     public IViewObject2,
                     public IQuickActivate,
                     public IPersistPropertyBag,
                     public IOleControl,
                     public IDispatch,
                     public IConnectionPointContainer,
                     public IConnectionPoint,
                     public IProvideClassInfo2 {
public:
    // The argument is combined with the bits common to all probes, so passing 0 still gives a
    // nonzero status.
    explicit ProbeControl(DWORD miscStatus);
    virtual ~ProbeControl();

    // IUnknown
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    // IOleObject
    STDMETHOD(SetClientSite)(IOleClientSite* pClientSite) override;
    STDMETHOD(GetClientSite)(IOleClientSite** ppClientSite) override;
    STDMETHOD(SetHostNames)(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHOD(Close)(DWORD) override;
    STDMETHOD(SetMoniker)(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHOD(GetMoniker)(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHOD(InitFromData)(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetClipboardData)(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHOD(DoVerb)(LONG iVerb, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT lprcPosRect) override;
    STDMETHOD(EnumVerbs)(IEnumOLEVERB**) override { return E_NOTIMPL; }
    // There is no cached picture to refresh, so this and IsUpToDate simply succeed.
    STDMETHOD(Update)() override { return S_OK; }
    STDMETHOD(IsUpToDate)() override { return S_OK; }
    STDMETHOD(GetUserClassID)(CLSID*) override { return E_NOTIMPL; }
    STDMETHOD(GetUserType)(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHOD(SetExtent)(DWORD, SIZEL* psizel) override;
    STDMETHOD(GetExtent)(DWORD, SIZEL* psizel) override;
    // This overload takes an IAdviseSink and is declined; the one taking an IUnknown, further
    // down, connects the event sink.
    STDMETHOD(Advise)(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHOD(EnumAdvise)(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHOD(GetMiscStatus)(DWORD, DWORD* pdwStatus) override;
    STDMETHOD(SetColorScheme)(LOGPALETTE*) override { return E_NOTIMPL; }
    // IOleWindow, IOleInPlaceObject(Windowless)
    STDMETHOD(GetWindow)(HWND*) override { return E_FAIL; }
    STDMETHOD(ContextSensitiveHelp)(BOOL) override { return E_NOTIMPL; }
    STDMETHOD(InPlaceDeactivate)() override;
    STDMETHOD(UIDeactivate)() override { return S_OK; }
    STDMETHOD(SetObjectRects)(LPCRECT lprcPosRect, LPCRECT) override;
    STDMETHOD(ReactivateAndUndo)() override { return E_NOTIMPL; }
    STDMETHOD(OnWindowMessage)(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* plResult) override;
    STDMETHOD(GetDropTarget)(IDropTarget**) override { return E_NOTIMPL; }
    // IViewObject2
    STDMETHOD(Draw)(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw, LPCRECTL, LPCRECTL,
                    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHOD(GetColorSet)(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override { return E_NOTIMPL; }
    STDMETHOD(Freeze)(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHOD(Unfreeze)(DWORD) override { return E_NOTIMPL; }
    // Reports success but keeps no sink, so the probe sends no view notifications.
    STDMETHOD(SetAdvise)(DWORD, DWORD, IAdviseSink*) override { return S_OK; }
    STDMETHOD(GetAdvise)(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
    STDMETHOD(GetExtent)(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL) override { return E_NOTIMPL; }
    // IQuickActivate
    STDMETHOD(QuickActivate)(QACONTAINER* pQaContainer, QACONTROL* pQaControl) override;
    STDMETHOD(SetContentExtent)(LPSIZEL) override { return S_OK; }
    STDMETHOD(GetContentExtent)(LPSIZEL) override { return E_NOTIMPL; }
    // IPersistPropertyBag
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
    // The member initialisers already supply the defaults, so a new probe needs nothing more.
    STDMETHOD(InitNew)() override { return S_OK; }
    STDMETHOD(Load)(IPropertyBag* pPropBag, IErrorLog*) override;
    STDMETHOD(Save)(IPropertyBag*, BOOL, BOOL) override { return E_NOTIMPL; }
    // IOleControl
    STDMETHOD(GetControlInfo)(CONTROLINFO* pCI) override;
    STDMETHOD(OnMnemonic)(MSG*) override { return S_OK; }
    STDMETHOD(OnAmbientPropertyChange)(DISPID) override;
    // Accepted without effect: FireClick does not hold events back.
    STDMETHOD(FreezeEvents)(BOOL) override { return S_OK; }
    // IDispatch: Enabled and Caption
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
    STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) override;
    STDMETHOD(Invoke)(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
                      EXCEPINFO*, UINT*) override;
    // IConnectionPointContainer and its one IConnectionPoint
    STDMETHOD(EnumConnectionPoints)(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHOD(FindConnectionPoint)(REFIID riid, IConnectionPoint** ppCP) override;
    STDMETHOD(GetConnectionInterface)(IID* pIID) override;
    STDMETHOD(GetConnectionPointContainer)(IConnectionPointContainer** ppCPC) override;
    STDMETHOD(Advise)(IUnknown* pUnkSink, DWORD* pdwCookie) override;
    STDMETHOD(EnumConnections)(IEnumConnections**) override { return E_NOTIMPL; }
    // IProvideClassInfo2
    STDMETHOD(GetClassInfo)(ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHOD(GetGUID)(DWORD dwGuidKind, GUID* pGUID) override;

    // Public, so a click can also be raised without mouse messages.
    void FireClick();

    // What the container did.
    DWORD misc;
    // Tells whether the container took the QuickActivate route or set the site by itself; the next
    // four values keep their defaults in the second case.
    bool quickActivated = false;
    DWORD ambientFlags = 0;
    // Stored as the container passed them, without translating system colours.
    COLORREF quickFore = 0, quickBack = 0;
    bool quickFont = false;
    // Set by the first successful activation and cleared by InPlaceDeactivate. It is independent
    // of visible: OLEIVERB_HIDE clears only visible, and deactivation clears only active.
    bool active = false;
    bool visible = false;
    // Follows the focus messages the container delivers. A press merely asks the site for the
    // focus and does not set this.
    bool focused = false;
    int clicks = 0;
    int paints = 0;
    // Counts the notifications; which property changed is not kept.
    int ambientChanges = 0;
    // The probe itself never changes this. It is what a container reads through DISPID_ENABLED,
    // and clearing it does not stop clicks.
    bool enabled = true;
    // The last position given by DoVerb or SetObjectRects; a null rectangle leaves it unchanged.
    RECT rect = {0, 0, 0, 0};
    // The probe's own caption, which Draw paints and Invoke returns. The one inside settings is
    // separate and comes from the nested block.
    std::wstring caption;
    ProbeSettings settings;
    // Message numbers in order of arrival, without their parameters.
    std::vector<UINT> messages;
    // This and the two pointers below each hold a reference, released on replacement, on
    // disconnection or in the destructor.
    IOleClientSite* clientSite = nullptr;
    // Null if there is no site or the site has no windowless support; activation then fails.
    IOleInPlaceSiteWindowless* inPlaceSite = nullptr;
    IDispatch* eventSink = nullptr;

    // The connection point's; IOleObject's has the same signature.
    STDMETHOD(Unadvise)(DWORD dwCookie) override;

private:
    // Starts at 1 for the creator, who must release it.
    ULONG refs_ = 1;
    // True between a press that obtained the capture and the release that turns it into a click.
    bool captured_ = false;
};

} // namespace classlib_gui_test
