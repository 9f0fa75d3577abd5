// The rules of a dock site: which edge its splitter bar lies along for each
// alignment, where the bar and the docked window go, how far a splitter drag
// moves the site and which sizes a drag may give it.
#pragma once

#include "DockGeometry.h"

#include <optional>

namespace velkast::shell {

// The edge of the site that its splitter bar lies along. Left and Right make
// a vertical bar (the site's width changes), Top and Bottom a horizontal one.
enum SplitterEdge : short {
    edgeNone = 0,
    edgeLeft = 1,    // a site aligned right
    edgeRight = 2,   // a site aligned left
    edgeTop = 3,     // a site aligned bottom
    edgeBottom = 4,  // a site aligned top
};

// The host's alignment of a control: 0 none, 1 top, 2 bottom, 3 left, 4 right.
enum DockAlign : short { alignNone = 0, alignTop = 1, alignBottom = 2, alignLeft = 3, alignRight = 4 };

struct SplitterAlignment {
    SplitterEdge edge;
    bool barIsVertical;         // its thickness is its width
    const wchar_t* cursorName;  // the cursor resource shown over the bar
};

// The splitter for an alignment; nothing for a value that is no alignment.
std::optional<SplitterAlignment> SplitterAlignmentFor(int align);

inline bool IsVerticalEdge(SplitterEdge edge)
{
    return edge == edgeLeft || edge == edgeRight;
}

// A place in twips within the site.
struct TwipsPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipsPlace&) const = default;
};

// Where the bar of thickness T goes in a site of inner size W × H (twips);
// nothing for a site without an edge (the bar stays where it is).
std::optional<TwipsPlace> SplitterBarPlace(SplitterEdge edge, double W, double H, double T);

// Where the docked window goes, in pixels: the site's inner area less the
// bar. A site without an edge gives its docked window the whole inner area.
DockRect DockedWindowPlace(SplitterEdge edge, double W, double H, double T, double twipsPerPixelX,
                           double twipsPerPixelY);

// The fixed scale of a splitter drag: the mouse moves in pixels, the site is
// sized in twips at 15 to the pixel.
constexpr long kSplitterTwipsPerPixel = 15;

// The drag's movement in twips, positive when it enlarges the site.
long SplitterDragTwips(SplitterEdge edge, DockPoint press, DockPoint cursor);

// The site's size a splitter drag asks for, from its size at the press; nothing
// when the size would not change (or the site has no edge).
struct SiteSize {
    double width = 0;
    double height = 0;
};
std::optional<SiteSize> SplitterDragSize(SplitterEdge edge, SiteSize atPress, SiteSize current, long dragTwips);

// Whether a site may take the size a splitter drag asks for: with a ratio, it
// must stay below that share of the container's client area (pixels at 15
// twips each, the quotient in single precision) and above three bar
// thicknesses. No ratio (0) or no container allows every size.
struct SizeLimits {
    float maxSizeRatio = 0;
    bool haveContainer = false;
    long containerClientWidth = 0;   // pixels
    long containerClientHeight = 0;  // pixels
    double barThickness = 0;         // twips
};
bool CheckSize(SplitterEdge edge, const SizeLimits& limits, double newWidth, double newHeight);

}
