// ControlBase: an ActiveX control's OLE side, shared by every control class:
// embedding and in-place activation with a window of its own, drawing (also
// without a window, through IViewObject2), persistence through streams and
// property bags, events through connection points, IOleControl, class
// information and the stock properties. A control class derives from
// Control<ItsDualInterface> (Control.h), which adds the IDispatch half.
#pragma once

#include "ComPtr.h"
#include "ConnectionPoint.h"
#include "ControlClassInfo.h"
#include "PropertyExchange.h"
#include "Variant.h"

#include <ocidl.h>
#include <olectl.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace velkast::activex {

class ControlBase : public IOleObject,
                    public IOleInPlaceObject,
                    public IOleInPlaceActiveObject,
                    public IOleControl,
                    public IViewObject2,
                    public IPersistStreamInit,
                    public IPersistPropertyBag,
                    public IProvideClassInfo2,
                    public IConnectionPointContainer,
                    public ISpecifyPropertyPages,
                    public ISupportErrorInfo {
public:
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override;
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override;
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* userType) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP Unadvise(DWORD connection) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** advise) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow, shared by the in-place object and the active object
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceObject
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(LPMSG message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IOleControl
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG* message) override;
    STDMETHODIMP OnAmbientPropertyChange(DISPID id) override;
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    // IViewObject2
    STDMETHODIMP Draw(DWORD aspect, LONG index, void*, DVTARGETDEVICE*, HDC, HDC dc,
                      LPCRECTL bounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE*, LPSIZEL size) override;

    // IPersist, IPersistStreamInit, IPersistPropertyBag
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP IsDirty() override { return modified_ ? S_OK : S_FALSE; }
    STDMETHODIMP Load(LPSTREAM stream) override;
    STDMETHODIMP Save(LPSTREAM stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew() override;
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* errorLog) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // IProvideClassInfo2
    STDMETHODIMP GetClassInfo(ITypeInfo** typeInfo) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    // IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

    // ISpecifyPropertyPages
    STDMETHODIMP GetPages(CAUUID* pages) override;

    // ISupportErrorInfo
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override;

protected:
    explicit ControlBase(const ControlClassInfo& info);
    virtual ~ControlBase();

    // --- What a control class provides -----------------------------------

    // The control's IDispatch (its dual interface), for QueryInterface.
    virtual IDispatch* DispatchInterface() = 0;
    // The control's own persisted properties, after the version and the stock ones.
    virtual void ExchangeProperties(PropertyExchange&) {}
    // Draws the control into `dc` within `bounds`: its window's paint, and
    // drawing through IViewObject when it has no window. Draws the
    // placeholder unless replaced.
    virtual void DrawContent(HDC dc, const RECT& bounds);
    // Whether the control may create its window now (a control that works
    // only in run mode answers UserMode()).
    virtual bool CanCreateWindow() { return true; }
    // The window exists / is about to go.
    virtual void WindowCreated() {}
    virtual void WindowDestroying() {}
    // The control window's messages other than paint; answers DefWindowProc
    // unless replaced. Stock events are fired after it returns.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Window styles of the control window (a child window is always made).
    virtual DWORD WindowStyle() const { return WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN; }
    // A key message the host's loop offers the active control before its own
    // accelerators; answer true when the control took it.
    virtual bool PreTranslateKey(MSG&) { return false; }
    // Mnemonic keys of the control (IOleControl::GetControlInfo) and their use.
    virtual std::vector<ACCEL> Mnemonics() const { return {}; }
    virtual void MnemonicPressed(const MSG&) {}
    // An ambient property changed (DISPID_UNKNOWN: perhaps all of them).
    virtual void AmbientChanged(DISPID) {}
    // The stock AboutBox method.
    virtual void ShowAboutBox() {}
    // The property pages a host may show for the control.
    virtual std::vector<CLSID> PropertyPages() const { return {}; }

    // --- What the framework offers a control class ------------------------

    HWND ControlWindow() const { return window_; }
    bool IsInPlaceActive() const { return inPlaceActive_; }
    bool IsUIActive() const { return uiActive_; }
    // The container's UserMode ambient: false in the host's design mode;
    // true without a site or when the site does not say.
    bool UserMode() const;
    // An ambient property from the client site; false when not given.
    bool Ambient(DISPID id, com::Variant& value) const;

    // Repaints: the window when there is one, else tells the view's sink.
    void InvalidateControl();
    // Marks the persisted state modified and tells property-notify sinks.
    void SetModified(DISPID changed = DISPID_UNKNOWN);
    // Fires an event on the default source interface, arguments in their
    // declared order; dropped while the host freezes events.
    void FireEvent(DISPID id, std::initializer_list<com::Variant> arguments = {});
    // As FireEvent, with arguments already laid out last first (for
    // arguments passed by reference).
    void FireEventRaw(DISPID id, VARIANT* reversedArguments, UINT count);
    // Whether the event interface declares the event (stock events are fired
    // only when it does).
    bool EventDeclared(DISPID id);

    // Describes a failure to the caller and answers `result`.
    HRESULT Fail(const wchar_t* description, HRESULT result = E_FAIL);

    // The placeholder: BackColor filled, the class's caption centred in ForeColor.
    void DrawPlaceholder(HDC dc, const RECT& bounds);
    // A colour, translating system colours, as GDI takes it.
    static COLORREF TranslateColor(OLE_COLOR color);

    // Stock properties, for the control's dual members of the same names.
    HRESULT GetStockForeColor(OLE_COLOR* color);
    HRESULT PutStockForeColor(OLE_COLOR color);
    HRESULT GetStockBackColor(OLE_COLOR* color);
    HRESULT PutStockBackColor(OLE_COLOR color);
    HRESULT GetStockFont(IFontDisp** font);
    HRESULT PutStockFont(IFontDisp* font);
    HRESULT GetStockHwnd(OLE_HANDLE* window);
    HRESULT StockRefresh();
    HRESULT StockAboutBox();
    OLE_COLOR ForeColor() const { return foreColor_; }
    OLE_COLOR BackColor() const { return backColor_; }
    IFont* FontObject() const { return font_.Get(); }
    // Called after a stock property changed (the control may pass it on).
    virtual void StockPropertyChanged(DISPID) { InvalidateControl(); }

private:
    static LRESULT CALLBACK StaticWindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam);
    HRESULT InPlaceActivate(LONG verb, IOleClientSite* site, HWND parent, LPCRECT rect);
    HRESULT UIActivate();
    bool CreateControlWindow(HWND parent, const RECT& position);
    void DestroyControlWindow();
    LRESULT WindowProcedure(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void FireStockEvents(UINT message, WPARAM wParam, LPARAM lParam);
    void FireMouseEvent(DISPID id, WPARAM buttons, LPARAM lParam);
    void FireKeyEvent(DISPID id, WPARAM wParam);
    void NotifySiteFocus(bool focus);

    // Runs the version, extent, stock properties and the control's own
    // properties through one exchange.
    HRESULT ExchangeAll(PropertyExchange& exchange);
    com::ComPtr<IFont> DefaultFont() const;

    HRESULT DispatchTypeInfo(ITypeInfo** typeInfo);
    HRESULT EventsTypeInfo(ITypeInfo** typeInfo);

    const ControlClassInfo& info_;
    LONG references_ = 0;

    com::ComPtr<IOleClientSite> clientSite_;
    com::ComPtr<IOleInPlaceSite> inPlaceSite_;
    com::ComPtr<IOleInPlaceFrame> frame_;
    com::ComPtr<IOleInPlaceUIWindow> uiWindow_;
    com::ComPtr<IOleAdviseHolder> adviseHolder_;
    com::ComPtr<IAdviseSink> viewSink_;
    DWORD viewAdviseAspects_ = 0;
    DWORD viewAdviseFlags_ = 0;

    HWND window_ = nullptr;
    bool holdsWindowClass_ = false;
    bool inPlaceActive_ = false;
    bool uiActive_ = false;
    bool leftButtonDown_ = false;
    RECT position_ = {};
    SIZEL extent_ = {2540, 2540}; // HIMETRIC; one inch square for a new control

    bool modified_ = false;
    LONG freezeCount_ = 0;
    HACCEL mnemonics_ = nullptr;

    ConnectionPoint eventsPoint_;
    ConnectionPoint propertyNotifyPoint_;

    OLE_COLOR foreColor_ = 0x80000000 | COLOR_WINDOWTEXT;
    OLE_COLOR backColor_ = 0x80000000 | COLOR_WINDOW;
    com::ComPtr<IFont> font_;

    com::ComPtr<ITypeInfo> dispatchTypeInfo_;
    com::ComPtr<ITypeInfo> eventsTypeInfo_;
};

} // namespace velkast::activex
