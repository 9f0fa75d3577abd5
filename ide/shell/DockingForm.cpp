// The docking caption bar: registered sites, docking and undocking, its
// layout and painting for each Look, the close button and the drag that
// moves the window between floating and the dock sites.
#include "DockingForm.h"

#include "ScreenOutline.h"
#include "WindowHelpers.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace velkast::shell {

namespace {

constexpr wchar_t kBarClass[] = L"VelkastDockingForm";
constexpr COLORREF kTrackPenColour = RGB(0x20, 0x20, 0x20);

RECT ToRECT(const DockRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

DockRect ToDockRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

long SmallCaptionHeight()
{
    return GetSystemMetrics(SM_CYSMCAPTION);
}

}

DockingForm::DockingForm() = default;

DockingForm::~DockingForm()
{
    if (dragging_)
        EndDrag();
    sites_.clear();
}

const wchar_t* DockingForm::WindowClass() const
{
    RegisterWindowClassOnce(kBarClass, BarProcedure);
    return kBarClass;
}

void DockingForm::AfterCreate()
{
    // BarProcedure finds the object through this pointer; while it is null, messages get the
    // system's default handling.
    SetWindowLongPtrW(hWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A bar made anew with its window starts floating, without sites, and
    // may not dock until its host says so.
    sites_.clear();
    dockedIndex_ = 0;
    docking_ = false;
    container_ = nullptr;
    look_ = lookFloating;
    LayOut();
}

void DockingForm::Detach()
{
    if (dragging_)
        EndDrag();
    Control::Detach();
}

void DockingForm::AddDockingPlace(DockingPlace& dockSite, const std::wstring& dockSiteName)
{
    // Only the address is kept, so the place must outlive its entry here. Site numbers count from
    // 1: the first place added is site 1 and lies at sites_[0].
    sites_.push_back({&dockSite, dockSiteName});
}

bool DockingForm::ObtainContainerWindow()
{
    // The parent is looked up while container_ is null and then kept, so a window given through
    // SethWndContainer takes precedence. The result is false when there is neither a container nor
    // a parent.
    if (!container_ && hWnd())
        container_ = GetParent(hWnd());
    return container_ != nullptr;
}

void DockingForm::SetDocking(bool value)
{
    if (value == docking_)
        return;
    // The value is stored even when no container is found; the frame is then left as it is.
    docking_ = value;
    if (!ObtainContainerWindow())
        return;
    // A change in either direction adds the sizing frame, and nothing here removes it.
    if (sizeableFrame_)
        SetWindowLongPtrW(container_, GWL_STYLE, GetWindowLongPtrW(container_, GWL_STYLE) | WS_THICKFRAME);
    RECT place{};
    GetWindowRect(container_, &place);
    // A new style does not show until SWP_FRAMECHANGED makes the system work out the frame again.
    // The size passed is the present one, so the window neither moves nor grows.
    SetWindowPos(container_, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void DockingForm::Dock(short DockIndex)
{
    // A window that may not dock, or an index outside 1 to the count, is ignored and Docked is not
    // raised.
    if (!docking_ || DockIndex < 1 || DockIndex > static_cast<short>(sites_.size()))
        return;
    if (!ObtainContainerWindow())
        return;
    const Site& target = sites_[DockIndex - 1];
    target.site->Dock(container_);
    dockedIndex_ = DockIndex;
    // The side the site is aligned to picks the bar's shape, and SetLook lays the bar out and
    // repaints it.
    switch (target.site->AlignedSide()) {
    case alignLeft:
    case alignRight:
        SetLook(lookLeftRight);
        break;
    case alignTop:
    case alignBottom:
        SetLook(lookTopBottom);
        break;
    default:
        SetLook(lookFloating);
        break;
    }
    // Raised last, so that the handler finds the new index and look in place.
    if (Docked)
        Docked(target.name, DockIndex);
}

void DockingForm::Undock()
{
    if (dockedIndex_ <= 0 || !docking_)
        return;
    // While the site lets go, the window counts as one that may not dock.
    docking_ = false;
    // dockedIndex_ must still hold the old number here, as it selects the site: 3 means sites_[2].
    sites_[dockedIndex_ - 1].site->Undock();
    ObtainContainerWindow();
    SetLook(lookFloating);
    if (Docked)
        Docked(L"", -1);
    dockedIndex_ = 0;
    docking_ = true;
}

void DockingForm::SetFont(const std::wstring& name, double size)
{
    const HDC screen = GetDC(nullptr);
    // A negative height asks for the character height without internal leading. A point is 1/72
    // inch, so 9 points at 96 dots per inch give 9 * 96 / 72 = 12, passed as -12.
    const int height = -static_cast<int>(std::lround(size * GetDeviceCaps(screen, LOGPIXELSY) / 72.0));
    ReleaseDC(nullptr, screen);
    font_.reset(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name.c_str()));
    Refresh();
}

HFONT DockingForm::BarFont() const
{
    // The stock font belongs to the system, so it is handed out here rather than put into font_,
    // which deletes what it holds.
    return font_ ? font_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void DockingForm::SetCaption(const std::wstring& value)
{
    caption_ = value;
    Refresh();
}

void DockingForm::SetActive(bool value)
{
    active_ = value;
    Refresh();
}

void DockingForm::SetLook(long value)
{
    look_ = static_cast<short>(value);
    LayOut();
}

void DockingForm::Refresh()
{
    // The bar is painted at once, before a drag draws its first outline over it.
    if (hWnd()) {
        InvalidateRect(hWnd(), nullptr, TRUE);
        UpdateWindow(hWnd());
    }
}

void DockingForm::LayOut()
{
    // SetWindowPos below sends WM_SIZE before it returns, and that message calls LayOut again;
    // layingOut_ stops this recursion.
    if (!hWnd() || layingOut_)
        return;
    layingOut_ = true;
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    const CaptionBarShape shape = LayOutCaptionBar(look_, SmallCaptionHeight(), inner.right, inner.bottom, closeButton_);
    closeButton_ = shape.closeButton;
    // The shape fixes a width, a height or neither; a measure without a value keeps the window's
    // present one.
    if (shape.width || shape.height) {
        RECT outer{};
        GetWindowRect(hWnd(), &outer);
        // The shape gives client sizes while SetWindowPos wants outer ones, so the border is
        // added: with a client width of 200 in a window of 204, a shape width of 18 becomes 18 + 4
        // = 22.
        const long width = shape.width ? *shape.width + (outer.right - outer.left - inner.right) : outer.right - outer.left;
        const long height =
            shape.height ? *shape.height + (outer.bottom - outer.top - inner.bottom) : outer.bottom - outer.top;
        SetWindowPos(hWnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    layingOut_ = false;
    Refresh();
}

void DockingForm::Paint(HDC dc)
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    if (look_ == lookFloating) {
        FillRect(dc, &inner, GetSysColorBrush(active_ ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        SetTextColor(dc, GetSysColor(active_ ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        SetBkMode(dc, TRANSPARENT);
        win32::SelectedObject font(dc, BarFont());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        TextOutW(dc, 2, CaptionTextTop(SmallCaptionHeight(), metrics.tmHeight), caption_.c_str(),
                 static_cast<int>(caption_.size()));
    } else {
        // A docked bar takes its host's background.
        FillRect(dc, &inner, GetSysColorBrush(COLOR_BTNFACE));
        bool first = true;
        for (const DockRect& grip : GripBars(look_, inner.right, inner.bottom, closeButton_)) {
            RECT place = ToRECT(grip);
            DrawFrameControl(dc, &place, DFC_BUTTON, DFCS_BUTTONPUSH | (first ? DFCS_INACTIVE : 0));
            first = false;
        }
    }
    // The button comes after the fill, which covers the whole client area. It is drawn released
    // here; the pressed state comes from DrawCloseButton.
    if (!closeButton_.Hidden())
        closeButton_.Draw(dc, false);
}

void DockingForm::DrawCloseButton(bool pressed)
{
    if (!hWnd() || closeButton_.Hidden())
        return;
    // Draws straight to the window without invalidating it, so the rest of the bar is not
    // repainted when the button changes.
    const HDC dc = GetDC(hWnd());
    closeButton_.Draw(dc, pressed);
    ReleaseDC(hWnd(), dc);
}

// The close button and the drag.

void DockingForm::MouseDown(long x, long y)
{
    // The close button has the first claim on a press, so a press it takes cannot start a drag.
    if (closePress_.Press(closeButton_, x, y)) {
        SetCapture(hWnd());
        active_ = true;
        DrawCloseButton(true);
        return;
    }
    if (!ObtainContainerWindow() || !moveable_)
        return;
    // With the capture the bar keeps getting moves and the release after the cursor has left it.
    SetCapture(hWnd());
    dragging_ = true;
    closePress_.Cancel();
    GetWindowRect(container_, &startRect_);
    trackRect_ = ToDockRect(startRect_);
    // penNone stands for no outline on the screen, which EndDrag relies on to know whether there
    // is one to erase.
    penState_ = penNone;
    firstTrack_ = true;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The point of the window that was grabbed, in screen units: a cursor at (130, 210) over a
    // window at (100, 200) gives (30, 10). NextTrackOutline gets it to place the outline relative
    // to the cursor.
    grabOffset_ = {cursor.x - startRect_.left, cursor.y - startRect_.top};
    if (!active_) {
        active_ = true;
        Refresh();
    }
    // The pens live for one drag and must exist before the first outline is drawn; MouseUp or
    // EndDrag frees them.
    thickPen_.reset(CreatePen(PS_SOLID, 5, kTrackPenColour));
    thinPen_.reset(CreatePen(PS_DOT, 1, kTrackPenColour));
    // Shows the first outline at once, before the mouse has moved.
    MouseMove(x, y);
}

void DockingForm::MouseMove(long x, long y)
{
    // A value means the move belongs to a press of the close button, and tells whether the button
    // is to look pushed.
    if (const auto pushed = closePress_.Move(closeButton_, x, y)) {
        DrawCloseButton(*pushed);
        return;
    }
    if (!dragging_ || !ObtainContainerWindow())
        return;
    // On the first call there is no old outline to erase, so one is just drawn; later calls erase
    // and redraw.
    if (firstTrack_) {
        DrawTrackRectangle(true);
        firstTrack_ = false;
    } else {
        DrawTrackRectangle(false);
    }
}

void DockingForm::MouseUp(long x, long y)
{
    if (closePress_.Pressed()) {
        // The release is evaluated before the capture goes, because ReleaseCapture sends
        // WM_CAPTURECHANGED at once and its handler cancels a press that is still on.
        const CloseButtonPress::Release release = closePress_.Up(closeButton_, x, y);
        ReleaseCapture();
        DrawCloseButton(false);
        if (release.close && CloseButton)
            CloseButton();
        return;
    }
    if (!dragging_)
        return;
    // The drag ends before the capture goes, so that losing it is no cancel.
    dragging_ = false;
    ReleaseCapture();
    // Drawing the outline once more erases it, so this must come before the pens are freed.
    DrawTrackRectangle(true);
    thickPen_.reset();
    thinPen_.reset();
    dropTarget_ = ChooseDockTarget();
    const DropAction action = DecideDrop(dropTarget_, dockedIndex_, static_cast<int>(sites_.size()), docking_);
    // A move from one site to another needs both steps in this order: the old site lets go first,
    // and Undock leaves docking_ true, without which Dock would do nothing.
    if (action.undock)
        Undock();
    if (action.dock) {
        Dock(static_cast<short>(dropTarget_));
        return;
    }
    if (action.moveTo) {
        // A window dropped to float keeps at least its least size.
        DockRect place = FloatingPlace(trackRect_);
        // The top left corner stays and the far edges move out: with left 100, right 150 and a
        // least width of 200, right becomes 300.
        place.right = std::max(place.right, place.left + minWidth_);
        place.bottom = std::max(place.bottom, place.top + minHeight_);
        SetWindowPos(container_, HWND_TOP, place.left, place.top, place.Width(), place.Height(), SWP_NOACTIVATE);
    }
}

void DockingForm::EndDrag()
{
    dragging_ = false;
    // Without an outline on the screen, this call would leave one there instead of erasing it.
    if (penState_ != penNone)
        DrawTrackRectangle(true);
    penState_ = penNone;
    firstTrack_ = false;
    thickPen_.reset();
    thinPen_.reset();
}

int DockingForm::ChooseDockTarget()
{
    std::vector<DockSiteView> sites;
    for (const Site& site : sites_) {
        // For a site without a window GetWindowRect fails and the rectangle stays all zero; such a
        // site is passed on with no docked state.
        RECT place{};
        GetWindowRect(site.site->hwnd(), &place);
        // One view is added per site, in the order of sites_, so that the chosen number fits both
        // lists.
        sites.push_back({ToDockRect(place), site.site->hwnd() ? std::optional<bool>(site.site->IsDocked())
                                                               : std::nullopt});
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function that makes the choice.
    dropTarget_ = shell::ChooseDockTarget(sites, dockedIndex_, {cursor.x, cursor.y});
    return dropTarget_;
}

void DockingForm::DrawOutline(TrackPen pen)
{
    DrawScreenOutline(ToRECT(trackRect_), pen == penThick ? thickPen_.get() : thinPen_.get(),
                      pen == penThick ? outlineThick : outlineThin);
}

void DockingForm::DrawTrackRectangle(bool bOnlyOnce)
{
    if (bOnlyOnce) {
        penState_ = OnceOutlinePen(penState_, dockedIndex_);
        DrawOutline(penState_);
        return;
    }
    // Erases the old outline by drawing it again, so trackRect_ and penState_ must not have
    // changed since it was drawn.
    DrawOutline(penState_);
    const int target = ChooseDockTarget();
    // Stays all zero when the target is not a site number from 1 to the count.
    RECT siteRect{};
    if (target >= 1 && target <= static_cast<int>(sites_.size()))
        GetWindowRect(sites_[target - 1].site->hwnd(), &siteRect);
    RECT client{};
    GetClientRect(container_, &client);
    POINT cursor{};
    GetCursorPos(&cursor);
    const TrackOutline outline = NextTrackOutline(target, static_cast<int>(sites_.size()), docking_,
                                                  ToDockRect(siteRect), {cursor.x, cursor.y}, grabOffset_,
                                                  client.right, client.bottom);
    // Kept for the next erasure; at the drop MouseUp also derives the floating place from this
    // rectangle.
    trackRect_ = outline.rect;
    penState_ = outline.pen;
    DrawOutline(penState_);
}

// Messages.

LRESULT CALLBACK DockingForm::BarProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<DockingForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->hWnd() == hwnd)
        return self->BarMessage(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT DockingForm::BarMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The coordinates are read as signed values, since during a capture the cursor may be left of
    // or above the bar: -5 must not turn into 65531. They have a meaning in the mouse messages
    // alone.
    const long x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hWnd(), &paint);
        Paint(dc);
        EndPaint(hWnd(), &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing it beforehand would only add flicker.
        return 1;
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_SETFOCUS:
        // Focus switches the caption between the active and inactive system colours.
        SetActive(true);
        return 0;
    case WM_KILLFOCUS:
        SetActive(false);
        return 0;
    case WM_LBUTTONDOWN:
        MouseDown(x, y);
        return 0;
    case WM_MOUSEMOVE:
        // Moves without the left button held are dropped, so passing over the bar does nothing.
        if (wParam & MK_LBUTTON)
            MouseMove(x, y);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // Releasing the right or middle button also ends a press or a drag, just as the left one
        // does.
        MouseUp(x, y);
        return 0;
    case WM_CAPTURECHANGED:
        // A drag or a press of the close button that loses the mouse ends
        // as a release without a drop.
        if (dragging_)
            EndDrag();
        if (closePress_.Pressed()) {
            closePress_.Cancel();
            DrawCloseButton(false);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hWnd(), message, wParam, lParam);
}

}
