// Tables for the form designer window's geometry.
#include "DesignerLayout.h"
#include "DirtyMark.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

namespace {

bool Same(const Place& a, const Place& b)
{
    return a.left == b.left && a.top == b.top;
}

}

TEST(DesignerLayout, HandlesStandOneHandleAndAPixelOffTheContainer)
{
    // The container's right and bottom edges are 208 and 138. Handles are 6 pixels wide: the near
    // ones stand at 8 - 7 and 38 - 7, the far ones at 209 and 139. The middle ones are centred, 38
    // + 50 - 3 = 85 and 8 + 100 - 3 = 105.
    const AnchorPlaces places = PlaceAnchors({8, 38, 200, 100});
    EXPECT_TRUE(Same(places.outline[0], {1, 31}));
    EXPECT_TRUE(Same(places.outline[1], {209, 31}));
    EXPECT_TRUE(Same(places.outline[2], {1, 139}));
    EXPECT_TRUE(Same(places.sizing[0], {209, 139}));
    EXPECT_TRUE(Same(places.sizing[1], {209, 85}));
    EXPECT_TRUE(Same(places.sizing[2], {105, 139}));
}

TEST(DesignerLayout, AScrollBarShowsFromExactlyTheInnerSizeLess32)
{
    // Window 500 x 400 inside, toolbar 28.
    struct Case { long width, height; bool horizontal; long hMax; bool vertical; long vMax; };
    // The limits are 500 - 32 = 468 across and 400 - 28 - 32 = 340 down. At exactly the limit the
    // bar shows with a maximum of 0; beyond it the maximum is the excess, 600 - 468 = 132.
    const Case cases[] = {
        {467, 339, false, 0, false, 0},
        {468, 340, true, 0, true, 0},
        {600, 500, true, 132, true, 160},
    };
    for (const Case& c : cases) {
        const ScrollPlan plan = PlanScrollBars(500, 400, c.width, c.height, 28);
        EXPECT_EQ(plan.horizontal.visible, c.horizontal) << c.width;
        EXPECT_EQ(plan.horizontal.max, c.hMax) << c.width;
        EXPECT_EQ(plan.vertical.visible, c.vertical) << c.height;
        EXPECT_EQ(plan.vertical.max, c.vMax) << c.height;
    }
}

TEST(DesignerLayout, ScrollBarsLeaveEachOthersCorner)
{
    // The horizontal bar is 17 high and the vertical one 16 wide. The vertical bar starts below
    // the toolbar and loses 17 at its foot while both show: 400 - 28 - 17 = 355, against 372 when
    // it shows alone.
    const ScrollBarBoxes both = PlaceScrollBars(500, 400, 28, true, true, 17, 16);
    EXPECT_EQ(both.horizontal.top, 383);
    EXPECT_EQ(both.horizontal.width, 484);
    EXPECT_EQ(both.vertical.left, 484);
    EXPECT_EQ(both.vertical.top, 28);
    EXPECT_EQ(both.vertical.height, 355);
    const ScrollBarBoxes vertical = PlaceScrollBars(500, 400, 28, false, true, 17, 16);
    EXPECT_EQ(vertical.horizontal.width, 484);
    EXPECT_EQ(vertical.vertical.height, 372);
}

TEST(DesignerLayout, ScrollValuesMoveTheContainerAtTheZoom)
{
    // The place is 7 less the scroll value times the zoom, 7 - 10 * 2 = -13, with the toolbar's
    // height added for the top. A negative value counts as 0.
    EXPECT_EQ(ContainerLeftAtScroll(0, 1), 7);
    EXPECT_EQ(ContainerLeftAtScroll(10, 2), -13);
    EXPECT_EQ(ContainerLeftAtScroll(-5, 1), 7);
    EXPECT_EQ(ContainerTopAtScroll(0, 1, 28), 35);
    EXPECT_EQ(ContainerTopAtScroll(10, 4, 28), -5);
}

TEST(DesignerLayout, MoveContainerShiftsOrSizesWithoutTheBand)
{
    const Box container{8, 38, 200, 130};  // band 30: surface 100 high
    struct Case {
        std::optional<long> top, width, height;
        Box place;
        bool sized;
    };
    // Without a width the container is just moved, and a height given alone is ignored, as the
    // last case shows. Sizes below 1 become 1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {20, 38, 200, 100}, false},
        {50, std::nullopt, std::nullopt, {20, 50, 200, 100}, false},
        {50, 300, std::nullopt, {20, 50, 300, 100}, true},
        {50, 300, 150, {20, 50, 300, 150}, true},
        {50, 0, -20, {20, 50, 1, 1}, true},
        {std::nullopt, std::nullopt, 150, {20, 38, 200, 100}, false},
    };
    for (const Case& c : cases) {
        const ContainerMove move = PlanContainerMove(container, 30, 20, c.top, c.width, c.height);
        EXPECT_EQ(move.place.left, c.place.left);
        EXPECT_EQ(move.place.top, c.place.top);
        EXPECT_EQ(move.place.width, c.place.width);
        EXPECT_EQ(move.place.height, c.place.height);
        EXPECT_EQ(move.sized, c.sized);
    }
}

TEST(DesignerLayout, EachHandleSizesItsOwnDirection)
{
    const Box container{8, 38, 200, 130};
    // The corner handle at (209, 169) pressed at (3, 2) inside it.
    const HandleGrab corner = GrabHandle(0, 3, 2, 212, 171, container, 30);
    EXPECT_EQ(corner.handle, kCornerHandle);
    // The grab stores the size less the pointer's position, so a later pointer position added to
    // it gives the new size: 262 - 12 = 250. The band is taken off the height here: 191 - 71 =
    // 120.
    EXPECT_EQ(corner.dragWidth, 200 - 212);
    EXPECT_EQ(corner.dragHeight, 130 - 171 - 30);
    HandleDragStep step = DragHandleTo(corner, 262, 191, container, {209, 169});
    EXPECT_EQ(step.handle.left, 259);
    EXPECT_EQ(step.handle.top, 189);
    EXPECT_EQ(step.width, 250);
    EXPECT_EQ(step.height, 120);

    const HandleGrab right = GrabHandle(1, 3, 2, 212, 100, container, 30);
    EXPECT_EQ(right.handle, kRightHandle);
    step = DragHandleTo(right, 252, 140, container, {209, 98});
    EXPECT_EQ(step.handle.left, 249);
    EXPECT_EQ(step.handle.top, 98);
    EXPECT_EQ(step.width, 240);
    // The right handle leaves the height empty, while the bottom one below hands back the
    // container's width. PlanContainerMove ignores a height that comes without a width, so the two
    // are not interchangeable.
    EXPECT_FALSE(step.height) << "the height is kept";

    const HandleGrab bottom = GrabHandle(2, 3, 2, 110, 171, container, 30);
    EXPECT_EQ(bottom.handle, kBottomHandle);
    step = DragHandleTo(bottom, 300, 201, container, {105, 169});
    EXPECT_EQ(step.handle.left, 105);
    EXPECT_EQ(step.handle.top, 199);
    EXPECT_EQ(step.width, 200) << "the width is kept";
    EXPECT_EQ(step.height, 130);
}

TEST(DirtyMark, TheTitleEndsInAStarWhileDirty)
{
    struct Case { const wchar_t* title; bool dirty; const wchar_t* result; };
    // A title already marked gets no second star. Removing the mark also trims blanks at both
    // ends, and a lone "*" with no blank before it is not taken as a mark.
    const Case cases[] = {
        {L"About (frmAbout)", true, L"About (frmAbout) *"},
        {L"About (frmAbout) *", true, L"About (frmAbout) *"},
        {L"About (frmAbout) *", false, L"About (frmAbout)"},
        {L" a.cpp  *", false, L"a.cpp"},
        {L"", true, L" *"},
        {L"*", false, L"*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleWithDirtyMark(c.title, c.dirty), c.result) << c.title;
}
