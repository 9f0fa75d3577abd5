// ControlSite: a host's site for one ActiveX control: client site, in-place
// site and frame, control site, ambient properties, and an event sink on the
// control's default source interface that reaches the site by DISPID.
// It also takes the view changes of a control drawn without a window.
// Hosts derive from it and replace the virtual hooks (events, ambients,
// extra interfaces, the extended control, focus, position and view changes).
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"
#include "EventSink.h"
#include "Variant.h"

#include <ocidl.h>
#include <olectl.h>

#include <new>
#include <string>
#include <utility>

namespace velkast::activex {



class ControlSite : public com::RefCounted<IOleClientSite, IOleInPlaceSiteEx, IOleControlSite, IOleInPlaceFrame, IAdviseSink, IDispatch> {
public:
    ControlSite(const ControlSite&) = delete;
    ControlSite& operator=(const ControlSite&) = delete;

    // Makes a site of class `Site` (ControlSite or a host's own).
    template <class Site, class... Arguments>
    static com::ComPtr<Site> Make(Arguments&&... arguments)
    {
        return com::ComPtr<Site>(new (std::nothrow) Site(std::forward<Arguments>(arguments)...));
    }

    // Creates the control from a ProgID (following CurVer) or a CLSID in
    // braces and initialises it as new, or from saved state.
    HRESULT CreateControl(const std::wstring& classText);
    HRESULT CreateControl(const std::wstring& classText, IPropertyBag& state);
    HRESULT CreateControl(const std::wstring& classText, IStream& state);

    // Activates the control in place in `parent` at `rect` (host pixels);
    // a control that refuses is drawn through its view instead (Draw).
    HRESULT Activate(HWND parent, const RECT& rect);
    HRESULT UIActivate();
    HRESULT Deactivate();
    // Moves an active control; remembered for one not active.
    HRESULT Move(const RECT& rect);
    // Draws the control through IViewObject (a control without a window).
    HRESULT Draw(HDC dc, const RECT& rect);
    // Deactivates, unhooks the events and lets the control go.
    void Close();

    HRESULT SaveState(IPropertyBag& bag);
    HRESULT SaveState(IStream& stream);

    // Changes the UserMode ambient and tells the control.
    void SetUserMode(bool userMode);
    bool UserMode() const { return userMode_; }
    // Tells the control that an ambient property changed.
    void AmbientPropertyChanged(DISPID id);
    // Lets the active control see a key message first (a host's message
    // loop calls this); true when the control took it.
    bool TranslateControlAccelerator(MSG& message);

    IOleObject* Object() const { return object_.Get(); }
    IDispatch* Dispatch() const { return dispatch_.Get(); }
    HWND ControlWindow() const;
    bool IsInPlaceActive() const { return inPlaceActive_; }
    const RECT& Rect() const { return rect_; }
    DWORD MiscStatus() const { return miscStatus_; }
    const IID& EventsId() const { return eventsId_; }
    // The name of an event of the control's source interface ("" when unknown).
    std::wstring EventName(DISPID id) const;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    STDMETHODIMP GetContainer(IOleContainer** container) override;
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow, shared by the in-place site and the frame
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite, IOleInPlaceSiteEx
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override;
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return S_FALSE; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override;
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return S_OK; }
    STDMETHODIMP OnPosRectChange(LPCRECT rect) override;
    STDMETHODIMP OnInPlaceActivateEx(BOOL* noRedraw, DWORD) override;
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return OnInPlaceDeactivate(); }
    STDMETHODIMP RequestUIActivate() override { return S_OK; }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** extended) override;
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override;
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL focus) override;
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    // IOleInPlaceUIWindow, IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IAdviseSink
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ViewChanged(); }
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

    // IDispatch: the ambient properties
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

    // --- Hooks for hosts ---------------------------------------------------

    // An event of the control, arguments last first as DISPPARAMS holds them.
    virtual void ControlEvent(DISPID id, const DISPPARAMS& arguments);

protected:
    ControlSite() = default;
    virtual ~ControlSite();

    // An ambient property's value; DISP_E_MEMBERNOTFOUND when not supplied.
    // The base answers UserMode, LocaleID, the display state flags and
    // MessageReflect, SupportsMnemonics.
    virtual HRESULT AmbientProperty(DISPID id, VARIANT& value);
    // Interfaces a derived site adds (asked before E_NOINTERFACE).
    virtual HRESULT QueryExtraInterface(REFIID riid, void** object);
    virtual HRESULT ExtendedControl(IDispatch** extended);
    virtual HRESULT Container(IOleContainer** container);
    // The control gained or lost the focus.
    virtual void FocusChanged(bool) {}
    // The picture of a control without a window changed; the base repaints
    // the site's rectangle of the host window.
    virtual void ViewChanged();
    // The control asked to move to `rect`; the base accepts it.
    virtual RECT AcceptPosition(const RECT& rect) { return rect; }
    // The window the control lives in.
    virtual HWND HostWindow() const { return parent_; }

private:
    HRESULT CreateControl(const std::wstring& classText, IPropertyBag* bag, IStream* stream);
    HRESULT InitializeState(IPropertyBag* bag, IStream* stream);
    void ReleaseControl();
    void ConnectEvents();
    void DisconnectEvents();

    com::ComPtr<IOleObject> object_;
    com::ComPtr<IDispatch> dispatch_;
    com::ComPtr<IOleInPlaceObject> inPlaceObject_;
    com::ComPtr<IOleInPlaceActiveObject> activeObject_;
    com::ComPtr<IViewObject> view_;
    com::ComPtr<ITypeInfo> eventsTypeInfo_;
    com::ComPtr<IConnectionPoint> eventsPoint_;
    com::ComPtr<EventSink> eventSink_;
    DWORD eventsCookie_ = 0;
    IID eventsId_ = IID_NULL;
    DWORD miscStatus_ = 0;

    HWND parent_ = nullptr;
    RECT rect_ = {0, 0, 100, 50};
    bool inPlaceActive_ = false;
    bool userMode_ = true;
};

} // namespace velkast::activex
