// The property grid on the real drawing form and a real owner window: the
// highlight on the persistent image (read back pixel by pixel), paint
// requests that only copy, and the owner's scroll bar placed by the grid.
#include "clsGrid.h"

#include "Application.h"
#include "Form.h"
#include "PixelPictureBox.h"
#include "ScrollBar.h"
#include "frmDraw.h"

#include <gtest/gtest.h>

using namespace velkast::documents;
namespace forms = velkast::forms;
using velkast::shell::frmDraw;

namespace {

// The tests count pixels of exactly this colour and of the line colour below, so both must equal
// what the grid draws with.
constexpr COLORREF kHighlight = RGB(0, 0, 128);
constexpr COLORREF kGridLine = RGB(128, 128, 128);

// The owner as the property window wires it: paint requests copy the
// image, scroll bar changes repaint.
class GridOwner : public forms::Form {
public:
    GridOwner() : Form(L"frmGridOwner", forms::FormDesign{L"Grid", 0, 0, 300, 260, forms::vbSizable, false, forms::vbPixels})
    {
        vScroll.SetVisible(false);
        // The high bit marks a colour number as an index of a system colour, here the window
        // background, and not as an RGB value.
        pct.SetBackColor(static_cast<long>(0x80000000 | COLOR_WINDOW));
        pct.Paint = [this](HDC) {
            // The count lets a test tell a request that was handled without drawing from one that
            // never arrived.
            ++paints;
            grid.When_FastPaint();
        };
        vScroll.Change = [this] { grid.When_ScrollChange(); };
    }

    forms::PixelPictureBox pct;
    forms::VScrollBar vScroll;
    // Declared after the picture and the scroll bar, the grid is destroyed before them.
    clsGrid grid;
    int paints = 0;

protected:
    std::vector<forms::ControlLayout> Layout() override
    {
        // The scroll bar names pct as its parent, so the placement test measures it in the
        // picture's co-ordinates.
        return {{&pct, L"pct", L"", 0, 0, 200, 180}, {&vScroll, L"vScroll", L"", 0, 0, 16, 100, &pct}};
    }
};

class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The drawing form is loaded first because the grid draws on its image, and it is unloaded
        // last for the same reason.
        draw.Load();
        owner.Load();
        owner.grid.Init(owner, owner.pct, 0);
    }
    void TearDown() override
    {
        owner.Unload();
        draw.Unload();
    }

    void Fill(long count)
    {
        // The number of rows is set before their texts, rows count from 1, and only the final
        // Refresh is relied on to bring them onto the image.
        owner.grid.SetRows(count);
        for (long row = 1; row <= count; ++row)
            owner.grid.SetRow(row, L"Name" + std::to_wstring(row), L"Value" + std::to_wstring(row));
        owner.grid.Refresh();
    }

    // How many pixels of a colour the drawing form's image holds in a box.
    int Count(COLORREF colour, const RECT& box) const
    {
        int count = 0;
        // Right and bottom are excluded, as usual for a RECT, so boxes of neighbouring rows share
        // no pixel. The drawing form's image is read, not the screen, so the windows may stay
        // hidden.
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                count += GetPixel(draw.hDC(), x, y) == colour;
        return count;
    }
    RECT RowBox(long row) const
    {
        // The box is one row pitch high from the row's current rowY: a row at 36 with a pitch of
        // 18 covers 36 to 53. Take it after scrolling, not before.
        const GridRow& place = owner.grid.Row(row);
        return {0, place.rowY, 200, place.rowY + owner.grid.RowPitch()};
    }

    // Declared before the owner, so it outlives the owner and the grid inside it.
    frmDraw draw;
    GridOwner owner;
};

}

TEST_F(Grid, TheDrawingFormKeepsAScreenSizedImageInArial)
{
    BITMAP image{};
    // The bitmap and the font are those selected into the form's device context. GetObjectW gives
    // 0 on failure, which would leave the zeroed structures to be compared.
    ASSERT_NE(GetObjectW(GetCurrentObject(draw.hDC(), OBJ_BITMAP), sizeof(image), &image), 0);
    EXPECT_EQ(image.bmWidth, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(image.bmHeight, GetSystemMetrics(SM_CYSCREEN));
    LOGFONTW font{};
    ASSERT_NE(GetObjectW(GetCurrentObject(draw.hDC(), OBJ_FONT), sizeof(font), &font), 0);
    EXPECT_STREQ(font.lfFaceName, L"Arial");
    EXPECT_EQ(GetPixel(draw.hDC(), 5, 5), GetSysColor(COLOR_WINDOW));
    EXPECT_FALSE(draw.Visible());
    EXPECT_EQ(frmDraw::Instance(), &draw);
}

TEST_F(Grid, SelectRowZeroClearsTheHighlightOnTheImage)
{
    Fill(4);
    owner.grid.SelectRow(2);
    const RECT row2 = RowBox(2);
    const int highlighted = Count(kHighlight, row2);
    EXPECT_GT(highlighted, 0);
    EXPECT_EQ(Count(kHighlight, RowBox(3)), 0);

    // Rows count from 1, so row 0 means no selection. The old row has to be drawn again without
    // its highlight, not merely wiped, which the grid lines show.
    owner.grid.SelectRow(0);
    EXPECT_EQ(Count(kHighlight, row2), 0);
    EXPECT_EQ(owner.grid.GetSelectedRow(), 0);
    EXPECT_GT(Count(kGridLine, row2), 0) << "the row itself is drawn again";
}

TEST_F(Grid, APaintRequestRunsNoDrawingPass)
{
    Fill(4);
    owner.grid.SelectRow(1);
    // The image is cleared behind the grid's back. A drawing pass would bring back highlight and
    // lines, so finding neither after the request shows that it only copied.
    draw.Cls();
    const int paints = owner.paints;
    // The owner stays hidden, so the request is sent rather than invalidated.
    SendMessageW(owner.pct.hWnd(), WM_PAINT, 0, 0);
    EXPECT_EQ(owner.paints, paints + 1);
    const RECT grid{0, 0, 200, 180};
    EXPECT_EQ(Count(kHighlight, grid), 0);
    EXPECT_EQ(Count(kGridLine, grid), 0) << "the cleared image was only copied";
}

TEST_F(Grid, TheOwnersScrollBarIsShownAndPlacedForALongTable)
{
    Fill(30);
    forms::VScrollBar& bar = owner.vScroll;
    ASSERT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Min(), 1);
    // The range goes three past the rows that do not fit on a page: if a page held 10 rows, the 30
    // rows would give 23.
    EXPECT_EQ(bar.Max(), 30 - owner.grid.PageRows() + 3);
    EXPECT_EQ(bar.LargeChange, owner.grid.PageRows());
    RECT place{};
    GetWindowRect(bar.hWnd(), &place);
    // GetWindowRect answers in screen co-ordinates. Mapping both corners into the picture lets the
    // bar be checked against its 200 by 180 area: flush right and full height.
    MapWindowPoints(nullptr, owner.pct.hWnd(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.right, 200);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.bottom, 180);

    // The last row is reached through the scroll bar: its value goes to the maximum, and its
    // Change handler has the grid repaint. RowBox is asked afterwards, when row 30 has its new
    // place.
    owner.grid.GoEnd();
    EXPECT_EQ(bar.Value(), bar.Max());
    EXPECT_EQ(owner.grid.GetSelectedRow(), 30);
    EXPECT_GT(Count(kHighlight, RowBox(30)), 0) << "the scroll bar's change repainted the last rows";

    // Two rows fit, so filling again must also hide a bar that was shown before.
    Fill(2);
    EXPECT_FALSE(bar.Visible());
}
