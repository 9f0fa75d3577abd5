// The splitter edge table, the places of the bar and the docked window, and
// the size check of a splitter drag.
#include "DockSiteLayout.h"

namespace velkast::shell {

std::optional<SplitterAlignment> SplitterAlignmentFor(int align)
{
    switch (align) {
    case alignNone:
        return SplitterAlignment{edgeNone, false, L"UP"};
    // The bar lies on the side opposite the alignment, the one that moves when the site grows: a
    // site aligned top grows downwards, so its bar is at the bottom.
    case alignTop:
        return SplitterAlignment{edgeBottom, false, L"UP"};
    case alignBottom:
        return SplitterAlignment{edgeTop, false, L"UP"};
    case alignLeft:
        return SplitterAlignment{edgeRight, true, L"LEFT"};
    case alignRight:
        return SplitterAlignment{edgeLeft, true, L"LEFT"};
    default:
        return std::nullopt;
    }
}

std::optional<TwipsPlace> SplitterBarPlace(SplitterEdge edge, double W, double H, double T)
{
    switch (edge) {
    case edgeLeft:
        return TwipsPlace{0, 0, T, H};
    case edgeRight:
        return TwipsPlace{W - T, 0, T, H};
    case edgeTop:
        return TwipsPlace{0, 0, W, T};
    case edgeBottom:
        return TwipsPlace{0, H - T, W, T};
    default:
        return std::nullopt;
    }
}

DockRect DockedWindowPlace(SplitterEdge edge, double W, double H, double T, double twipsPerPixelX,
                           double twipsPerPixelY)
{
    // This start value is the answer for a site without an edge; T plays no part in it.
    TwipsPlace place{0, 0, W, H};
    switch (edge) {
    case edgeLeft:
        place = {T, 0, W - T, H};
        break;
    case edgeRight:
        place = {0, 0, W - T, H};
        break;
    case edgeTop:
        place = {0, T, W, H - T};
        break;
    case edgeBottom:
        place = {0, 0, W, H - T};
        break;
    default:
        break;
    }
    // Position and size are rounded separately and then added, so the right edge can differ from a
    // directly rounded one: at 15 twips per pixel, W = 1000 and T = 50 with the bar at the left
    // give 3 + 63 = 66, while 1000 / 15 rounds to 67.
    const long left = TwipsToPixels(place.left, twipsPerPixelX);
    const long top = TwipsToPixels(place.top, twipsPerPixelY);
    return {left, top, left + TwipsToPixels(place.width, twipsPerPixelX),
            top + TwipsToPixels(place.height, twipsPerPixelY)};
}

long SplitterDragTwips(SplitterEdge edge, DockPoint press, DockPoint cursor)
{
    long pixels = 0;
    switch (edge) {
    case edgeLeft:
        // With the bar on the left edge the site grows as the mouse goes left: a press at 100 and
        // the cursor at 90 give 10 pixels, or 150 twips.
        pixels = press.x - cursor.x;
        break;
    case edgeRight:
        pixels = cursor.x - press.x;
        break;
    case edgeTop:
        pixels = press.y - cursor.y;
        break;
    case edgeBottom:
        pixels = cursor.y - press.y;
        break;
    default:
        break;
    }
    return pixels * kSplitterTwipsPerPixel;
}

std::optional<SiteSize> SplitterDragSize(SplitterEdge edge, SiteSize atPress, SiteSize current, long dragTwips)
{
    if (IsVerticalEdge(edge)) {
        const double width = atPress.width + dragTwips;
        // The drag counts from the press, but the comparison is with the current size. A site
        // pressed at 3000 and now 3150 wide therefore gets 3000 back when the cursor returns to
        // its start.
        if (width == current.width)
            return std::nullopt;
        return SiteSize{width, atPress.height};
    }
    if (edge == edgeTop || edge == edgeBottom) {
        const double height = atPress.height + dragTwips;
        if (height == current.height)
            return std::nullopt;
        return SiteSize{atPress.width, height};
    }
    return std::nullopt;
}

bool CheckSize(SplitterEdge edge, const SizeLimits& limits, double newWidth, double newHeight)
{
    if (limits.maxSizeRatio == 0 || !limits.haveContainer || edge == edgeNone)
        return true;
    const bool vertical = IsVerticalEdge(edge);
    const double size = vertical ? newWidth : newHeight;
    const long client = vertical ? limits.containerClientWidth : limits.containerClientHeight;
    // An empty container leaves no room to grow into.
    if (client <= 0)
        return false;
    // The size is in twips and the client area in pixels, so the latter is scaled first: 3000
    // twips in 400 pixels are 3000 / 6000 = 0.5.
    const float share = static_cast<float>(size) / static_cast<float>(client * kSplitterTwipsPerPixel);
    // Both limits are strict: a share of 0.5 fails a ratio of 0.5, and a bar of 60 twips needs a
    // size above 180.
    return limits.maxSizeRatio > share && size > 3 * limits.barThickness;
}

}
