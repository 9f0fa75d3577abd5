// The dock site: docking and undocking, the layout of its bar and docked
// window, and the splitter drag.
#include "DockingPlace.h"

#include "ScreenOutline.h"
#include "WindowHelpers.h"
#include "frmPropertiesEx.h"

#include "Form.h"
#include "MDIForm.h"
#include "Screen.h"

#include <string>

namespace velkast::shell {

namespace {

// Keeps a tool window docked beside a splitter bar inside a control of an MDI window. The site and
// the bar are separate windows whose procedures find the object through GWLP_USERDATA and hand
// messages to SiteMessage and BarMessage. The host's alignment gives the edge, which in turn
// decides where the bar and the docked window lie. A press on the bar gives the mouse capture to
// the site, so the moves and the release arrive in SiteMessage, and the release turns the cursor's
// travel into a new size. Layout sizes are held in twips and become pixels when a window is moved.
constexpr wchar_t kSiteClass[] = L"VelkastDockingPlace";
constexpr wchar_t kBarClass[] = L"VelkastSplitterBar";
// Clears WS_BORDER, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX of a
// window that docks, keeping every other bit.
constexpr LONG_PTR kDockedStyleMask = 0xFF78FFFF;
constexpr COLORREF kBarPenColour = RGB(0x20, 0x20, 0x20);
// Half the drag bar's thickness in pixels.
constexpr long kBarHalf = 3;

COLORREF ColourOf(OLE_COLOR colour)
{
    COLORREF result = 0;
    // An OLE colour may name a system colour instead of an RGB value, so it has to be translated
    // before GDI can use it. A value that cannot be translated becomes the button face colour.
    return SUCCEEDED(OleTranslateColor(colour, nullptr, &result)) ? result : GetSysColor(COLOR_BTNFACE);
}

// At 15 twips to the pixel, the default bar of 150 twips comes to 10 pixels. The two axes have
// separate scales, so widths must go through this function and heights through ToPixelsY.
long ToPixelsX(double twips)
{
    return TwipsToPixels(twips, forms::Screen::TwipsPerPixelX());
}

long ToPixelsY(double twips)
{
    return TwipsToPixels(twips, forms::Screen::TwipsPerPixelY());
}

// The program's cursor resource, or the system's sizing cursor where the
// program carries none.
HCURSOR SplitterCursor(const wchar_t* name)
{
    if (HCURSOR cursor = LoadCursorW(GetModuleHandleW(nullptr), name))
        return cursor;
    return LoadCursorW(nullptr, std::wstring(name) == L"LEFT" ? IDC_SIZEWE : IDC_SIZENS);
}

}

DockingPlace::DockingPlace() = default;

DockingPlace::~DockingPlace()
{
    if (dragging_)
        EndBarDrag();
}

const wchar_t* DockingPlace::WindowClass() const
{
    // Windows sends WM_LBUTTONDBLCLK only to classes with CS_DBLCLKS; without it the DblClick
    // event would never fire.
    RegisterWindowClassOnce(kSiteClass, SiteProcedure, CS_DBLCLKS);
    RegisterWindowClassOnce(kBarClass, BarProcedure, 0);
    return kSiteClass;
}

void DockingPlace::AfterCreate()
{
    // Until this pointer is stored, SiteProcedure leaves the window's messages to DefWindowProc.
    SetWindowLongPtrW(hWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    docked_ = false;
    dockedWindow_ = nullptr;
    // The bar is created with no size. MakeSliderAlignment gives it its thickness, and
    // ResizeLayout its place and length.
    bar_ = CreateWindowExW(0, kBarClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hWnd(), nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(bar_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    MakeSliderAlignment();
}

void DockingPlace::Detach()
{
    // The drag must end while the window still exists, because EndBarDrag erases the outline only
    // when hWnd() is set.
    if (dragging_)
        EndBarDrag();
    // With bar_ null, BarProcedure passes late messages to DefWindowProc, and the layout methods
    // leave the bar alone.
    bar_ = nullptr;
    Control::Detach();
}

void DockingPlace::SetBackColor(OLE_COLOR value)
{
    backColor_ = value;
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

void DockingPlace::SetBorderStyle(short value)
{
    borderStyle_ = value;
    if (!hWnd())
        return;
    LONG_PTR style = GetWindowLongPtrW(hWnd(), GWL_STYLE);
    style = value ? (style | WS_BORDER) : (style & ~static_cast<LONG_PTR>(WS_BORDER));
    SetWindowLongPtrW(hWnd(), GWL_STYLE, style);
    // Windows caches the frame, so a changed border bit shows only after SWP_FRAMECHANGED; the
    // other flags keep place, size and order.
    SetWindowPos(hWnd(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void DockingPlace::SetSliderColor(OLE_COLOR value)
{
    sliderColor_ = value;
    if (bar_)
        InvalidateRect(bar_, nullptr, TRUE);
}

void DockingPlace::SetSliderSize(short value)
{
    sliderSize_ = value;
    MakeSliderAlignment();
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
    ResizeLayout();
}

void DockingPlace::Refresh()
{
    // The alignment comes first because both layout steps below read edge_.
    MakeSliderAlignment();
    ResizeDockedChild();
    ResizeLayout();
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

long DockingPlace::AlignedSide() const
{
    auto* host = dynamic_cast<forms::MDIForm*>(Parent());
    return host ? host->AlignOf(*this) : 0;
}

bool DockingPlace::ObtainContainerWindow()
{
    // The parent is looked up once and then kept; a container set through SethWndContainer takes
    // precedence over it.
    if (!container_ && hWnd())
        container_ = GetParent(hWnd());
    return container_ != nullptr;
}

void DockingPlace::MakeSliderAlignment()
{
    auto* host = dynamic_cast<forms::MDIForm*>(Parent());
    if (!host)
        return;
    const auto alignment = SplitterAlignmentFor(host->AlignOf(*this));
    // Without an alignment from the host, the edge, direction and cursor found earlier stay in
    // force.
    if (!alignment)
        return;
    edge_ = alignment->edge;
    barIsVertical_ = alignment->barIsVertical;
    barCursor_ = SplitterCursor(alignment->cursorName);
    if (!bar_)
        return;
    RECT place{};
    GetWindowRect(bar_, &place);
    MapWindowPoints(nullptr, hWnd(), reinterpret_cast<POINT*>(&place), 2);
    // Only the thickness changes here: the width of a vertical bar or the height of a horizontal
    // one. Position and length are kept until ResizeLayout sets them.
    if (barIsVertical_)
        MoveWindow(bar_, place.left, place.top, ToPixelsX(sliderSize_), place.bottom - place.top, TRUE);
    else
        MoveWindow(bar_, place.left, place.top, place.right - place.left, ToPixelsY(sliderSize_), TRUE);
}

SiteSize DockingPlace::InnerSize() const
{
    RECT client{};
    if (hWnd())
        GetClientRect(hWnd(), &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height. Without a
    // window both stay 0.
    return {client.right * forms::Screen::TwipsPerPixelX(), client.bottom * forms::Screen::TwipsPerPixelY()};
}

double DockingPlace::BarThickness() const
{
    return sliderSize_;
}

void DockingPlace::ResizeLayout()
{
    if (!hWnd())
        return;
    // The host is asked here only while no edge is known. A later change of alignment is picked up
    // by Refresh or SetSliderSize.
    if (edge_ == edgeNone)
        MakeSliderAlignment();
    if (inLoading_)
        return;
    const SiteSize inner = InnerSize();
    if (const auto place = SplitterBarPlace(edge_, inner.width, inner.height, BarThickness()); place && bar_) {
        const long left = ToPixelsX(place->left), top = ToPixelsY(place->top);
        MoveWindow(bar_, left, top, ToPixelsX(place->width), ToPixelsY(place->height), TRUE);
    }
    ResizeDockedChild();
    if (documents::frmPropertiesEx* properties = documents::frmPropertiesEx::Instance(); properties && properties->Loaded() &&
                                                                   properties->Visible())
        properties->ZOrder(0);
}

void DockingPlace::ResizeDockedChild()
{
    // IsDocked also tests the window handle, so a docked window that was destroyed on its own is
    // not moved.
    if (!IsDocked() || inLoading_ || !hWnd())
        return;
    const SiteSize inner = InnerSize();
    const DockRect place = DockedWindowPlace(edge_, inner.width, inner.height, BarThickness(),
                                             forms::Screen::TwipsPerPixelX(), forms::Screen::TwipsPerPixelY());
    MoveWindow(dockedWindow_, place.left, place.top, place.Width(), place.Height(), TRUE);
}

void DockingPlace::Dock(HWND hWndForm)
{
    if (IsDocked())
        return;
    dockedWindow_ = hWndForm;
    // Set before the layout below, since ResizeDockedChild does nothing unless IsDocked holds.
    docked_ = true;
    // The complete style is saved before any bit changes, so Undock can put it back in one step.
    savedStyle_ = GetWindowLongPtrW(hWndForm, GWL_STYLE);
    SetWindowLongPtrW(hWndForm, GWL_STYLE, (savedStyle_ & kDockedStyleMask) | WS_CHILD);
    // Without a container the window is not reparented, yet it counts as docked and the event
    // still fires.
    if (ObtainContainerWindow()) {
        // A floating tool window is owned by the main window; a child has no
        // owner, so the owner is kept to be given back when it leaves.
        previousOwner_ = GetWindow(hWndForm, GW_OWNER);
        previousParent_ = SetParent(hWndForm, hWnd());
        ResizeDockedChild();
    }
    if (Docked)
        Docked(hWndForm);
}

void DockingPlace::Undock()
{
    if (!docked_)
        return;
    // Cleared first, so that a layout triggered while the window is leaving no longer moves it.
    docked_ = false;
    const HWND window = dockedWindow_;
    RECT place{};
    // The screen rectangle is read while the window still sits in the site; it is where the window
    // is placed once it is free.
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetDesktopWindow(), reinterpret_cast<POINT*>(&place), 2);
    SetWindowLongPtrW(window, GWL_STYLE, savedStyle_);
    // Both handles are null when Dock did not reparent the window, and then there is no parent to
    // give back.
    if (previousParent_ != nullptr || previousOwner_ != nullptr) {
        SetParent(window, previousParent_ == GetDesktopWindow() ? nullptr : previousParent_);
        // For a top-level window GWLP_HWNDPARENT sets the owner, not the parent, so this follows
        // SetParent.
        if (previousOwner_)
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(previousOwner_));
    }
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    EnableWindow(window, TRUE);
    UpdateWindow(window);
    dockedWindow_ = nullptr;
    previousParent_ = nullptr;
    previousOwner_ = nullptr;
    // The event comes after all docking state is cleared, so a handler may dock a window again at
    // once. The local handle is needed because dockedWindow_ is already null.
    if (Undocked)
        Undocked(window);
}

// The splitter drag.

RECT DockingPlace::BarRectAt(POINT cursor) const
{
    RECT site{};
    GetWindowRect(hWnd(), &site);
    // The outline is in screen coordinates and spans the whole site along the bar. On a vertical
    // edge a cursor at x = 400 gives a strip from 397 to 403.
    if (IsVerticalEdge(edge_))
        return {cursor.x - kBarHalf, site.top, cursor.x + kBarHalf, site.bottom};
    return {site.left, cursor.y - kBarHalf, site.right, cursor.y + kBarHalf};
}

void DockingPlace::BarPress()
{
    const SiteSize inner = InnerSize();
    // The size at the press is kept because the release works out the new size from it together
    // with the size the site has by then.
    pressSize_ = {static_cast<double>(RoundHalfEven(inner.width)), static_cast<double>(RoundHalfEven(inner.height))};
    dragging_ = true;
    GetCursorPos(&pressPosition_);
    barPosition_ = pressPosition_;
    ReleaseCapture();
    // The press arrives at the bar, but SiteMessage handles the moves and the release. The capture
    // also keeps them coming when the cursor leaves the site.
    SetCapture(hWnd());
    firstBar_ = true;
    barPen_.reset(CreatePen(PS_DOT, 1, kBarPenColour));
}

void DockingPlace::BarMove()
{
    // The first move only draws the outline at the press position, as there is no earlier one to
    // remove.
    if (firstBar_) {
        DrawScreenOutline(BarRectAt(barPosition_), barPen_.get(), outlineSplitterBar);
        firstBar_ = false;
        return;
    }
    // Drawing the same outline again removes it, so this must use the old position before
    // GetCursorPos overwrites it.
    DrawScreenOutline(BarRectAt(barPosition_), barPen_.get(), outlineSplitterBar);
    GetCursorPos(&barPosition_);
    DrawScreenOutline(BarRectAt(barPosition_), barPen_.get(), outlineSplitterBar);
}

void DockingPlace::BarRelease()
{
    // The drag ends before the capture goes, so that losing it is no cancel.
    dragging_ = false;
    ReleaseCapture();
    // A press released without a move has drawn nothing, and drawing now would leave an outline on
    // the screen.
    if (!firstBar_)
        DrawScreenOutline(BarRectAt(barPosition_), barPen_.get(), outlineSplitterBar);
    barPen_.reset();
    ms_ResizeContainer();
    if (Resize)
        Resize();
}

void DockingPlace::EndBarDrag()
{
    dragging_ = false;
    // Erasing needs the same pen and position as the last drawing, so it comes before the pen is
    // freed.
    if (!firstBar_ && hWnd())
        DrawScreenOutline(BarRectAt(barPosition_), barPen_.get(), outlineSplitterBar);
    firstBar_ = true;
    barPen_.reset();
}

SizeLimits DockingPlace::Limits()
{
    SizeLimits limits;
    limits.maxSizeRatio = maxSizeRatio_;
    limits.barThickness = BarThickness();
    limits.haveContainer = ObtainContainerWindow();
    // Without a container the client sizes keep their defaults, and haveContainer tells CheckSize
    // so.
    if (limits.haveContainer) {
        RECT client{};
        GetClientRect(container_, &client);
        limits.containerClientWidth = client.right;
        limits.containerClientHeight = client.bottom;
    }
    return limits;
}

void DockingPlace::ms_ResizeContainer()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    // Both points are screen positions from GetCursorPos, so the site's own coordinates play no
    // part in the distance.
    const long drag = SplitterDragTwips(edge_, {pressPosition_.x, pressPosition_.y}, {cursor.x, cursor.y});
    const auto size = SplitterDragSize(edge_, pressSize_, InnerSize(), drag);
    if (!size)
        return;
    // A size that CheckSize refuses is dropped and the site keeps its present one; the repainting
    // and child layout below still run.
    if (CheckSize(edge_, Limits(), size->width, size->height)) {
        SetWindowPos(hWnd(), nullptr, 0, 0, ToPixelsX(size->width), ToPixelsY(size->height),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The host keeps its aligned controls at the edges: the site's new
        // size moves what lies beyond it.
        if (auto* host = dynamic_cast<forms::MDIForm*>(Parent()))
            host->ArrangeClientArea();
    }
    UpdateWindow(hWnd());
    if (ObtainContainerWindow())
        UpdateWindow(container_);
    ResizeDockedChild();
}

// Messages.

LRESULT CALLBACK DockingPlace::SiteProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<DockingPlace*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->hWnd() == hwnd)
        return self->SiteMessage(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK DockingPlace::BarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<DockingPlace*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // bar_ is assigned only after CreateWindowExW returns, so messages sent during the bar's
    // creation take the default path.
    if (self && self->bar_ == hwnd)
        return self->BarMessage(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT DockingPlace::SiteMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
        // Controls notify their direct parent, which is the site once a window is docked. Passing
        // the message on lets the form handle it and returns the form's answer to the sender.
        if (forms::Form* form = Parent(); form && form->hWnd())
            return SendMessageW(form->hWnd(), message, wParam, lParam);
        break;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hWnd(), &client);
        win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(ColourOf(backColor_)));
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush.get());
        // A nonzero result tells Windows that the background is already erased.
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint validates the update region; without the pair Windows would keep sending
        // WM_PAINT.
        BeginPaint(hWnd(), &paint);
        EndPaint(hWnd(), &paint);
        ResizeLayout();
        return 0;
    }
    case WM_SIZE:
        ResizeLayout();
        return 0;
    case WM_MOUSEMOVE:
        if (dragging_)
            BarMove();
        return 0;
    case WM_LBUTTONUP:
        // The same button release ends a drag or counts as a click on the site, never both.
        if (dragging_)
            BarRelease();
        else if (Click)
            Click();
        return 0;
    case WM_LBUTTONDBLCLK:
        if (DblClick)
            DblClick();
        return 0;
    case WM_CAPTURECHANGED:
        // A drag that loses the mouse ends as a release without a drop.
        if (dragging_)
            EndBarDrag();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hWnd(), message, wParam, lParam);
}

LRESULT DockingPlace::BarMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(bar_, &client);
        win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(ColourOf(sliderColor_)));
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush.get());
        return 1;
    }
    case WM_SETCURSOR:
        if (barCursor_) {
            // Returning TRUE stops further processing, which could otherwise set another cursor
            // over the bar.
            SetCursor(barCursor_);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        BarPress();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(bar_, message, wParam, lParam);
}

}
