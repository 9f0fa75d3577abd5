// QTracker: moves and sizes the selected sites with the mouse and draws
// their handles, and draws the surface's rubber bands. It runs its own
// mouse loop while the button is held, snaps the tracked rectangle to the
// design grid (the arithmetic lives in TrackerGeometry), reports it as
// status text and lets the other selected sites follow the feedback.
#pragma once

#include "TrackerGeometry.h"

#include <windows.h>

#include <optional>
#include <string>

namespace designpad::win {

class QTracker;

// What a tracker needs of the design surface it works for.
class TrackerHost {
public:
    virtual ~TrackerHost() = default;
    virtual std::int32_t GridSizeX() const = 0;
    virtual std::int32_t GridSizeY() const = 0;
    virtual SurfaceView View() const = 0;
    virtual void FireSetStatusText(const std::string& text) = 0;
    // The other selected sites draw their feedback beside this tracker's.
    virtual void FollowTracker(const QTracker&, HDC) { }
};

class QTracker {
public:
    QTracker() = default;
    explicit QTracker(TrackerHost* host)
        : host_(host)
    {
    }
    void SetParent(TrackerHost* host) { host_ = host; }

    // The tracked rectangle in surface pixels.
    Rect rect;

    // Runs the mouse loop from point while the left button is held; true
    // when the rectangle changed, false when cancelled (Esc, right button,
    // capture lost) or unchanged.
    bool Track(HWND window, Point point, bool allowInvert = false, HWND clipWindow = nullptr);
    // Draws a rubber band from point; its rectangle is in `rect` afterwards.
    bool TrackRubberBand(HWND window, Point point, bool allowInvert = true);

    // Grid snap of a tracked rectangle and the status text of its position.
    void AdjustRect(TrackerHandle handle, Rect& tracked) const;
    // The feedback of the tracked rectangle, then that of the other selected
    // sites.
    void DrawTrackerRect(const Rect& tracked, HWND clipWindow, HDC dc, HWND window) const;
    // The feedback rectangle alone (the collection draws other sites' with it).
    static void JustDraw(const Rect& tracked, HDC dc, HWND window);

    // The handles of `rect`, moved by (-dx, -dy).
    void Draw(HDC dc, int dx = 0, int dy = 0) const;
    static void DrawHandles(HDC dc, const Rect& r);

    // Sets the sizing cursor over a handle of the client area; false when
    // the cursor is over none.
    bool SetCursor(HWND window, UINT hitTest) const;

private:
    bool RunLoop(HWND window, const TrackerDrag& drag, bool allowInvert);

    TrackerHost* host_ = nullptr;
};

} // namespace designpad::win
