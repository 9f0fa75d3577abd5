/*
 * Tracks a rectangle with the mouse in a private message loop and draws its feedback and sizing
 * handles. Tracking a handle and pulling a rubber band both prepare a drag and enter the same
 * loop, which turns mouse points into rectangles, has them snapped by the host and keeps the
 * latest in the public rectangle. The feedback is drawn by inversion, so each drawing has to be
 * repeated with identical data to remove it. The host is optional: without one there is no
 * snapping, status text or feedback for other sites.
 */
#include "QTracker.h"

#include "GdiObjects.h"

#include <windowsx.h>

namespace designpad::win {

namespace {

constexpr COLORREF kHandleFill = RGB(0, 0, 128);

// Orders the edges of a rectangle that was dragged past itself: {50, 40, 10, 20} becomes {10, 20,
// 50, 40}.
Rect Normalized(const Rect& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom)};
}

// The sizing cursor of a handle: diagonals for the corners, the two
// directions for the sides, the four-way arrow for the body.
LPCTSTR CursorOf(TrackerHandle handle)
{
    switch (handle) {
    case TrackerHandle::topLeft:
    case TrackerHandle::bottomRight:
        return IDC_SIZENWSE;
    case TrackerHandle::topRight:
    case TrackerHandle::bottomLeft:
        return IDC_SIZENESW;
    case TrackerHandle::top:
    case TrackerHandle::bottom:
        return IDC_SIZENS;
    case TrackerHandle::left:
    case TrackerHandle::right:
        return IDC_SIZEWE;
    case TrackerHandle::middle:
        break;
    }
    return IDC_SIZEALL;
}

Point PointOf(LPARAM lParam)
{
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

bool QTracker::Track(HWND window, Point point, bool allowInvert, HWND)
{
    const std::optional<TrackerHandle> handle = HitTestHandles(Normalized(rect), point);
    if (!handle)
        return false;
    const TrackerDrag drag(rect, *handle, point);
    return RunLoop(window, drag, allowInvert);
}

bool QTracker::TrackRubberBand(HWND window, Point point, bool allowInvert)
{
    rect = {point.x, point.y, point.x, point.y};
    const TrackerDrag drag(rect, TrackerHandle::bottomRight, point);
    RunLoop(window, drag, allowInvert);
    // The loop's own result is not needed: a cancelled band is back at its empty starting point
    // and so gives false. Normalizing first lets a band pulled up or to the left count as well.
    return !Normalized(rect).IsEmpty();
}

// Keeps the tracked rectangle equal to the one on screen whenever feedback is shown. The host's
// followers read that member while drawing, so it must change only between the erasing call and
// the next drawing call.
bool QTracker::RunLoop(HWND window, const TrackerDrag& drag, bool allowInvert)
{
    const Rect start = rect;
    bool shown = false;
    SetCapture(window);
    HDC dc = GetDC(window);
    bool done = false;
    bool cancelled = false;
    MSG message;
    while (!done && GetMessage(&message, nullptr, 0, 0) > 0) {
        if (GetCapture() != window) {
            // The capture went to another window, which counts as a cancel, so the starting
            // rectangle is restored below.
            cancelled = true;
            break;
        }
        switch (message.message) {
        case WM_MOUSEMOVE: {
            Rect next = drag.MoveTo(PointOf(message.lParam));
            // Without inversion, a left edge dragged past the right one is swapped back: {100, 10,
            // 60, 40} becomes {60, 10, 100, 40}.
            if (!allowInvert)
                next = Normalized(next);
            AdjustRect(drag.Handle(), next);
            // Erases the old feedback while the member still holds the old rectangle; before the
            // first move there is nothing to erase.
            if (shown)
                DrawTrackerRect(rect, nullptr, dc, window);
            rect = next;
            DrawTrackerRect(rect, nullptr, dc, window);
            shown = true;
            break;
        }
        case WM_LBUTTONUP:
            done = true;
            break;
        case WM_RBUTTONDOWN:
            cancelled = true;
            done = true;
            break;
        case WM_KEYDOWN:
            if (message.wParam == VK_ESCAPE) {
                cancelled = true;
                done = true;
            }
            break;
        default:
            DispatchMessage(&message);
            break;
        }
    }
    // The last feedback must go before a cancel resets the rectangle, or the erasing would invert
    // the wrong pixels and leave a stale frame.
    if (shown)
        DrawTrackerRect(rect, nullptr, dc, window);
    ReleaseDC(window, dc);
    if (GetCapture() == window)
        ReleaseCapture();
    if (cancelled) {
        rect = start;
        return false;
    }
    return rect != start;
}

void QTracker::AdjustRect(TrackerHandle handle, Rect& tracked) const
{
    if (!host_)
        return;
    // Snapping comes first, so the status text reports the position that will really be used.
    tracked = SnapTracked(tracked, handle, host_->GridSizeX(), host_->GridSizeY());
    host_->FireSetStatusText(TrackedStatusText(tracked, host_->View()));
}

void QTracker::DrawTrackerRect(const Rect& tracked, HWND, HDC dc, HWND window) const
{
    JustDraw(tracked, dc, window);
    if (host_)
        host_->FollowTracker(*this, dc);
}

void QTracker::JustDraw(const Rect& tracked, HDC dc, HWND)
{
    const Rect r = Normalized(tracked);
    const RECT area {r.left, r.top, r.right, r.bottom};
    // DrawFocusRect inverts pixels, so a second call with the same rectangle restores them. It
    // needs ordered edges, hence the normalizing.
    DrawFocusRect(dc, &area);
}

void QTracker::Draw(HDC dc, int dx, int dy) const
{
    DrawHandles(dc, {rect.left - dx, rect.top - dy, rect.right - dx, rect.bottom - dy});
}

void QTracker::DrawHandles(HDC dc, const Rect& r)
{
    Pen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    Brush blue(CreateSolidBrush(kHandleFill));
    // The selections are declared after the pen and brush and so end first; a GDI object must not
    // be deleted while it is selected into a context.
    SelectedObject pen(dc, white.get());
    SelectedObject brush(dc, blue.get());
    for (int i = 0; i < kSizingHandleCount; ++i) {
        // Relies on the sizing handles having the values 0 to kSizingHandleCount - 1.
        const auto handle = static_cast<TrackerHandle>(i);
        if (!HandleShown(r, handle))
            continue;
        const Rect square = HandleRect(r, handle);
        Rectangle(dc, square.left, square.top, square.right, square.bottom);
    }
}

bool QTracker::SetCursor(HWND window, UINT hitTest) const
{
    if (hitTest != HTCLIENT)
        return false;
    POINT cursor {};
    GetCursorPos(&cursor);
    // The cursor position comes in screen coordinates, while the rectangle is in the window's
    // client pixels.
    ScreenToClient(window, &cursor);
    const std::optional<TrackerHandle> handle = HitTestHandles(Normalized(rect), {cursor.x, cursor.y});
    if (!handle)
        return false;
    ::SetCursor(LoadCursor(nullptr, CursorOf(*handle)));
    return true;
}

} // namespace designpad::win
