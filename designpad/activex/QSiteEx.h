// QSiteEx: the site of one ActiveX control on the form. It creates the
// control from its class string (a ProgID or a CLSID in braces), loads and
// saves its state through the form bag, activates it in place or draws it
// through its view, moves and sizes it, reads and writes its properties
// through its dispatch interface and listens for its property changes. Its
// OLE interfaces live in QSiteExInterfaces.
#pragma once

#include "ComPtr.h"
#include "SiteContainer.h"

#include "SiteBase.h"

#include <ocidl.h>

#include <string>

namespace designpad::win {

class QSiteExInterfaces;

class QSiteEx final : public SiteBase {
public:
    QSiteEx(Surface& surface, Controls& controls, SiteContainer& container);
    ~QSiteEx() override;

    // SiteBase
    bool CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag) override;
    bool PositionWindow(const Rect& rect) override;
    // Asks the control for a size in form units; (0, 0) asks for its natural
    // size. The answer is the size the control took, or the current size
    // when it could not be asked.
    Point SetSize(Point size) override;
    WindowHandle ControlWindowHandle() const override { return controlWindow_; }
    void SendToControlWindow(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        SendMessageW(controlWindow_, message, wParam, lParam);
    }

    // PropertyObject
    int ReadControlProps(Properties& set) override;
    Result GetPropertyValue(std::int32_t dispid, Value& value) override;
    Result SetPropertyValue(std::int32_t dispid, const Value& value) override;
    std::string EnumerationDisplayText(std::int32_t dispid, std::string_view valueText) override;
    void EnumValues(std::int32_t dispid, const ValueTextCallback& offer) override;
    bool EnumEventParameters(std::int32_t dispid, const EventParamCallback& callback) override;
    bool WriteOwnState(QPropertyBag& bag) override;

    // Gives up the control.
    void ReleaseObject();
    // The control's extent becomes the site's size (RequestNewObjectLayout).
    void RepositionToControl();
    // RepositionToControl, with the areas before and after repainted.
    void RequestNewObjectLayout();
    // The zoom or the scroll origin changed: an active control's window moves.
    void When_ZoomChange();
    // Draws the control into target (surface pixels of dc) at the zoom.
    void When_Paint(HDC dc, const Rect& target, std::int32_t zoom, COLORREF background);

    // The rectangle given to the control's window: the site rectangle at
    // zoom 1, else converted to surface pixels.
    RECT GetControlWindowPos() const;
    // The site's rectangle on the surface, in surface pixels.
    Rect SurfaceRect() const;
    IUnknown* GetControlUnknownEx() const { return object_.Get(); }
    IDispatch* GetDispatch() const { return dispatch_.Get(); }
    // The control's dispatch type information; E_FAIL without IDispatch.
    HRESULT GetTypeInfo(ITypeInfo** info) const;
    const CLSID& Clsid() const { return clsid_; }
    bool IsInPlaceActive() const { return inPlaceActive_; }
    HWND ControlWindow() const { return controlWindow_; }
    SiteContainer& Container() const { return container_; }
    // What the control gets when it asks its site for an interface: the
    // site's own ones, else the surface's in-place frame, container and
    // simple-frame site; E_NOINTERFACE for any other.
    HRESULT QueryInterfaceExt(REFIID riid, void** object) const;

    // The control's notifications, ignored while the surface loads or pastes.
    void PropertyChanged(DISPID dispid);
    void DataChanged();
    void ViewChanged();
    // The control moved itself (OnPosRectChange): rect is its new place.
    HRESULT AcceptPosition(const RECT& rect);
    // The name the ambient DisplayName and the extended control's Name give.
    std::string DisplayName() const;

protected:
    const SiteBase* SiteToCopy(std::string_view className) const override;

private:
    HRESULT CreateOrLoad(QPropertyBag* bag);
    HRESULT InitializeState(QPropertyBag* bag);
    bool Activate();
    // The control's window gets its child identifier on the surface.
    void NumberControlWindow();
    void ConnectPropertySink();
    // The base name: the control's short user-type name up to its first
    // blank, or "m_control".
    std::string GetName() const;
    Point PixelsOf(const SIZEL& himetric) const;
    SIZEL HimetricOf(Point pixels) const;
    bool Loading() const;

    SiteContainer& container_;
    velkast::com::ComPtr<QSiteExInterfaces> interfaces_;
    CLSID clsid_ = CLSID_NULL;
    velkast::com::ComPtr<IOleObject> object_;
    velkast::com::ComPtr<IOleInPlaceObject> inPlaceObject_;
    velkast::com::ComPtr<IOleInPlaceActiveObject> activeObject_;
    velkast::com::ComPtr<IDispatch> dispatch_;
    velkast::com::ComPtr<IDataObject> dataObject_;
    DWORD dataConnection_ = 0;
    velkast::com::ComPtr<IViewObject> view_;
    velkast::com::ComPtr<IViewObject2> view2_;
    velkast::com::ComPtr<IConnectionPoint> notifyPoint_;
    DWORD notifyCookie_ = 0;
    bool inPlaceActive_ = false;
    HWND controlWindow_ = nullptr;
};

} // namespace designpad::win
