// SelectionTracker: moves or sizes every selected site together while the
// tracker of the grabbed one runs. The other sites draw their feedback
// beside the grabbed site's, and afterwards each is placed at its tracked
// rectangle converted to form units.
#pragma once

#include "QTracker.h"

#include "Controls.h"
#include "Surface.h"

#include <functional>
#include <string>

namespace designpad::win {

struct TrackingSettings {
    std::int32_t gridX = 1;
    std::int32_t gridY = 1;
    SurfaceView view;
};

class SelectionTracker : public TrackerHost {
public:
    using StatusText = std::function<void(const std::string&)>;

    SelectionTracker(Surface& surface, Controls& sites, const TrackingSettings& settings, StatusText status);

    // Tracks from a surface point over the grabbed (selected) site; true
    // when the selection moved or changed size.
    bool Track(HWND window, SiteBase& grabbed, Point point);

    // TrackerHost
    std::int32_t GridSizeX() const override { return settings_.gridX; }
    std::int32_t GridSizeY() const override { return settings_.gridY; }
    SurfaceView View() const override { return settings_.view; }
    void FireSetStatusText(const std::string& text) override { status_(text); }
    void FollowTracker(const QTracker& tracker, HDC dc) override;

private:
    Rect SurfaceRectOf(const SiteBase& site) const;
    void ApplyTracking(const Rect& tracked);

    Surface& surface_;
    Controls& sites_;
    TrackingSettings settings_;
    StatusText status_;
    const SiteBase* grabbed_ = nullptr;
    Rect grabbedStart_;
};

} // namespace designpad::win
