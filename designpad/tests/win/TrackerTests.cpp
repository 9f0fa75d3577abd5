// The tracker's mouse loop driven by window messages: a move and a size
// snapped to the grid with the status text in form units, a cancelled
// drag, and a rubber band.
#include "QTracker.h"
#include "SelectionTracker.h"
#include "TestSupport.h"

#include "FormDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace designpad::test {
namespace {

// Gives the tracker a fixed grid and view, which a test sets beforehand, and keeps the status
// texts in the order they were fired.
struct RecordingHost : win::TrackerHost {
    std::int32_t gridX = 1;
    std::int32_t gridY = 1;
    SurfaceView view;
    std::vector<std::string> texts;

    std::int32_t GridSizeX() const override { return gridX; }
    std::int32_t GridSizeY() const override { return gridY; }
    SurfaceView View() const override { return view; }
    void FireSetStatusText(const std::string& text) override { texts.push_back(text); }
};

class Tracking : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"DesignPadTrackerTest";
        // The class stays registered after the window is destroyed, so in later tests of the same
        // process this call fails and the existing class serves. That is why just the window is
        // asserted.
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, L"DesignPadTrackerTest", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { DestroyWindow(window_); }

    // Messages are posted before tracking starts and wait in the thread's queue until the
    // tracker's loop takes them. A sequence has to end with something that finishes the drag, or
    // the loop would go on waiting.
    void Post(UINT message, int x, int y, WPARAM flags = 0) { PostMessageW(window_, message, flags, MAKELPARAM(x, y)); }

    HWND window_ = nullptr;
    RecordingHost host_;
};

TEST_F(Tracking, MoveSnapsTheCornerAndReportsFormUnitsAtZoomTwo)
{
    host_.gridX = host_.gridY = 8;
    host_.view.zoom = 2;
    win::QTracker tracker(&host_);
    tracker.rect = {16, 16, 116, 66};
    Post(WM_MOUSEMOVE, 45, 37, MK_LBUTTON);
    Post(WM_MOUSEMOVE, 53, 43, MK_LBUTTON);
    Post(WM_LBUTTONUP, 53, 43);
    EXPECT_TRUE(tracker.Track(window_, {30, 30}));
    // Moved by (23, 13): the top-left corner snaps to (32, 24), the size stays.
    EXPECT_EQ(tracker.rect, (Rect {32, 24, 132, 74}));
    // There is one text for each of the two moves and none for the button release. Its numbers are
    // the rectangle halved by the zoom: 32 / 2 = 16, 74 / 2 = 37.
    ASSERT_EQ(host_.texts.size(), 2u);
    EXPECT_EQ(host_.texts.back(), "(16,12) - (66,37) 50x25");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Tracking, SizingFromAHandleSnapsEveryEdge)
{
    host_.gridX = host_.gridY = 8;
    win::QTracker tracker(&host_);
    tracker.rect = {20, 20, 60, 60};
    Post(WM_MOUSEMOVE, 10, 14, MK_LBUTTON); // grabbed at (17, 17): left 13, top 17
    Post(WM_LBUTTONUP, 10, 14);
    EXPECT_TRUE(tracker.Track(window_, {17, 17}));
    // The right and bottom edges were not dragged but snap as well, from 60 to 56.
    EXPECT_EQ(tracker.rect, (Rect {8, 16, 56, 56}));
}

TEST_F(Tracking, EscapeCancelsAndRestoresTheRectangle)
{
    win::QTracker tracker(&host_);
    tracker.rect = {20, 20, 60, 60};
    // Without the Escape this move would shift the rectangle by (50, 50).
    Post(WM_MOUSEMOVE, 80, 80, MK_LBUTTON);
    PostMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(tracker.Track(window_, {30, 30}));
    EXPECT_EQ(tracker.rect, (Rect {20, 20, 60, 60}));
}

// No message is posted, so Track has to return before it starts waiting for input.
TEST_F(Tracking, PressOutsideTheRectangleTracksNothing)
{
    win::QTracker tracker(&host_);
    tracker.rect = {20, 20, 60, 60};
    EXPECT_FALSE(tracker.Track(window_, {200, 200}));
}

TEST_F(Tracking, RubberBandDraggedUpAndLeft)
{
    win::QTracker tracker(&host_);
    Post(WM_MOUSEMOVE, 40, 30, MK_LBUTTON);
    Post(WM_LBUTTONUP, 40, 30);
    EXPECT_TRUE(tracker.TrackRubberBand(window_, {100, 90}));
    // Inverted bands are allowed; the surface normalises the rectangle.
    EXPECT_EQ(tracker.rect, (Rect {100, 90, 40, 30}));
}

// The tracker is given no position and reads the real mouse pointer, which is why the test moves
// it. The point (47, 47) lies in the handle outside the top-left corner.
TEST_F(Tracking, SizingCursorOverAHandleOnly)
{
    win::QTracker tracker(&host_);
    tracker.rect = {50, 50, 150, 100};
    POINT overCorner {47, 47};
    ClientToScreen(window_, &overCorner);
    ASSERT_TRUE(SetCursorPos(overCorner.x, overCorner.y));
    // Over the same handle, a hit outside the client area leaves the cursor to the window.
    EXPECT_FALSE(tracker.SetCursor(window_, HTCAPTION));
    EXPECT_TRUE(tracker.SetCursor(window_, HTCLIENT));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZENWSE));

    POINT outside {300, 200};
    ClientToScreen(window_, &outside);
    ASSERT_TRUE(SetCursorPos(outside.x, outside.y));
    EXPECT_FALSE(tracker.SetCursor(window_, HTCLIENT));
}

TEST_F(Tracking, TheOtherSelectedSitesFollowAMoveAtZoomTwo)
{
    RecordingSurface surface;
    FormDocument form(surface);
    SiteBase& grabbed = *form.Sites().CreateSite("Control!Label", "", {10, 10, 60, 30}, false);
    SiteBase& other = *form.Sites().CreateSite("Shape!Rect", "", {100, 50, 130, 90}, false);
    SiteBase& unselected = *form.Sites().CreateSite("Control!Button", "", {0, 100, 40, 120}, false);
    form.Sites().SelectAllControls(true);
    unselected.SetSelected(false);

    std::vector<std::string> texts;
    // The braces give a grid of 4 by 4 and a view at zoom 2 with no scrolling.
    win::SelectionTracker tracker(surface, form.Sites(), {4, 4, {2, {}}},
        [&](const std::string& text) { texts.push_back(text); });
    // Grabbed at surface (40, 40), moved by (+19, +9) pixels: the corner
    // (20, 20) goes to (39, 29) and snaps to (36, 28) on the 4-pixel grid.
    Post(WM_MOUSEMOVE, 59, 49, MK_LBUTTON);
    Post(WM_LBUTTONUP, 59, 49);
    ASSERT_TRUE(tracker.Track(window_, grabbed, {40, 40}));
    EXPECT_EQ(grabbed.ObjectRect(), (Rect {18, 14, 68, 34}));
    // The snapped move is (+16, +8) pixels, or (+8, +4) form units. The other selected site gets
    // this same distance instead of being snapped by itself, so the group keeps its arrangement.
    EXPECT_EQ(other.ObjectRect(), (Rect {108, 54, 138, 94}));
    EXPECT_EQ(unselected.ObjectRect(), (Rect {0, 100, 40, 120}));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "(18,14) - (68,34) 50x20");
    // The property set must report the new position too, not just the site's rectangle.
    EXPECT_EQ(grabbed.PropertySet()->GetPropertyValue("(Left)"), "18");
}

} // namespace
} // namespace designpad::test
