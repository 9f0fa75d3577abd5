// The form designer window's geometry.
#include "DesignerLayout.h"

#include <algorithm>

namespace velkast::documents {

namespace {

// Computes the designer window's geometry as plain arithmetic: the functions take the current
// sizes and positions in pixels and return structs, touching no window and keeping nothing between
// calls. PlanScrollBars decides which bars show, and PlaceScrollBars takes those decisions as
// flags. GrabHandle records the offsets of a mouse press, and DragHandleTo turns them into a new
// handle place and size for a cursor position. PlanContainerMove takes such sizes and holds them
// at one pixel or more.
constexpr long kScrollMargin = 32;

}

AnchorPlaces PlaceAnchors(const Box& c)
{
    AnchorPlaces places;
    // The sum comes to one pixel past the container's far edge plus one. A container at left 8 and
    // 100 wide covers 8 to 107, pixel 108 stays free, and the handle starts at 109. On the near
    // side the handle starts at 1, covers 1 to 6 and leaves pixel 7 free.
    const long right = c.left + c.width + kHandleSize + 2 - kHandleReach;
    const long bottom = c.top + c.height + kHandleSize + 2 - kHandleReach;
    places.outline[0] = {c.left - kHandleReach, c.top - kHandleReach};
    places.outline[1] = {right, c.top - kHandleReach};
    places.outline[2] = {c.left - kHandleReach, bottom};
    places.sizing[0] = {right, bottom};
    places.sizing[1] = {right, (bottom + places.outline[1].top) / 2};
    places.sizing[2] = {(right + places.outline[2].left) / 2, bottom};
    return places;
}

ScrollPlan PlanScrollBars(long innerWidth, long innerHeight, long containerWidth, long containerHeight,
                          long toolbarHeight)
{
    ScrollPlan plan;
    // In a window 400 wide the container has 368 pixels before a bar is needed. At 380 wide the
    // bar shows with a maximum of 380 - 400 + 32 = 12.
    if (innerWidth - kScrollMargin <= containerWidth)
        plan.horizontal = {true, containerWidth - innerWidth + kScrollMargin};
    if (containerHeight >= innerHeight - kScrollMargin - toolbarHeight)
        plan.vertical = {true, containerHeight - innerHeight + kScrollMargin + toolbarHeight};
    return plan;
}

ScrollBarBoxes PlaceScrollBars(long innerWidth, long innerHeight, long toolbarHeight, bool horizontalVisible,
                               bool verticalVisible, long horizontalThickness, long verticalThickness)
{
    ScrollBarBoxes boxes;
    boxes.horizontal = {0, innerHeight - horizontalThickness,
                        innerWidth - (verticalVisible ? verticalThickness : 0), horizontalThickness};
    boxes.vertical = {innerWidth - verticalThickness, toolbarHeight, verticalThickness,
                      innerHeight - toolbarHeight - (horizontalVisible ? horizontalThickness : 0)};
    return boxes;
}

long ContainerLeftAtScroll(long value, long zoom)
{
    // Value 10 at zoom 2 gives 7 - 20 = -13. The cap means a negative value cannot push the
    // container right of 7, where its left handles stand at 0.
    return std::min(kHandleReach - value * zoom, kHandleReach);
}

long ContainerTopAtScroll(long value, long zoom, long toolbarHeight)
{
    return std::min(kHandleReach + toolbarHeight - value * zoom, kHandleReach + toolbarHeight);
}

ContainerMove PlanContainerMove(const Box& container, long band, long left, std::optional<long> top,
                                std::optional<long> width, std::optional<long> height)
{
    ContainerMove move;
    move.place = {left, container.top, container.width, container.height - band};
    if (width) {
        move.place.width = std::max(*width, 1L);
        move.sized = true;
    }
    if (top)
        move.place.top = *top;
    // A height counts only together with a top; without a top it is ignored and the container's
    // own height stays.
    if (top && height) {
        move.place.height = std::max(*height, 1L);
        move.sized = true;
    }
    return move;
}

HandleGrab GrabHandle(int sizingIndex, long grabX, long grabY, long cursorX, long cursorY, const Box& container,
                      long band)
{
    // The index plus one matches DragHandle. The stored sizes are offsets to the cursor: width 200
    // grabbed at x 210 gives -10, so a later cursor at 230 gives width 220. Both calls must
    // measure the cursor from the same origin.
    return {sizingIndex + 1, grabX, grabY, container.width - cursorX, container.height - cursorY - band};
}

HandleDragStep DragHandleTo(const HandleGrab& grab, long cursorX, long cursorY, const Box& container,
                            const Place& handleNow)
{
    HandleDragStep step;
    step.handle = handleNow;
    step.width = container.width;
    // The corner handle passes both tests and moves on both axes. An edge handle keeps its other
    // coordinate from handleNow, and for the right edge the height stays empty.
    if (grab.handle == kCornerHandle || grab.handle == kRightHandle) {
        step.handle.left = cursorX - grab.grabX;
        step.width = grab.dragWidth + cursorX;
    }
    if (grab.handle == kCornerHandle || grab.handle == kBottomHandle) {
        step.handle.top = cursorY - grab.grabY;
        step.height = grab.dragHeight + cursorY;
    }
    return step;
}

}
