// CDesignPadCtrl's window: the form's life with the window, painting,
// scroll bars and scrolling, and the mouse gestures of the surface
// (clicking sites, tracking them, rubber bands and insert mode).
#include "CDesignPadCtrl.h"

#include "DesignPadResources.h"
#include "NodeEditing.h"
#include "QSiteEx.h"
#include "QTracker.h"
#include "SelectionTracker.h"
#include "SurfaceLook.h"
#include "SurfacePainter.h"

#include "Bstr.h"
#include "Module.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>

using velkast::com::ComPtr;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;

namespace designpad::win {

namespace {

// A band dragged up or to the left has its edges swapped: left 50, top 40, right 10, bottom 20
// becomes 10, 20, 50, 40.
Rect Normalized(const Rect& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// The macros keep the sign of each half. LOWORD would turn an x of -5 into 65531.
Point PointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The mouse flags of a button message as the form model reads them (its
// Control-key bit is the message's own).
std::uint32_t MouseFlagsOf(WPARAM wParam)
{
    return static_cast<std::uint32_t>(wParam);
}

RECT WindowsRect(const Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

void CDesignPadCtrl::WindowCreated()
{
    // The form's own set announces itself (NewPropertySetCreated, -1) as it is built.
    form_ = std::make_unique<FormDocument>(static_cast<Surface&>(*this), ActiveXSites());
    // Zoom, origin and bar setting may have been set before there was a window, so the new bars
    // take them over here.
    UpdateScrollBars();
    shield_ = std::make_unique<InputShield>(ControlWindow());
    SetLoadingOrPasting(false);
}

// From here on the form_ checks throughout the class take effect: commands do nothing or answer
// false, and drawing falls back to the placeholder.
void CDesignPadCtrl::WindowDestroying()
{
    shield_.reset();
    form_.reset();
}

void CDesignPadCtrl::DrawContent(HDC dc, const RECT& bounds)
{
    ComPtr<IPicture> picture;
    // The painter needs IPicture, while the property holds the dispatch interface. The look
    // carries only a raw pointer, so this local reference must last until painting is done.
    if (picture_)
        picture_->QueryInterface(IID_IPicture, reinterpret_cast<void**>(picture.Receive()));
    SurfaceLook look;
    look.gridX = gridX_;
    look.gridY = gridY_;
    look.view = View();
    look.backColor = TranslateColor(ControlBase::BackColor());
    look.foreColor = TranslateColor(ControlBase::ForeColor());
    look.drawEdge = drawEdge_;
    look.scrollBars = scrollBars_;
    look.picture = picture.Get();
    look.repaint = this;
    // Outside user mode CanCreateWindow refuses a window, so there is no form and the container's
    // drawing shows the placeholder.
    if (!form_ || !ControlWindow()) {
        PaintPlaceholder(dc, bounds, look);
        return;
    }
    if (shield_)
        shield_->Cover(bounds);
    RECT update = bounds;
    // An empty clip region means that no pixel would show, so the sites are not walked at all.
    if (GetClipBox(dc, &update) == NULLREGION)
        return;
    PaintSurface(dc, bounds, update, look, form_->Sites());
}

void CDesignPadCtrl::Repaint(const Rect& area, bool erase)
{
    if (!ControlWindow())
        return;
    // The form model speaks in form coordinates; the invalid rectangle must be in client
    // coordinates, with zoom and origin applied.
    const RECT surface = WindowsRect(FormToSurface(area, View()));
    InvalidateRect(ControlWindow(), &surface, erase);
}

std::optional<Rect> CDesignPadCtrl::FormWindowRect() const
{
    RECT screen;
    if (!ControlWindow() || !GetWindowRect(ControlWindow(), &screen))
        return std::nullopt;
    return Rect{screen.left, screen.top, screen.right, screen.bottom};
}

void CDesignPadCtrl::ReplaceSites()
{
    // Controls active in place move their windows with the view.
    for (int i = 0; form_ && i < form_->Sites().Count(); ++i)
        if (auto* activeX = dynamic_cast<QSiteEx*>(&form_->Sites().Site(i)))
            activeX->When_ZoomChange();
    if (ControlWindow())
        InvalidateRect(ControlWindow(), nullptr, TRUE);
}

// ---- scroll bars ---------------------------------------------------------------

void CDesignPadCtrl::SetScrollBars(std::int32_t scrollBars)
{
    // Bars about to go away are scrolled to the top while they still exist;
    // new bars once they are there.
    if (scrollBars == 0) {
        Scroll(SB_HORZ, SB_TOP);
        Scroll(SB_VERT, SB_TOP);
    }
    scrollBars_ = static_cast<short>(scrollBars);
    // The new setting must be stored first, because UpdateScrollBars decides from it which bars
    // are shown. It also zeroes the origin of a hidden bar, even when AutoPane is off and the
    // Scroll calls did nothing.
    UpdateScrollBars();
    if (scrollBars != 0) {
        Scroll(SB_HORZ, SB_TOP);
        Scroll(SB_VERT, SB_TOP);
    }
}

void CDesignPadCtrl::UpdateScrollBars()
{
    HWND window = ControlWindow();
    if (!window)
        return;
    // The origin comes by reference, so hiding a bar resets orgX_ or orgY_ itself; otherwise the
    // view would stay shifted with no bar to bring it back. The empty range 0 to 0 makes Windows
    // hide the bar.
    const auto update = [&](int bar, bool shown, long& origin) {
        if (!shown)
            origin = 0;
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = shown ? ScrollRange(zoom_) : 0;
        info.nPage = shown ? static_cast<UINT>(ScrollPage(zoom_)) : 0u;
        info.nPos = static_cast<int>(origin);
        SetScrollInfo(window, bar, &info, TRUE);
    };
    update(SB_HORZ, ShowsHorizontalBar(scrollBars_), orgX_);
    update(SB_VERT, ShowsVerticalBar(scrollBars_), orgY_);
}

void CDesignPadCtrl::Scroll(int bar, WPARAM request)
{
    HWND window = ControlWindow();
    if (!autoPane_ || !window)
        return;
    // Indexed by the SB_ code of the message, so the order must follow the Windows values from
    // SB_LINEUP, 0, to SB_ENDSCROLL, 8. SB_TOP is 6 and finds ScrollRequest::top. The horizontal
    // codes share the same numbers.
    static constexpr ScrollRequest requests[] = {
        ScrollRequest::lineUp,        ScrollRequest::lineDown,   ScrollRequest::pageUp,
        ScrollRequest::pageDown,      ScrollRequest::thumbPosition, ScrollRequest::thumbTrack,
        ScrollRequest::top,           ScrollRequest::bottom,     ScrollRequest::endScroll};
    const UINT code = LOWORD(request);
    if (code >= std::size(requests))
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    // SIF_ALL also fetches the 32-bit track position; the scroll message itself carries only 16
    // bits of it.
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    const std::int32_t position = ScrollPosition(requests[code], info.nPos, info.nTrackPos, zoom_);
    long& origin = bar == SB_HORZ ? orgX_ : orgY_;
    // The distance is taken from the stored origin, not from the bar. Going from 30 to 50 gives
    // 20, and the contents then shift by -20, to the left or upwards.
    const int moved = position - static_cast<int>(origin);
    origin = position;
    // Set even when nothing moved, so that the thumb agrees with the origin.
    SetScrollPos(window, bar, position, TRUE);
    if (moved == 0)
        return;
    // Child windows are carried along with the picture, and only the uncovered strip is
    // invalidated and erased.
    ScrollWindowEx(window, bar == SB_HORZ ? -moved : 0, bar == SB_VERT ? -moved : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

// ---- mouse -----------------------------------------------------------------------

LRESULT CDesignPadCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that a child control sent to its parent go back to that child, offset by the
    // reflection base, and the child's answer is returned. The surface itself is excluded, so its
    // own messages go on to the switch.
    HWND child = reflection_.Target(message, wParam, lParam);
    if (child && child != ControlWindow())
        return SendMessageW(child, message + kReflectedMessageBase, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!mouseInactive_)
            LeftButtonDown(wParam, PointOf(lParam));
        break;
    case WM_RBUTTONDOWN:
        if (!mouseInactive_)
            RightButtonDown(wParam, PointOf(lParam));
        break;
    case WM_MOUSEMOVE:
        if (!mouseInactive_ && GetCapture() == ControlWindow())
            ReleaseCapture();
        break;
    case WM_SETCURSOR:
        // TRUE ends the handling of the message; otherwise the base class chooses the cursor. The
        // other cases also pass their message to the base class once they have acted.
        if (SetSurfaceCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam)))
            return TRUE;
        break;
    case WM_SIZE:
        if (shield_)
            shield_->Cover({0, 0, LOWORD(lParam), HIWORD(lParam)});
        break;
    case WM_HSCROLL:
        Scroll(SB_HORZ, wParam);
        break;
    case WM_VSCROLL:
        Scroll(SB_VERT, wParam);
        break;
    default:
        break;
    }
    return ControlBase::HandleMessage(message, wParam, lParam);
}

// Tries three gestures in order: dragging a polygon node, selecting and tracking a site, and
// drawing a rubber band. With a nonzero UserPointer the first two are skipped, so a new control
// can be drawn on top of an existing one.
void CDesignPadCtrl::LeftButtonDown(WPARAM flags, Point point)
{
    if (shield_)
        shield_->BringToTop();
    ReleaseCapture();
    if (!form_)
        return;
    HWND window = ControlWindow();
    Controls& sites = form_->Sites();
    if (userPointer_ == 0) {
        // Tested before the sites, since a press on a node marker could otherwise be taken as a
        // click on the polygon.
        if (const auto node = PolygonNodeAt(sites, View(), point)) {
            DragPolygonNode(window, *this, *node, Tracking());
            return;
        }
    }
    const Point formPoint = SurfaceToForm(point, View());
    if (userPointer_ == 0 && sites.ClickSelect(MouseFlagsOf(flags), formPoint, true)) {
        SiteBase* grabbed = sites.SiteForClick(formPoint, true);
        // Tracking needs a site that is still selected after the click; a press can be handled
        // without leaving one to drag.
        if (grabbed && grabbed->IsSelected()) {
            SelectionTracker tracker(*this, sites, Tracking(),
                                     [this](const std::string& text) {
                                         FireEvent(1, {Variant(WideFromAnsi(text))});
                                     });
            // The press reported the selection before the tracking moved it:
            // the host, which shows the values it read then, hears of it
            // again from the new place.
            if (tracker.Track(window, *grabbed, point)) {
                InvalidateRect(window, nullptr, TRUE);
                if (sites.CountSelected() == 1)
                    FireSelectionChange(grabbed->PropertySet());
                else
                    FireMultipleSelection();
            }
        }
        // Posted rather than sent, so the button-up is handled after this press has returned. It
        // carries the flags and point of the press, not the place where a drag ended.
        PostMessageW(window, WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
        ReleaseCapture();
        return;
    }
    QTracker band;
    band.TrackRubberBand(window, point, true);
    // The band is in client coordinates and may be inverted, so it is put in order before it is
    // converted to the form.
    const Rect area = SurfaceToForm(Normalized(band.rect), View());
    // In insert mode the surface creates nothing itself: the host receives the rectangle in form
    // coordinates and decides what to do with it.
    if (userPointer_ != 0) {
        FireEvent(3, {Variant(static_cast<long>(area.left)), Variant(static_cast<long>(area.top)),
                      Variant(static_cast<long>(area.right)), Variant(static_cast<long>(area.bottom))});
    } else {
        sites.SelectInRect(area);
        // An empty selection is reported as null, which SetDispatch turns into the form's own set,
        // so the host then shows the form's properties.
        if (sites.CountSelected() == 0)
            FireSelectionChange(nullptr);
    }
    ReleaseCapture();
}

void CDesignPadCtrl::RightButtonDown(WPARAM flags, Point point)
{
    ReleaseCapture();
    if (!form_)
        return;
    if (const auto node = PolygonNodeAt(form_->Sites(), View(), point)) {
        // The node menu is given desktop coordinates, while the mouse message holds client ones.
        POINT screen{point.x, point.y};
        ClientToScreen(ControlWindow(), &screen);
        ShowNodeMenu(ControlWindow(), *this, *node, Tracking(), screen);
        return;
    }
    form_->Sites().RightClick(MouseFlagsOf(flags), SurfaceToForm(point, View()));
}

// Expects a form; the caller checks for one. The temporary tracker is laid over each selected site
// in surface coordinates, and its SetCursor both tests the handles and sets the cursor.
bool CDesignPadCtrl::SelectedTrackerClaimsCursor(UINT hitTest) const
{
    const Controls& sites = form_->Sites();
    for (int index = 0; index < sites.Count(); ++index) {
        const SiteBase& site = sites.Site(index);
        if (!site.IsSelected())
            continue;
        QTracker tracker;
        tracker.rect = FormToSurface(site.ObjectRect(), View());
        if (tracker.SetCursor(ControlWindow(), hitTest))
            return true;
    }
    return false;
}

bool CDesignPadCtrl::CursorOverPolygonNode() const
{
    POINT cursor;
    if (!GetCursorPos(&cursor) || !ScreenToClient(ControlWindow(), &cursor))
        return false;
    return PolygonNodeAt(form_->Sites(), View(), Point{cursor.x, cursor.y}).has_value();
}

// False leaves the cursor to the base class. Node markers are tested before the trackers, in the
// same order of precedence as in LeftButtonDown.
bool CDesignPadCtrl::SetSurfaceCursor(HWND window, UINT hitTest)
{
    HWND surface = ControlWindow();
    if (!window)
        return false;
    if (mouseInactive_) {
        if (!mouseIcon_)
            return false;
        ComPtr<IPicture> icon;
        short type = PICTYPE_NONE;
        OLE_HANDLE handle = 0;
        // Only an icon's handle can serve as a cursor; a bitmap or metafile in MouseIcon is passed
        // over.
        if (FAILED(mouseIcon_->QueryInterface(IID_IPicture, reinterpret_cast<void**>(icon.Receive()))) ||
            FAILED(icon->get_Type(&type)) || type != PICTYPE_ICON || FAILED(icon->get_Handle(&handle)))
            return false;
        SetCursor(reinterpret_cast<HCURSOR>(static_cast<UINT_PTR>(handle)));
        return true;
    }
    // Only the surface and its direct children are handled; a window nested deeper keeps its own
    // cursor.
    if (window != surface && GetParent(window) != surface)
        return false;
    if (form_ && CursorOverPolygonNode()) {
        SetCursor(LoadCursorW(velkast::com::ModuleInstance(), MAKEINTRESOURCEW(IDC_NODE_CURSOR)));
        return true;
    }
    if (form_ && SelectedTrackerClaimsCursor(hitTest))
        return true;
    // Outside the client area, such as over a scroll bar, the default cursor applies.
    if (hitTest != HTCLIENT)
        return false;
    SetCursor(LoadCursorW(nullptr, userPointer_ != 0 ? IDC_CROSS : IDC_ARROW));
    return true;
}

} // namespace designpad::win
