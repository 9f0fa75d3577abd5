// The form designer window's layout with the real surface: the band and
// the menu bar at zero without an add-in and a menu, the scroll bars at
// their thresholds, the zoom limits, the sizing handles dragged by mouse
// messages, and repaints that leave the container where it is.
#include "DesignerFixture.h"

#include "clsForms.h"

#include "AddInEvents.h"
#include "LateBound.h"

#include "Application.h"

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

class DesignerLayout : public DesignerTest {
protected:
    static RECT Inner(const frmDocForm& form)
    {
        RECT inner{};
        GetClientRect(form.hWnd(), &inner);
        return inner;
    }
    // Measured from the live window, because the container's home is 8 pixels below the toolbar,
    // whatever its height.
    static long ToolbarHeight(const frmDocForm& form)
    {
        RECT bar{};
        GetWindowRect(form.tBar.hWnd(), &bar);
        return bar.bottom - bar.top;
    }
    // Presses a sizing handle, moves the mouse by (dx, dy) over the window and
    // releases it, all by messages.
    static void DragHandle(frmDocForm& form, int handle, int dx, int dy)
    {
        // The handle's place is read once, before the press, so a handle that follows the drag
        // does not shift the targets. The press is given in the handle's client area, the moves
        // and the release in the form's. A handle at left 369 dragged by 40 is gripped at form x
        // 372, then moved to 392 and 412.
        const RECT place = PlaceInParent(form.tAnchor[static_cast<size_t>(handle)].hWnd());
        Mouse(form.tAnchor[static_cast<size_t>(handle)].hWnd(), WM_LBUTTONDOWN, 3, 3, MK_LBUTTON);
        Mouse(form.hWnd(), WM_MOUSEMOVE, place.left + 3 + dx / 2, place.top + 3 + dy / 2, MK_LBUTTON);
        Mouse(form.hWnd(), WM_MOUSEMOVE, place.left + 3 + dx, place.top + 3 + dy, MK_LBUTTON);
        Mouse(form.hWnd(), WM_LBUTTONUP, place.left + 3 + dx, place.top + 3 + dy);
    }
};

}

TEST_F(DesignerLayout, WithoutAnAddInOrAMenuTheSurfaceFillsTheContainer)
{
    // SetUp leaves a recording add-in current, so it is taken away before the form opens.
    shell::SetCurrentAddIn(nullptr);
    frmDocForm& form = OpenForm(L"about.form");
    EXPECT_EQ(form.GetReservedHeight(), 0);
    EXPECT_EQ(form.menuCtrl.MenuHeight(), 0);
    const RECT surface = PlaceInParent(form.fc.Window());
    EXPECT_EQ(surface.left, 0);
    EXPECT_EQ(surface.top, 0);
    EXPECT_EQ(surface.right, 360);
    EXPECT_EQ(surface.bottom, 240);
    const RECT container = PlaceInParent(form.pContainer.hWnd());
    EXPECT_EQ(container.left, 8);
    EXPECT_EQ(container.top, ToolbarHeight(form) + 8);
    // The handles stand round it.
    EXPECT_EQ(PlaceInParent(form.tAnchor[0].hWnd()).left, 8 + 360 + 1);
    EXPECT_EQ(PlaceInParent(form.tAnchor[0].hWnd()).top, container.top + 240 + 1);
    EXPECT_EQ(PlaceInParent(form.anchor[0].hWnd()).left, 1);
}

TEST_F(DesignerLayout, TheHorizontalBarShowsFromExactlyTheInnerWidthLess32)
{
    frmDocForm& form = OpenForm(L"about.form");
    // The window gets its size first; the widths below are all counted from the inner rectangle
    // measured after it.
    form.Move(0, 0, 9000, 7000);
    const RECT inner = Inner(form);
    // One pixel under the threshold, the bar stays hidden.
    form.MoveContainer(8, ToolbarHeight(form) + 8, inner.right - 33, 100);
    EXPECT_FALSE(form.hScroll.Visible());
    form.MoveContainer(8, ToolbarHeight(form) + 8, inner.right - 32, 100);
    EXPECT_TRUE(form.hScroll.Visible());
    EXPECT_EQ(form.hScroll.Max(), 0);
    EXPECT_EQ(PlaceInParent(form.hScroll.hWnd()).bottom, inner.bottom);
    EXPECT_FALSE(form.vScroll.Visible());
    form.MoveContainer(8, ToolbarHeight(form) + 8, inner.right + 100, inner.bottom);
    EXPECT_TRUE(form.vScroll.Visible());
    // The range is the container's width less the threshold: (inner + 100) - (inner - 32) = 132,
    // which is also why it was 0 at the threshold itself.
    EXPECT_EQ(form.hScroll.Max(), 132);
    // With both bars shown, the horizontal one ends where the vertical one begins.
    EXPECT_EQ(PlaceInParent(form.hScroll.hWnd()).right, PlaceInParent(form.vScroll.hWnd()).left);
}

TEST_F(DesignerLayout, ZoomStopsAtItsLimitsResetsTheBarsAndMultipliesTheGrid)
{
    frmDocForm& form = OpenForm(L"about.form");
    const DesignSurface surface(form.fc.Dispatch());
    // The factor goes 1, 2, 4. A step below 1 or above 4 leaves it as it is.
    form.ZoomMinus();
    EXPECT_EQ(surface.ZoomFactor(), 1);
    form.ZoomPlus();
    ASSERT_EQ(surface.ZoomFactor(), 2);
    ASSERT_TRUE(form.hScroll.Visible()) << "720 pixels do not fit";
    form.hScroll.SetValue(20);
    // At factor 2 the bar's value of 20 shifts the container by 40 pixels, to -33. The next zoom
    // must clear that value, or the larger form would start scrolled.
    EXPECT_EQ(PlaceInParent(form.pContainer.hWnd()).left, 7 - 40);
    form.ZoomPlus();
    EXPECT_EQ(surface.ZoomFactor(), 4);
    EXPECT_EQ(form.hScroll.Value(), 0);
    EXPECT_EQ(shell::LongOf(surface.Get(L"GridSizeX")), 4 * FormWindows().m_gridX);
    EXPECT_EQ(shell::LongOf(surface.Get(L"GridSizeY")), 4 * FormWindows().m_gridY);
    EXPECT_EQ(form.pContainer.InnerWidth(), 360 * 4);
    form.ZoomPlus();
    EXPECT_EQ(surface.ZoomFactor(), 4);
    // Zooming enlarges the container to 1440 pixels, but the form's own size properties stay
    // unzoomed.
    EXPECT_EQ(Number(FormSet(form), L"(Width)"), 360);
    EXPECT_EQ(Number(FormSet(form), L"(Height)"), 240);
}

TEST_F(DesignerLayout, EachHandleSizesItsOwnDirectionAndTheFormFollows)
{
    frmDocForm& form = OpenForm(L"about.form");
    form.Move(0, 0, 9000, 7000);
    // The downward 25 is passed on purpose: handle 1 must ignore it and only widen the form, 360 +
    // 40 = 400.
    DragHandle(form, 1, 40, 25);
    EXPECT_EQ(form.pContainer.InnerWidth(), 400);
    EXPECT_EQ(form.pContainer.InnerHeight(), 240) << "the right edge keeps the height";
    EXPECT_EQ(Number(FormSet(form), L"(Width)"), 400);
    // A capture left behind after the release would keep drawing mouse input to its window.
    EXPECT_EQ(GetCapture(), nullptr);
    DragHandle(form, 2, -30, -40);
    EXPECT_EQ(form.pContainer.InnerWidth(), 400) << "the bottom edge keeps the width";
    EXPECT_EQ(form.pContainer.InnerHeight(), 200);
    EXPECT_EQ(Number(FormSet(form), L"(Height)"), 200);
    // The corner handle takes both directions, starting from what the two drags before left: 400 -
    // 100 = 300 and 200 + 20 = 220.
    DragHandle(form, 0, -100, 20);
    EXPECT_EQ(form.pContainer.InnerWidth(), 300);
    EXPECT_EQ(form.pContainer.InnerHeight(), 220);
    EXPECT_TRUE(Dirty(form));
    // Dragged past the opposite edge, the form keeps a pixel.
    DragHandle(form, 0, -500, -500);
    // 300 - 500 and 220 - 500 are both negative, so each side stops at 1. The corner handle then
    // stands at 8 + 1 + 1 = 10.
    EXPECT_EQ(form.pContainer.InnerWidth(), 1);
    EXPECT_EQ(form.pContainer.InnerHeight(), 1);
    const RECT corner = PlaceInParent(form.tAnchor[0].hWnd());
    EXPECT_EQ(corner.left, 8 + 1 + 1);
}

TEST_F(DesignerLayout, ARepaintNeverMovesTheContainerButALayoutTakesItHome)
{
    frmDocForm& form = OpenForm(L"about.form");
    form.MoveContainer(50, 90);
    // The repaint is forced before the call returns and the queue is emptied after it, so a move
    // made directly or by a posted message would show in the checks.
    RedrawWindow(form.pContainer.hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    forms::DoEvents();
    EXPECT_EQ(PlaceInParent(form.pContainer.hWnd()).left, 50);
    EXPECT_EQ(PlaceInParent(form.pContainer.hWnd()).top, 90);
    // Redrawing the caption runs the layout, which puts the container back at its home place.
    form.RedrawCaption();
    EXPECT_EQ(PlaceInParent(form.pContainer.hWnd()).left, 8);
    EXPECT_EQ(PlaceInParent(form.pContainer.hWnd()).top, ToolbarHeight(form) + 8);
}
