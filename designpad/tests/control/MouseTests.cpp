// Mouse gestures sent to the surface window as messages: clicks select the
// smallest site, Control adds to the selection, rubber bands select what
// they enclose, a tracked move snaps to the grid and reports its place in
// form units, and insert mode hands the drawn rectangle back to the host.
#include "ControlFixture.h"

#include <algorithm>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

class Gestures : public SurfaceTest {
protected:
    std::vector<std::wstring> SelectionEvents() const
    {
        std::vector<std::wstring> names;
        for (const RecordedEvent& event : site_->events) {
            if (event.name == L"SelectionChange") {
                DispatchDriver set(event.objects.empty() ? nullptr : event.objects.front().Get());
                const std::wstring name = Text(set, L"GetName");
                names.push_back(L"SelectionChange " + (name.empty() ? Text(set, L"GetClass") : name));
            } else if (event.name == L"MultipleSelection") {
                names.push_back(event.name);
            }
        }
        return names;
    }

    long Selected()
    {
        DispatchDriver controls = Controls();
        return Number(controls, L"CountSelected");
    }

    // Press, move and release, queued in that order; the press's tracking
    // loop takes the move and the release.
    void Drag(int fromX, int fromY, int toX, int toY, WPARAM flags = 0)
    {
        PostMouse(WM_LBUTTONDOWN, fromX, fromY, flags | MK_LBUTTON);
        PostMouse(WM_MOUSEMOVE, toX, toY, flags | MK_LBUTTON);
        PostMouse(WM_LBUTTONUP, toX, toY, flags);
        PumpMessages();
    }

    void Click(int x, int y, WPARAM flags = 0) { Drag(x, y, x, y, flags); }
};

TEST_F(Gestures, AClickSelectsTheSmallestSiteAndControlAddsToTheSelection)
{
    Create(L"Control!Frame", 10, 10, 200, 150, L"Big");
    Create(L"Control!Button", 40, 40, 90, 70, L"Small");
    Create(L"Control!Label", 120, 20, 180, 40, L"Other");
    site_->events.clear();
    Click(50, 50);
    EXPECT_EQ(Selected(), 1);
    ASSERT_FALSE(SelectionEvents().empty());
    EXPECT_EQ(SelectionEvents().front(), L"SelectionChange Small");

    site_->events.clear();
    Click(130, 30, MK_CONTROL);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(SelectionEvents(), std::vector<std::wstring>{L"MultipleSelection"});
}

TEST_F(Gestures, ARubberBandSelectsNoneOneOrTwoSites)
{
    Create(L"Control!Label", 20, 20, 60, 40, L"First");
    Create(L"Control!Label", 100, 20, 140, 40, L"Second");
    struct Case {
        int fromX, fromY, toX, toY;
        long selected;
        std::vector<std::wstring> events;
    };
    const Case cases[] = {
        {300, 300, 350, 350, 0, {L"SelectionChange Form", L"SelectionChange Form"}},
        {10, 10, 70, 50, 1, {L"SelectionChange Form", L"SelectionChange First"}},
        {160, 60, 10, 10, 2, {L"SelectionChange Form", L"MultipleSelection"}},
    };
    for (const Case& c : cases) {
        site_->events.clear();
        Drag(c.fromX, c.fromY, c.toX, c.toY);
        EXPECT_EQ(Selected(), c.selected) << c.toX;
        EXPECT_EQ(SelectionEvents(), c.events) << c.toX;
    }
}

TEST_F(Gestures, ATrackedMoveSnapsToTheGridAndReportsFormUnitsAtZoomTwo)
{
    ASSERT_EQ(surface_.Put(L"ZoomFactor", Variant(2)), S_OK);
    ASSERT_EQ(surface_.Put(L"GridSizeX", Variant(5)), S_OK);
    ASSERT_EQ(surface_.Put(L"GridSizeY", Variant(5)), S_OK);
    DispatchDriver button = Create(L"Control!Button", 10, 10, 50, 30);
    // The first click selects; the second grabs the selected site.
    Click(40, 40);
    site_->events.clear();
    Drag(40, 40, 63, 51);
    EXPECT_EQ(Text(button, L"GetPropertyValue", {L"(Left)"}), L"20");
    EXPECT_EQ(Text(button, L"GetPropertyValue", {L"(Top)"}), L"15");
    std::vector<std::wstring> status;
    for (const RecordedEvent& event : site_->events)
        if (event.name == L"SetStatusText")
            status.push_back(event.arguments.front());
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), L"(20,15) - (60,35) 40x20");
}

// The host shows a selected control's property set, taken when the press
// reported the selection: after a tracked move the selection is reported
// again, with the control already at its new place.
TEST_F(Gestures, AMovedSelectionIsReportedAgainFromItsNewPlace)
{
    DispatchDriver button = Create(L"Control!Button", 10, 10, 50, 30, L"Moved");
    Click(20, 20);
    site_->events.clear();
    Drag(20, 20, 60, 45);
    ASSERT_NE(Text(button, L"GetPropertyValue", {L"(Left)"}), L"10") << "the drag moved the button";
    // The surface's own events, the stock mouse events left out: the tracking's
    // status texts, then the selection.
    std::vector<const RecordedEvent*> own;
    for (const RecordedEvent& event : site_->events)
        if (event.id > 0)
            own.push_back(&event);
    ASSERT_FALSE(own.empty());
    ASSERT_EQ(own.back()->name, L"SelectionChange");
    DispatchDriver reported(own.back()->objects.front().Get());
    EXPECT_EQ(Text(reported, L"GetName"), L"Moved");
}

TEST_F(Gestures, InsertModeReportsTheNormalisedRectangle)
{
    ASSERT_EQ(surface_.Put(L"ZoomFactor", Variant(2)), S_OK);
    Create(L"Control!Label", 20, 20, 60, 40);
    ASSERT_EQ(surface_.Put(L"UserPointer", Variant(short{1})), S_OK);
    site_->events.clear();
    Drag(100, 90, 50, 46);
    EXPECT_EQ(Selected(), 0);
    std::vector<std::wstring> finished;
    for (const RecordedEvent& event : site_->events)
        if (event.name == L"TrackFinished")
            for (const std::wstring& argument : event.arguments)
                finished.push_back(argument);
    EXPECT_EQ(finished, (std::vector<std::wstring>{L"25", L"23", L"50", L"45"}));
}

TEST_F(Gestures, DraggingAPolygonNodeReshapesThePolygon)
{
    // Nodes (30, 0), (0, 30), (60, 30) of a 60 x 30 polygon at (10, 10).
    DispatchDriver poly = Create(L"Shape!Poly", 10, 10, 70, 40);
    DispatchDriver controls = Controls();
    ASSERT_EQ(controls.Call(L"SelectControl", {L"Poly"}), S_OK);
    ASSERT_EQ(surface_.Put(L"Dirty", Variant(false)), S_OK);
    site_->events.clear();
    Drag(40, 10, 40, 25);
    EXPECT_EQ(Property(surface_, L"Dirty"), L"True");
    EXPECT_EQ(Text(poly, L"GetPropertyValue", {L"(Top)"}), L"10");
    // Deselected, the polygon fits itself to its nodes (30, 15) .. (60, 30).
    ASSERT_EQ(controls.Call(L"SelectAllControls", {false}), S_OK);
    EXPECT_EQ(Text(poly, L"GetPropertyValue", {L"(Top)"}), L"25");
    EXPECT_EQ(Text(poly, L"GetPropertyValue", {L"(Height)"}), L"15");
}

TEST_F(Gestures, TheNodeMenuDeletesANode)
{
    DispatchDriver poly = Create(L"Shape!Poly", 10, 10, 70, 40);
    DispatchDriver controls = Controls();
    ASSERT_EQ(controls.Call(L"SelectControl", {L"Poly"}), S_OK);
    // The menu opens on the last node; Down twice reaches "Delete node".
    HWND window = site_->ControlWindow();
    PostMouse(WM_RBUTTONDOWN, 70, 40, MK_RBUTTON);
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
        PostMessageW(window, WM_KEYDOWN, key, 0);
    PumpMessages();
    ASSERT_EQ(controls.Call(L"SelectAllControls", {false}), S_OK);
    // Nodes (30, 0) and (0, 30) are left: the polygon narrows to 30.
    EXPECT_EQ(Text(poly, L"GetPropertyValue", {L"(Left)"}), L"10");
    EXPECT_EQ(Text(poly, L"GetPropertyValue", {L"(Width)"}), L"30");
}

TEST_F(Gestures, TheNodeCursorShowsOverANodeOfASelectedPolygon)
{
    // Nodes (30, 0), (0, 30), (60, 30) of a 60 x 30 polygon at (10, 10).
    Create(L"Shape!Poly", 10, 10, 70, 40);
    HWND window = site_->ControlWindow();
    const HCURSOR nodeCursor = LoadCursorW(GetModuleHandleW(designPadPath.c_str()), MAKEINTRESOURCEW(201));
    ASSERT_NE(nodeCursor, nullptr);
    const auto cursorAt = [&](int x, int y) {
        POINT point{x, y};
        ClientToScreen(window, &point);
        SetCursorPos(point.x, point.y);
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_NE(cursorAt(40, 10), nodeCursor);
    DispatchDriver controls = Controls();
    ASSERT_EQ(controls.Call(L"SelectControl", {L"Poly"}), S_OK);
    EXPECT_EQ(cursorAt(40, 10), nodeCursor);
    EXPECT_EQ(cursorAt(70, 40), nodeCursor);
    EXPECT_NE(cursorAt(40, 30), nodeCursor);
    EXPECT_EQ(cursorAt(150, 150), LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace
} // namespace designpad::test
