// The geometry of a form designer window, in pixels of its client area: the
// container that stands for the designed window, the handles around it, the
// scroll bars that move it when it is larger than the window, and its moves
// and sizings. The container holds a band reserved for the add-in and the
// form's menu bar above the design surface; their joint height is the band.
#pragma once

#include <array>
#include <optional>

namespace velkast::documents {

struct Place {
    long left = 0;
    long top = 0;
};

struct Box {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
};

// The container's home is (8, toolbar height + 8).
constexpr long kContainerMargin = 8;
// Handles are 6 x 6; they stand one handle and a pixel off the container.
constexpr long kHandleSize = 6;
constexpr long kHandleReach = kHandleSize + 1;

// The outline handles (0 top-left, 1 top-right, 2 bottom-left) and the
// sizing handles (0 bottom-right corner, 1 right edge, 2 bottom edge).
struct AnchorPlaces {
    std::array<Place, 3> outline;
    std::array<Place, 3> sizing;
};
AnchorPlaces PlaceAnchors(const Box& container);

// A scroll bar is shown when the container does not fit the window less 32
// pixels (and the toolbar, for the vertical one); its maximum is the excess.
struct ScrollBarPlan {
    bool visible = false;
    long max = 0;
};
struct ScrollPlan {
    ScrollBarPlan horizontal;
    ScrollBarPlan vertical;
};
ScrollPlan PlanScrollBars(long innerWidth, long innerHeight, long containerWidth, long containerHeight,
                          long toolbarHeight);

// The horizontal bar along the bottom, the vertical one along the right
// below the toolbar, each leaving the other's corner free when it shows.
struct ScrollBarBoxes {
    Box horizontal;
    Box vertical;
};
ScrollBarBoxes PlaceScrollBars(long innerWidth, long innerHeight, long toolbarHeight, bool horizontalVisible,
                               bool verticalVisible, long horizontalThickness, long verticalThickness);

// The container's left and top for a scroll bar's value at a zoom factor.
long ContainerLeftAtScroll(long value, long zoom);
long ContainerTopAtScroll(long value, long zoom, long toolbarHeight);

// Where MoveContainer puts the container: shifted to left (and top), or sized
// where a width (the container's) or a height (the surface's, without the
// band) is given. The box's height leaves the band out; a sized container
// gets the band added back. A size at or below zero becomes one pixel, so
// the surface and the form keep a size whatever a handle is dragged to.
struct ContainerMove {
    Box place;
    bool sized = false;
};
ContainerMove PlanContainerMove(const Box& container, long band, long left, std::optional<long> top,
                                std::optional<long> width, std::optional<long> height);

// A sizing handle held by the mouse: which (1 corner, 2 right edge, 3 bottom
// edge), where inside it the press was, and what the container's width and
// the surface's height are beyond the cursor.
enum DragHandle { kNoHandle = 0, kCornerHandle = 1, kRightHandle = 2, kBottomHandle = 3 };
struct HandleGrab {
    int handle = kNoHandle;
    long grabX = 0;
    long grabY = 0;
    long dragWidth = 0;
    long dragHeight = 0;
};
HandleGrab GrabHandle(int sizingIndex, long grabX, long grabY, long cursorX, long cursorY, const Box& container,
                      long band);

// A step of a handle drag: where the dragged handle goes, and the width and
// (for the corner and the bottom edge) the surface height to size to.
struct HandleDragStep {
    Place handle;
    long width = 0;
    std::optional<long> height;
};
HandleDragStep DragHandleTo(const HandleGrab& grab, long cursorX, long cursorY, const Box& container,
                            const Place& handleNow);

}
