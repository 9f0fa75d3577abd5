// The property grid's rules against a recording canvas, a picture box of a
// chosen size and a scroll bar that repaints the grid as the owner does.
#include "GridModel.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velkast::documents;

namespace {

// Text 6 pixels a character wide and 12.5 high: the row height rounds to
// 12 + 2, the pitch is 18.
class RecordingCanvas : public GridCanvas {
public:
    float TextWidth(const std::wstring& text) override { return 6.0f * static_cast<float>(text.size()); }
    float TextHeight(const std::wstring&) override { return 12.5f; }
    void Clear() override { calls.push_back(L"Clear"); }
    void FillBox(long left, long top, long right, long bottom, GridColour colour) override
    {
        calls.push_back(L"Fill " + Box(left, top, right, bottom) + L" " + std::to_wstring(colour));
    }
    void EraseBox(long left, long top, long right, long bottom) override
    {
        calls.push_back(L"Erase " + Box(left, top, right, bottom));
    }
    // The line's colour is not recorded, so no expectation here can depend on it.
    void DrawLine(long x1, long y1, long x2, long y2, GridColour) override
    {
        calls.push_back(L"Line " + Box(x1, y1, x2, y2));
    }
    void SetTextColour(GridColour colour) override { calls.push_back(L"Colour " + std::to_wstring(colour)); }
    void PrintText(long x, long y, const std::wstring& text) override
    {
        calls.push_back(L"Print " + std::to_wstring(x) + L"," + std::to_wstring(y) + L" " + text);
    }
    void CopyToPictureBox(long left, long top, long width, long height) override
    {
        calls.push_back(L"Copy " + Box(left, top, width, height));
    }

    // Counts the calls whose text starts with the prefix; rfind from position 0 cannot match
    // further in.
    int Count(const std::wstring& prefix) const
    {
        int count = 0;
        for (const std::wstring& call : calls)
            count += call.rfind(prefix, 0) == 0;
        return count;
    }

    // Holds the calls in the order made. Tests empty it to look at the output of a single action.
    std::vector<std::wstring> calls;

private:
    // Joins four numbers as they come: two corners for fills, erasures and lines, but left, top,
    // width and height for copies.
    static std::wstring Box(long a, long b, long c, long d)
    {
        return std::to_wstring(a) + L"," + std::to_wstring(b) + L"," + std::to_wstring(c) + L"," + std::to_wstring(d);
    }
};

// The default height of 180 is ten rows at the pitch of 18. Changing a size here tells the grid
// nothing, so tests call When_Resize afterwards.
class SizedBox : public GridPictureBox {
public:
    long Width() const override { return width; }
    long Height() const override { return height; }
    void Clear() override { ++clears; }

    long width = 200;
    long height = 180;
    int clears = 0;
};

// A bar that holds its value within its range and reports a new value, as
// the owner's scroll event does.
class ReportingScrollBar : public GridScrollBar {
public:
    bool Visible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }
    long Value() const override { return value; }
    void SetValue(long newValue) override
    {
        // SetMin and SetMax arrive one at a time, so min can pass max for a moment; std::clamp
        // needs ordered limits, hence the inner std::max.
        const long held = std::clamp(newValue, min, std::max(min, max));
        // An unchanged value raises no event. This stops the recursion when the repaint started by
        // Change sets the same value again.
        if (held == value)
            return;
        // The value is stored before Change runs, because the grid reads it back while repainting.
        value = held;
        if (Change)
            Change();
    }
    long Min() const override { return min; }
    void SetMin(long newMin) override
    {
        min = newMin;
        // Holding the value to the new limit can itself raise Change: a minimum of 1 moves the
        // initial 0 to 1.
        SetValue(value);
    }
    long Max() const override { return max; }
    void SetMax(long newMax) override
    {
        max = newMax;
        // Counts writes of an equal maximum as well, which lets a test catch needless ones.
        ++maxWrites;
        SetValue(value);
    }
    long LargeChange() const override { return largeChange; }
    void SetLargeChange(long newValue) override { largeChange = newValue; }
    long Width() const override { return 16; }
    void Move(long left, long top, long width, long height) override
    {
        place = {left, top, width, height};
    }

    std::function<void()> Change;
    bool visible = false;
    long value = 0;
    long min = 0;
    long max = 32767;
    long largeChange = 1;
    int maxWrites = 0;
    std::vector<long> place;
};

class GridModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Scrolling by the grid itself comes back through this event, so the grid is re-entered
        // while its own call is still running.
        bar.Change = [this] { grid.When_ScrollChange(); };
        grid.Attach(canvas, box, bar, 0);
    }

    // A table of rows named "Row1", "Row2"... with values "v1", "v2"...
    void Fill(long count)
    {
        // Rows count from 1. SetRows also drops the selection and hides the bar, and Refresh then
        // measures the names, places the rows and decides on the bar, so geometry can be checked
        // after this call.
        grid.SetRows(count);
        for (long row = 1; row <= count; ++row)
            grid.SetRow(row, L"Row" + std::to_wstring(row), L"v" + std::to_wstring(row));
        grid.Refresh();
    }

    RecordingCanvas canvas;
    SizedBox box;
    ReportingScrollBar bar;
    // Declared after the canvas, box and bar it is attached to, so it is destroyed before them.
    GridModel grid;
};

}

TEST_F(GridModelTest, RowHeightRoundsTheMeasuredHalfToEven)
{
    EXPECT_EQ(grid.RowHeight(), 14);
    EXPECT_EQ(grid.RowPitch(), 18);
    EXPECT_EQ(RoundHalfToEven(12.5), 12);
    EXPECT_EQ(RoundHalfToEven(13.5), 14);
    EXPECT_EQ(RoundHalfToEven(-0.5), 0);
}

TEST_F(GridModelTest, ZeroRowsDrawNothingAndNavigationFollowsTheEdgeRules)
{
    Fill(0);
    EXPECT_EQ(canvas.Count(L"Print"), 0);
    EXPECT_EQ(canvas.calls.back(), L"Copy 0,0,184,180") << "the empty image is copied without the bar's width";
    EXPECT_FALSE(bar.visible);

    // With no rows, Down and Up stay at 0. GoStart and PageUp still select row 1, while GoEnd and
    // PageDown give the row count, 0.
    grid.GoDown();
    grid.GoUp();
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    grid.GoStart();
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    grid.GoEnd();
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    grid.PageUp();
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    grid.PageDown();
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    EXPECT_EQ(grid.GetCurrentName(), L"");
    EXPECT_EQ(grid.GetCurrentValue(), L"");
}

TEST_F(GridModelTest, PageRowsRoundHalvesToEven)
{
    struct Case {
        long height;
        long pageRows;
    };
    // The page is the height over the pitch of 18: 189 gives 10.5 and rounds to 10, 207 gives 11.5
    // and rounds to 12, and 27 gives 1.5 and rounds to 2.
    for (const Case& c : {Case{180, 10}, Case{189, 10}, Case{207, 12}, Case{26, 1}, Case{27, 2}}) {
        box.height = c.height;
        grid.When_Resize();
        EXPECT_EQ(grid.PageRows(), c.pageRows) << c.height;
    }
}

TEST_F(GridModelTest, ScrollBarAppearsOnceThePageHoldsFewerThanTotalCountPlusThree)
{
    Fill(7);  // 10 page rows = 7 + 3
    EXPECT_EQ(grid.PageRows(), 10);
    EXPECT_FALSE(bar.visible);

    // Ten page rows are fewer than 8 + 3, so the bar shows, though its minimum and maximum are
    // both 1.
    Fill(8);
    EXPECT_TRUE(bar.visible);
    EXPECT_EQ(bar.min, 1);
    EXPECT_EQ(bar.max, 8 - 10 + 3);
    EXPECT_EQ(bar.largeChange, 10);
    EXPECT_EQ(bar.place, (std::vector<long>{184, 0, 16, 180}));

    // Shown already: the large change stays, the maximum is only written
    // when it differs.
    box.height = 90;
    // Five page rows change the maximum from 1 to 6, which costs one write; the second resize
    // finds it equal and writes nothing.
    const int writes = bar.maxWrites;
    grid.When_Resize();
    EXPECT_EQ(grid.PageRows(), 5);
    EXPECT_EQ(bar.largeChange, 10);
    EXPECT_EQ(bar.max, 8 - 5 + 3);
    EXPECT_EQ(bar.maxWrites, writes + 1);
    grid.When_Resize();
    EXPECT_EQ(bar.maxWrites, writes + 1);

    // 400 / 18 rounds to 22 page rows, no fewer than 11, so the bar goes.
    box.height = 400;
    const int clears = box.clears;
    grid.When_Resize();
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(box.clears, clears + 1) << "hiding the bar clears the picture box";
}

TEST_F(GridModelTest, DrawingPassPlacesRowsAndMarksThoseBelowTheBox)
{
    box.height = 50;  // rows at 0, 18, 36 fit; the rest do not
    Fill(5);
    grid.SelectRow(2);
    EXPECT_EQ(grid.NameWidth(), 24);
    EXPECT_EQ(grid.Row(3).rowY, 36);
    // Values start 10 to the right of the name width, 24 + 10.
    EXPECT_EQ(grid.Row(3).valueX, 34);
    EXPECT_EQ(grid.Row(4).rowY, GridModel::kOffScreen);
    EXPECT_EQ(grid.Row(4).valueX, GridModel::kOffScreen);

    // The highlight reaches 4 past the names, and text sits 3 below the row's top. The normal
    // colour is set again before the value, which would otherwise be printed in the highlight's
    // text colour.
    const std::vector<std::wstring> row2 = {
        L"Fill 0,18,28,36 " + std::to_wstring(GridModel::kHighlightColour),
        L"Colour " + std::to_wstring(GridModel::kHighlightTextColour),
        L"Print 0,21 Row2",
        L"Colour " + std::to_wstring(GridModel::kTextColour),
        L"Print 34,21 v2",
        L"Line 0,18,200,18"};
    // Looks for an unbroken run, so a changed order or an extra call in between fails the test.
    const auto found = std::search(canvas.calls.begin(), canvas.calls.end(), row2.begin(), row2.end());
    EXPECT_NE(found, canvas.calls.end());
    // No closing line below the last row drawn (y 54 is past the box); the
    // separator runs down to it; the copy leaves out the bar.
    EXPECT_EQ(canvas.calls[canvas.calls.size() - 2], L"Line 29,0,29,54");
    EXPECT_EQ(canvas.calls.back(), L"Copy 0,0,184,50");
}

TEST_F(GridModelTest, ClickPicksTheColumnBySplitAndARowOnlyWhenOneIsHit)
{
    Fill(3);  // name width 24
    struct Case {
        long x, y;
        long row, column;
    };
    // Column 1 reaches to x = 34, the name width plus 10. The rows end at y = 54, so the last two
    // clicks change the column but keep row 1 from the clicks before them; the order of the cases
    // matters.
    for (const Case& c : {Case{34, 20, 2, 1}, Case{35, 40, 3, 2}, Case{0, 0, 1, 1}, Case{100, 18, 1, 2},
                          Case{100, 150, 1, 2}, Case{10, 70, 1, 1}}) {
        grid.When_MouseDown(c.x, c.y);
        EXPECT_EQ(grid.GetSelectedRow(), c.row) << c.x << "," << c.y;
        EXPECT_EQ(grid.GetSelectedCol(), c.column) << c.x << "," << c.y;
    }
}

TEST_F(GridModelTest, DraggingPastTheBoxScrollsOneRowAndSelectsTheRowAtItsEdge)
{
    box.height = 90;  // 5 page rows
    Fill(10);
    // The scroll has to repaint before the row is looked up: once rows 2 to 6 are drawn, row 6
    // spans 72 to 90 and holds the box's bottom edge.
    grid.When_MouseDown(40, 200);
    EXPECT_EQ(bar.value, 2);
    EXPECT_EQ(grid.GetSelectedRow(), 6) << "rows 2 to 6 are drawn; the point taken is the box's height";
    grid.When_MouseDown(40, -5);
    EXPECT_EQ(bar.value, 1) << "dragging above the box scrolls back one row";
    EXPECT_EQ(grid.GetSelectedRow(), 1);
}

TEST_F(GridModelTest, EmptyTableIgnoresClicks)
{
    Fill(0);
    grid.When_MouseDown(100, 5);
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    // x = 100 would pick column 2 in a table with rows; here the column stays at 1.
    EXPECT_EQ(grid.GetSelectedCol(), 1);
}

TEST_F(GridModelTest, SetRowOutsideTheTableRaises8001)
{
    Fill(4);
    for (long number : {0L, 5L}) {
        try {
            grid.SetRow(number, L"x", L"y");
            ADD_FAILURE() << number;
        } catch (const velkast::errors::RuntimeError& error) {
            EXPECT_EQ(error.Number(), 8001);
            EXPECT_EQ(error.Description(), "Invalid row number (" + std::to_string(number) + ")");
        }
    }
    // The refused writes leave the last row as it was.
    EXPECT_EQ(grid.GetName(4), L"Row4");
}

TEST_F(GridModelTest, SelectRowZeroErasesTheHighlightAndDrawsNone)
{
    Fill(3);
    grid.SelectRow(2);
    canvas.calls.clear();
    grid.SelectRow(0);
    // The first call after clearing the record erases the band of row 2, from y 18 to 36, before
    // the redraw.
    EXPECT_EQ(canvas.calls.front(), L"Erase 0,18,200,36");
    EXPECT_EQ(canvas.Count(L"Fill"), 0);
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    // The -7 marks show that the outputs are left untouched when there is no selected cell.
    long left = -7, top = -7, right = -7, bottom = -7;
    EXPECT_FALSE(grid.SelectedValueRect(left, top, right, bottom));
    EXPECT_EQ(left, -7);
    EXPECT_EQ(bottom, -7);
}

TEST_F(GridModelTest, PageDownFromRowOneWithLargeChangeTenSelectsRowNine)
{
    box.height = 300;  // 16 page rows, 40 rows: the bar shows with large change 16
    Fill(40);
    // A page step is the large change less two, so from row 1 it reaches 1 + 10 - 2 = 9, and
    // PageUp returns by the same 8. The value set here survives the resize below because a bar
    // already shown keeps its large change.
    bar.largeChange = 10;
    grid.GoStart();
    grid.PageDown();
    EXPECT_EQ(grid.GetSelectedRow(), 9);
    EXPECT_EQ(bar.value, 1) << "row 9 was on screen";

    box.height = 90;  // 5 page rows: row 9 is below the box
    grid.When_Resize();
    grid.GoStart();
    grid.PageDown();
    EXPECT_EQ(grid.GetSelectedRow(), 9);
    EXPECT_EQ(bar.value, 5) << "scrolled until row 9 is the last on screen";
    grid.PageUp();
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    EXPECT_EQ(bar.value, 1);
}

TEST_F(GridModelTest, KeyNavigationScrollsToKeepTheSelectionOnScreen)
{
    box.height = 90;  // rows 1 to 5 on screen
    Fill(10);
    grid.SelectRow(5);
    grid.GoDown();
    EXPECT_EQ(grid.GetSelectedRow(), 6);
    EXPECT_EQ(bar.value, 2);
    grid.GoEnd();
    EXPECT_EQ(grid.GetSelectedRow(), 10);
    // The end scrolls to the full maximum, 10 - 5 + 3 = 8, further than is needed to show row 10.
    EXPECT_EQ(bar.value, bar.max);
    grid.GoDown();
    EXPECT_EQ(grid.GetSelectedRow(), 10);
    grid.GoStart();
    grid.GoUp();
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    EXPECT_EQ(bar.value, 1);

    // A selection scrolled out above is off screen; Down brings it back.
    grid.SelectRow(2);
    bar.SetValue(6);
    long left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_FALSE(grid.SelectedValueRect(left, top, right, bottom));
    grid.GoDown();
    EXPECT_EQ(grid.GetSelectedRow(), 3);
    // Coming back from above, the new selection becomes the first row on screen, whereas going
    // down past the edge makes it the last.
    EXPECT_EQ(bar.value, 3);
}

TEST_F(GridModelTest, SelectedValueRectIsTheValueCellLessTheBar)
{
    box.height = 90;
    Fill(10);
    grid.SelectRow(2);
    long left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(grid.SelectedValueRect(left, top, right, bottom));
    // Row 10 is below the box but still counts: 5 characters of 6 pixels, plus 10, give 40.
    EXPECT_EQ(left, 40) << "\"Row10\" sets the name width";
    EXPECT_EQ(top, 18);
    EXPECT_EQ(right, 184);
    EXPECT_EQ(bottom, 36);
    EXPECT_EQ(grid.GetCurrentName(), L"Row2");
    EXPECT_EQ(grid.GetCurrentValue(), L"v2");
}

TEST_F(GridModelTest, FastPaintOnlyCopies)
{
    Fill(3);
    canvas.calls.clear();
    grid.When_FastPaint();
    // The bar is hidden with three rows, so the copy takes the full width of 200.
    EXPECT_EQ(canvas.calls, (std::vector<std::wstring>{L"Copy 0,0,200,180"}));
}

TEST_F(GridModelTest, GentleRebuildKeepsTheSelectionAndTheBar)
{
    box.height = 90;
    Fill(10);
    grid.SelectRow(4);
    grid.SetRows_Gently(10);
    EXPECT_EQ(grid.GetSelectedRow(), 4);
    EXPECT_TRUE(bar.visible);
    // Even the gentle form resets the name width, which stays 0 until the next drawing pass
    // measures the names.
    EXPECT_EQ(grid.NameWidth(), 0);
    grid.SetRows(10);
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    EXPECT_FALSE(bar.visible);
}

TEST_F(GridModelTest, SetValueAndSelectedColumnText)
{
    Fill(2);
    grid.SetValue(2, L"new");
    EXPECT_EQ(grid.GetValue(2), L"new");
    // The column arrives as text and is read as a number; text that is not one raises an error.
    grid.SetSelectedCol(L"2");
    EXPECT_EQ(grid.GetSelectedCol(), 2);
    EXPECT_THROW(grid.SetSelectedCol(L"two"), velkast::errors::RuntimeError);
}
