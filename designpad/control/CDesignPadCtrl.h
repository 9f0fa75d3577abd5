// CDesignPadCtrl: the design surface control on which one form is designed.
// It holds the form (sites, the form's own property set and attributes)
// while its window exists, keeps the design state (grid, zoom, origin,
// Dirty), draws the surface, turns mouse input into selection, tracking and
// insert gestures, and is the event source of the form model.
#pragma once

#include "ChildReflection.h"
#include "Control.h"
#include "InputShield.h"
#include "SelectionTracker.h"
#include "SiteContainer.h"
#include "SurfaceContainer.h"
#include "designpad_private.h"

#include "FormDocument.h"
#include "Surface.h"
#include "SurfaceGeometry.h"

#include <memory>
#include <vector>

namespace designpad::win {

class CDesignPadCtrl final : public velkast::activex::Control<IDesignPadDispatch>,
                             private Surface,
                             private SiteContainer,
                             private SurfaceContainer::Owner {
public:
    CDesignPadCtrl();
    ~CDesignPadCtrl() override;

    static const velkast::activex::ControlClassInfo classInfo;

    // IDesignPadDispatch: stock members
    STDMETHODIMP get_Font(IFontDisp** value) override { return GetStockFont(value); }
    STDMETHODIMP putref_Font(IFontDisp* value) override { return PutStockFont(value); }
    STDMETHODIMP get_ForeColor(OLE_COLOR* value) override { return GetStockForeColor(value); }
    STDMETHODIMP put_ForeColor(OLE_COLOR value) override { return PutStockForeColor(value); }
    STDMETHODIMP get_BackColor(OLE_COLOR* value) override { return GetStockBackColor(value); }
    STDMETHODIMP put_BackColor(OLE_COLOR value) override { return PutStockBackColor(value); }
    STDMETHODIMP get_hWnd(OLE_HANDLE* value) override { return GetStockHwnd(value); }
    STDMETHODIMP Refresh() override { return StockRefresh(); }
    STDMETHODIMP AboutBox() override { return StockAboutBox(); }

    // IDesignPadDispatch: design state
    STDMETHODIMP get_Dirty(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Dirty(VARIANT_BOOL value) override;
    STDMETHODIMP get_GridSizeX(long* value) override;
    STDMETHODIMP put_GridSizeX(long value) override;
    STDMETHODIMP get_GridSizeY(long* value) override;
    STDMETHODIMP put_GridSizeY(long value) override;
    STDMETHODIMP get_ZoomFactor(long* value) override;
    STDMETHODIMP put_ZoomFactor(long value) override;
    STDMETHODIMP get_UserPointer(short* value) override;
    STDMETHODIMP put_UserPointer(short value) override;
    STDMETHODIMP get_DrawEdge(VARIANT_BOOL* value) override;
    STDMETHODIMP put_DrawEdge(VARIANT_BOOL value) override;
    STDMETHODIMP get_AutoPane(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AutoPane(VARIANT_BOOL value) override;
    STDMETHODIMP get_MouseInactive(VARIANT_BOOL* value) override;
    STDMETHODIMP put_MouseInactive(VARIANT_BOOL value) override;
    STDMETHODIMP get_CreateBackup(VARIANT_BOOL* value) override;
    STDMETHODIMP put_CreateBackup(VARIANT_BOOL value) override;
    STDMETHODIMP get_Picture(IPictureDisp** value) override;
    STDMETHODIMP putref_Picture(IPictureDisp* value) override;
    STDMETHODIMP get_Controls(IDispatch** value) override;
    STDMETHODIMP put_Controls(IDispatch* value) override;
    STDMETHODIMP get_Properties(IDispatch** value) override;
    STDMETHODIMP put_Properties(IDispatch* value) override;
    STDMETHODIMP get_ScrollBars(short* value) override;
    STDMETHODIMP put_ScrollBars(short value) override;
    STDMETHODIMP get_OrgX(long* value) override;
    STDMETHODIMP put_OrgX(long value) override;
    STDMETHODIMP get_OrgY(long* value) override;
    STDMETHODIMP put_OrgY(long value) override;
    STDMETHODIMP get_MouseIcon(IPictureDisp** value) override;
    STDMETHODIMP putref_MouseIcon(IPictureDisp* value) override;
    STDMETHODIMP get_LoadFromFile(VARIANT_BOOL* value) override;
    STDMETHODIMP put_LoadFromFile(VARIANT_BOOL value) override;

    // IDesignPadDispatch: methods
    STDMETHODIMP Load(BSTR fileName, VARIANT_BOOL* result) override;
    STDMETHODIMP Save(BSTR fileName, VARIANT_BOOL* result) override;
    STDMETHODIMP Copy(long hWndMain, long* result) override;
    STDMETHODIMP Paste(long hWndMain) override;
    STDMETHODIMP Cut(long hWndMain, long* result) override;
    STDMETHODIMP CanPaste(VARIANT_BOOL* result) override;
    STDMETHODIMP DeleteSelected() override;
    STDMETHODIMP FromRealToScreen(long* x, long* y) override;
    STDMETHODIMP FromScreenToReal(long* x, long* y) override;
    STDMETHODIMP ControlFromPoint(long x, long y, IDispatch** result) override;
    STDMETHODIMP Duplicate() override;

    // The persistence interfaces of the framework stay reachable beside
    // the form's own Load and Save.
    using ControlBase::Load;
    using ControlBase::Save;

private:
    // ControlBase
    void ExchangeProperties(velkast::activex::PropertyExchange& exchange) override;
    void DrawContent(HDC dc, const RECT& bounds) override;
    bool CanCreateWindow() override { return UserMode(); }
    DWORD WindowStyle() const override { return WS_CHILD | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL; }
    void WindowCreated() override;
    void WindowDestroying() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowAboutBox() override;
    void StockPropertyChanged(DISPID id) override;

    // Surface: what the form model asks of the surface
    void SetDirty(bool dirty) override;
    void FirePropertyChange(Properties& set, std::string_view name, std::string_view text) override;
    void FireSelectionChange(Properties* set) override;
    void FireMultipleSelection() override;
    void FireNewPropertySetCreated(std::int32_t miscStatus, Properties& set) override;
    void RequestPositionChange(const Rect& rect) override;
    void Repaint(const Rect& area, bool erase) override;
    void FireFormSaved(std::string_view fileName) override;
    std::optional<Rect> FormWindowRect() const override;
    std::optional<Picture> LoadPicture(std::string_view path) const override;

    // Surface: the form's attributes that are the control's own values
    // (CDesignPadCtrlAttributes.cpp)
    std::int32_t ForeColor() const override;
    void SetForeColor(std::int32_t colour) override;
    std::int32_t BackColor() const override;
    void SetBackColor(std::int32_t colour) override;
    FontDescription Font() const override;
    void SetFont(const FontDescription& font) override;
    std::optional<Picture> BackgroundPicture() const override;
    void SetBackgroundPicture(std::optional<Picture> picture) override;
    std::int32_t ScrollBars() const override { return scrollBars_; }
    void SetScrollBars(std::int32_t scrollBars) override;
    std::optional<FontDescription> DescribeStockFont() const;
    // The form's property set re-reads the value of one of its attributes.
    void RefreshFormAttribute(std::int32_t id);

    // SiteContainer and SurfaceContainer::Owner: what the ActiveX sites and
    // the surface's container interfaces ask of the surface
    // (CDesignPadCtrlSites.cpp)
    HWND SurfaceWindow() const override { return ControlWindow(); }
    std::vector<velkast::com::ComPtr<IUnknown>> EmbeddedObjects() const override;
    HRESULT AmbientValue(DISPID id, VARIANT& value) override;
    void RecordControlWindow(HWND window, UINT id) override { reflection_.Record(id, window); }
    HRESULT QueryContainerInterface(REFIID riid, void** object) override;
    // Makes the sites of ActiveX controls for the form's collection.
    ActiveXSiteFactory ActiveXSites();

    // The window's input (CDesignPadCtrlInput.cpp)
    void LeftButtonDown(WPARAM flags, Point point);
    void RightButtonDown(WPARAM flags, Point point);
    bool SetSurfaceCursor(HWND window, UINT hitTest);
    // The cursor is over a node marker of a selected polygon.
    bool CursorOverPolygonNode() const;
    // A selected site's tracker shows a sizing cursor over its handles.
    bool SelectedTrackerClaimsCursor(UINT hitTest) const;
    void Scroll(int bar, WPARAM request);
    void UpdateScrollBars();
    void ReplaceSites();

    SurfaceView View() const override { return {zoom_, {orgX_, orgY_}}; }
    TrackingSettings Tracking() const { return {gridX_, gridY_, View()}; }
    IDispatch* Self() { return DispatchInterface(); }
    // The dispatch of a property set for a client; the form's set for none.
    velkast::com::ComPtr<IDispatch> SetDispatch(Properties* set);
    // The value reads back as `value` kept within low..high.
    static long Clamp(long value, long low, long high);

    bool dirty_ = false;
    long gridX_ = 1;
    long gridY_ = 1;
    long zoom_ = 1;
    short userPointer_ = 0;
    short scrollBars_ = 0;
    long orgX_ = 0;
    long orgY_ = 0;
    bool drawEdge_ = true;
    bool autoPane_ = false;
    bool mouseInactive_ = false;
    bool createBackup_ = false;
    bool loading_ = false;
    velkast::com::ComPtr<IPictureDisp> picture_;
    // The picture object made from a form file's Picture, with the bytes it
    // was made from: while it is the Picture, the form writes those bytes.
    velkast::com::ComPtr<IPictureDisp> pictureFromForm_;
    Picture pictureFormBytes_;
    // The same for the Font: a font the system lacks describes itself under
    // the name of the one standing in for it, so while the stock font is the
    // object made from a form's font and still describes itself as it did
    // then, the form writes the description it read.
    velkast::com::ComPtr<IFont> fontFromForm_;
    FontDescription fontFormDescription_;
    std::optional<FontDescription> fontDescribedAs_;
    velkast::com::ComPtr<IPictureDisp> mouseIcon_;
    std::unique_ptr<FormDocument> form_;
    std::unique_ptr<InputShield> shield_;
    ChildReflection reflection_;
    // The in-place frame, container and simple-frame site of the hosted
    // controls.
    velkast::com::ComPtr<SurfaceContainer> container_;
};

} // namespace designpad::win
