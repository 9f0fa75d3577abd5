// The library's standard controls: their events and members, and the
// drawing of the picture button, the label and the shapes on a memory
// device context.
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classlib_gui_test {
namespace {

using Events = std::vector<std::string>;

// A fresh form for each test, with the events of its creation dropped, so that a test can compare
// the whole list with what it caused.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
        form.events.clear();
    }
    // The test of the number box has destroyed the window already; this call then fails without
    // effect.
    void TearDown() override { DestroyWindow(form.m_hWnd); }
    CFixtureForm form;
};

// Setting the text that is there already must not fire Change again.
TEST_F(ControlsTest, OneTextSetTwiceChangesOnce)
{
    form.txtName.SetText("abc");
    form.txtName.SetText("abc");
    EXPECT_EQ(form.events, (Events{"txtName.Change"}));
    VelkString text;
    form.txtName.GetText(text);
    EXPECT_STREQ(text, "abc");
    // The start is set before the length, which counts from it: start 1 and length 2 select
    // characters 1 and 2. EM_GETSEL reports the end as the position after the last one, 3.
    form.txtName.SetSelStart(1);
    form.txtName.SetSelLength(2);
    DWORD start = 0, end = 0;
    SendMessageA(form.txtName.m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
}

// The form's handler turns 'x', 120, into zero and lets 'y', 121, pass. Both fire KeyPress, but
// the first never reaches the text and so fires no Change.
TEST_F(ControlsTest, AKeyPressHandlerSwallowsACharacterWithZero)
{
    form.txtName.SetText("");
    // Setting the text may itself have fired an event, so the list is emptied after it.
    form.events.clear();
    SendMessageA(form.txtName.m_hWnd, WM_CHAR, 'x', 1);
    SendMessageA(form.txtName.m_hWnd, WM_CHAR, 'y', 1);
    EXPECT_EQ(TextOf(form.txtName.m_hWnd), "y");
    EXPECT_EQ(form.events, (Events{"txtName.KeyPress 120", "txtName.KeyPress 121", "txtName.Change"}));
}

TEST_F(ControlsTest, ANumberBoxTakesDigitsOnly)
{
    VelkNumTextBox number;
    ASSERT_TRUE(form.AddControl(number, CLSID_NULL, "txtNumber"));
    // Create gets styles but neither an id nor a place, so both are set on the control beforehand.
    number.SetID(40);
    number.m_rect = {10, 260, 60, 280};
    ASSERT_TRUE(number.Create(WS_CHILD | WS_VISIBLE, 0, nullptr, nullptr, nullptr));
    // The styles passed to Create do not include ES_NUMBER; the control adds it by itself.
    EXPECT_TRUE(GetWindowLongA(number.m_hWnd, GWL_STYLE) & ES_NUMBER);
    number.SetText("42");
    VelkString text;
    number.GetText(text);
    EXPECT_STREQ(text, "42");
    // The window's table holds the control: the window goes first.
    DestroyWindow(form.m_hWnd);
}

TEST_F(ControlsTest, AComboDesigned21PixelsHighOpens168)
{
    // The combo's window is 168 pixels high: its closed part and the list
    // that opens below it.
    RECT dropped, combo;
    // Both rectangles are in screen coordinates, so heights and widths are compared, not
    // positions.
    SendMessageA(form.cmbKind.m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    GetWindowRect(form.cmbKind.m_hWnd, &combo);
    EXPECT_EQ((combo.bottom - combo.top) + (dropped.bottom - dropped.top), 168);
    EXPECT_EQ(dropped.right - dropped.left, 150);
}

TEST_F(ControlsTest, ADropDownListSelectsTheItemItIsGiven)
{
    VelkComboBox& combo = form.cmbKind;
    combo.AddItem("zero");
    combo.AddItem("one");
    combo.AddItem("two");
    SendMessageA(combo.m_hWnd, CB_SETITEMDATA, 1, 77);
    VelkString text;
    combo.GetText(text);
    EXPECT_STREQ(text, "");
    // For a drop-down list, setting the text means selecting the item that has it.
    combo.SetText("two");
    EXPECT_EQ(combo.GetListIndex(), 2);
    combo.GetText(text);
    EXPECT_STREQ(text, "two");
    // The search starts after the first item and comes round to it.
    combo.SetText("zero");
    EXPECT_EQ(combo.GetListIndex(), 0);
    // A text that no item has leaves the selection where it was, at 0.
    combo.SetText("absent");
    EXPECT_EQ(combo.GetListIndex(), 0);
    EXPECT_EQ(combo.GetItemData(1), 77);
    combo.SetListIndex(-1);
    EXPECT_EQ(combo.GetListIndex(), -1);
    // Choosing an item fires Click.
    combo.SetListIndex(1);
    // Windows sends no CBN_SELCHANGE for a selection made by a program, so the test sends what a
    // user's choice would. The single Click below also shows that the calls before fired nothing.
    SendMessageA(form.m_hWnd, WM_COMMAND, MAKEWPARAM(combo.GetID(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo.m_hWnd));
    EXPECT_EQ(form.events, (Events{"cmbKind.Click"}));
}

TEST_F(ControlsTest, ListsRadioButtonsAndScrollBars)
{
    form.lstItems.AddItem("alpha");
    form.lstItems.AddItem("beta");
    form.lstItems.SetText("beta");
    EXPECT_EQ(form.lstItems.GetListIndex(), 1);
    VelkString text;
    form.lstItems.GetText(text);
    EXPECT_STREQ(text, "beta");
    EXPECT_TRUE(form.optOne.GetCheck());
    form.optOne.SetCheck(FALSE);
    EXPECT_FALSE(form.optOne.GetCheck());
    // A scroll bar reports to its parent, with its own window in the last argument; the form has
    // to find the control by it and move it. SB_LINEDOWN has the same value as SB_LINERIGHT and so
    // serves a horizontal bar too.
    SendMessageA(form.m_hWnd, WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(form.hsbValue.m_hWnd));
    EXPECT_EQ(form.hsbValue.GetValue(), 11);
    // SB_TOP goes to the lowest value of the range, here 0.
    SendMessageA(form.m_hWnd, WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(form.vsbValue.m_hWnd));
    EXPECT_EQ(form.vsbValue.GetValue(), 0);
}

// A memory device context with a white bitmap.
class Canvas {
public:
    // The bitmap is made compatible with the screen and not with the new memory device context.
    // That one starts with a monochrome bitmap, and a bitmap made from it would hold no colours.
    Canvas(int width, int height) : width_(width), height_(height)
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        // The bitmap that was selected before is kept for the destructor.
        old_ = SelectObject(dc_, bitmap_);
        Clear(RGB(255, 255, 255));
    }
    ~Canvas()
    {
        // A bitmap cannot be deleted while it is selected, so the old one goes back in first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    void Clear(COLORREF colour)
    {
        // FillRect leaves out the right and bottom edges, so width and height cover the bitmap
        // exactly.
        RECT all = {0, 0, width_, height_};
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    // The leftmost and rightmost columns of the area holding that colour.
    std::pair<int, int> ColumnsOf(COLORREF colour, const RECT& area) const
    {
        // Both stay -1 when the colour is not found. The right and bottom edges of the area are
        // not searched.
        int first = -1, last = -1;
        for (int x = area.left; x < area.right; ++x)
            for (int y = area.top; y < area.bottom; ++y)
                if (At(x, y) == colour) {
                    if (first < 0)
                        first = x;
                    last = x;
                    // One pixel is enough for a column, so the rest of it is skipped.
                    break;
                }
        return {first, last};
    }
    int CountOf(COLORREF colour) const
    {
        int count = 0;
        for (int x = 0; x < width_; ++x)
            for (int y = 0; y < height_; ++y)
                count += At(x, y) == colour;
        return count;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

const COLORREF Black = RGB(0, 0, 0);
const COLORREF White = RGB(255, 255, 255);

// The button is drawn straight onto the canvas, with a DRAWITEMSTRUCT filled in by hand in place
// of the one Windows would send. This way single pixels can be checked.
TEST_F(ControlsTest, APictureButtonPutsItsPictureLeftOfItsCaption)
{
    Canvas canvas(90, 30);
    VelkButton& button = form.cmdOK;
    // Overwriting the handle would lose the old brush, so it is deleted first. The white one gives
    // a background that black text and frame stand out from.
    if (button.m_hBrush)
        DeleteObject(button.m_hBrush);
    button.m_hBrush = CreateSolidBrush(White);
    SetWindowTextA(button.m_hWnd, "WWW");
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = button.GetID();
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = button.m_hWnd;
    item.hDC = canvas.dc();
    SetRect(&item.rcItem, 0, 0, 90, 30);
    button.DrawItem(&item);

    RECT measured = {0, 0, 0, 0};
    // DT_CALCRECT measures the caption without drawing it.
    DrawTextA(canvas.dc(), "WWW", -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    // The group is a picture of 16 columns, a gap of 4 and the caption. For a caption 40 wide it
    // is 60, which puts left at (1 + 89 - 60) / 2 = 15 and the picture in columns 15 to 30.
    const int group = 16 + 4 + measured.right;
    // A Default button draws inside its black frame, one pixel in.
    const int left = (1 + 89 - group) / 2;
    // The item is 90 by 30 with its right and bottom edges left out, so its last pixel is at 89,
    // 29.
    EXPECT_EQ(canvas.At(0, 0), Black);
    EXPECT_EQ(canvas.At(89, 29), Black);
    // The picture's frame colour, 0x000080, is in columns left to left + 15.
    const RECT inside = {2, 2, 88, 28};
    const auto picture = canvas.ColumnsOf(RGB(0x80, 0, 0), inside);
    EXPECT_EQ(picture.first, left);
    EXPECT_EQ(picture.second, left + 15);
    // Then four columns of background, then the caption.
    const RECT gap = {left + 16, 3, left + 20, 27};
    EXPECT_EQ(canvas.ColumnsOf(Black, gap).first, -1);
    const RECT text = {left + 16, 3, 88, 27};
    const auto caption = canvas.ColumnsOf(Black, text);
    // The ink of a letter need not start at the very edge of its cell, so two columns of play are
    // allowed.
    EXPECT_GE(caption.first, left + 20);
    EXPECT_LE(caption.first, left + 22);
    EXPECT_LE(caption.second, left + group);
}

// The label is moved to a known place, 100 by 20 pixels at 10, 10, and drawn once for each
// setting. The canvas is wiped between alignments, so the ink of an earlier caption cannot be
// measured again.
TEST_F(ControlsTest, LabelsAlignTheirCaptionAndDrawTheirBorder)
{
    Canvas canvas(120, 40);
    VelkLabel& label = form.lblName;
    label.m_rect = {10, 10, 110, 30};
    label.m_clrForeColor = Black;
    if (label.m_hBrush)
        DeleteObject(label.m_hBrush);
    label.m_hBrush = CreateSolidBrush(White);
    label.SetCaption("ii");
    // The area stays two pixels inside the label, so a border is not taken for caption.
    const RECT area = {12, 12, 108, 28};
    label.SetBorderStyle(VelkLabel::NoBorder);
    label.SetAlignment(VelkLabel::LeftNoWrap);
    label.Draw(canvas.dc());
    const auto left = canvas.ColumnsOf(Black, area);
    EXPECT_LT(left.first, 20);
    canvas.Clear(White);
    label.SetAlignment(VelkLabel::Right);
    label.Draw(canvas.dc());
    const auto right = canvas.ColumnsOf(Black, area);
    EXPECT_GT(right.second, 100);
    canvas.Clear(White);
    label.SetAlignment(VelkLabel::Center);
    label.Draw(canvas.dc());
    const auto centre = canvas.ColumnsOf(Black, area);
    // The label runs from 10 to 110, so its middle is 60. The play of 3 covers rounding and the
    // space around the letters.
    EXPECT_NEAR((centre.first + centre.second) / 2, 60, 3);
    EXPECT_EQ(label.GetAlignment(), VelkLabel::Center);
    // A value outside the known alignments is ignored, and the one before stays.
    label.SetAlignment(7);
    EXPECT_EQ(label.GetAlignment(), VelkLabel::Center);

    label.SetBorderStyle(VelkLabel::SingleBorder);
    label.Draw(canvas.dc());
    // The edges at 110 and 30 are left out, so the opposite corner of the border is at 109, 29.
    EXPECT_EQ(canvas.At(10, 10), Black);
    EXPECT_EQ(canvas.At(109, 29), Black);
    for (int style : {VelkLabel::SunkenBorder, VelkLabel::RaisedBorder, VelkLabel::EtchedBorder}) {
        // This colour is neither the label's white nor a border colour. A corner that differs from
        // both it and white must have been drawn by the border.
        canvas.Clear(RGB(1, 2, 3));
        label.SetBorderStyle(style);
        label.Draw(canvas.dc());
        EXPECT_NE(canvas.At(10, 10), RGB(1, 2, 3)) << style;
        EXPECT_NE(canvas.At(10, 10), White) << style;
    }
    // The loop ended with EtchedBorder, and an unknown style must leave that in place.
    label.SetBorderStyle(9);
    EXPECT_EQ(label.GetBorderStyle(), VelkLabel::EtchedBorder);

    // A hidden label paints nothing at all.
    canvas.Clear(RGB(1, 2, 3));
    label.SetVisible(FALSE);
    label.Draw(canvas.dc());
    // All 4800 pixels must still have the canvas colour, which rules out the background as well as
    // caption and border.
    EXPECT_EQ(canvas.CountOf(RGB(1, 2, 3)), 120 * 40);
    label.SetVisible(TRUE);
    label.Draw(canvas.dc());
    EXPECT_LT(canvas.CountOf(RGB(1, 2, 3)), 120 * 40);
}

// The last entry, with -1, -1, closes the list. The number after each point is its flag; here all
// are 0, so no part of the polyline is drawn.
const VelkShapePoint ClearPoints[] = {{{0, 0}, 0}, {{30, 20}, 0}, {{0, 20}, 0}, {{-1, -1}, 0}};
const VelkShapePoint TrianglePoints[] = {{{20, 0}, 1}, {{0, 30}, 1}, {{40, 30}, 1}, {{-1, -1}, 0}};

// Each shape has its own part of the canvas, so a pixel tells about one shape. The table ends with
// an entry whose identifier is null.
TEST(Shapes, EachKindDrawsAsRecorded)
{
    VelkWindow window;
    Canvas canvas(200, 100);
    VelkShapeList shapes;
    const VelkShape table[] = {
        {"rect", VelkShapeRectangle, 10, 10, 40, 40, RGB(255, 0, 0), RGB(0, 255, 0), -1, 0, nullptr},
        {"round", VelkShapeRoundRect, 50, 10, 110, 40, RGB(0, 0, 255), RGB(0, 255, 0), 1, 0, nullptr},
        {"ellipse", VelkShapeEllipse, 120, 10, 150, 40, RGB(0, 0, 255), RGB(255, 255, 0), 1, 0, nullptr},
        {"line", VelkShapeLine, 10, 60, 100, 90, RGB(255, 0, 0), 0, 1, 1, nullptr},
        {"clear", VelkShapePolyline, 110, 60, 140, 80, RGB(0, 0, 255), 0, 1, 0, ClearPoints},
        {nullptr, -1, 0, 0, 0, 0, 0, 0, 0, 0, nullptr},
    };
    shapes.SetShapes(&window, table);
    shapes.Draw(canvas.dc());
    // Width -1: filled without outline.
    EXPECT_EQ(canvas.At(10, 10), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(25, 25), RGB(0, 255, 0));
    // 60 by 30 has corners of 10 by 5.
    EXPECT_EQ(canvas.At(51, 10), White);
    // The corner curve is half of 10 pixels wide, so the straight top edge begins at 50 + 5 = 55,
    // while 51 still lies outside the curve.
    EXPECT_EQ(canvas.At(55, 10), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(80, 10), RGB(0, 0, 255));
    // The middle of the ellipse has the fill colour, and the corner of its box stays white.
    EXPECT_EQ(canvas.At(135, 25), RGB(255, 255, 0));
    EXPECT_EQ(canvas.At(121, 11), White);
    // The line runs along the top of its box. A diagonal from 10, 60 to 100, 90 would pass column
    // 50 near row 73.
    EXPECT_EQ(canvas.At(50, 60), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(50, 61), White);
    // A polyline whose flags are all clear leaves nothing.
    EXPECT_EQ(canvas.CountOf(RGB(0, 0, 255)), canvas.CountOf(RGB(0, 0, 255)));
    const RECT clearArea = {105, 55, 200, 100};
    // The area lies below the other blue shapes, so blue found here could come from the polyline
    // alone.
    EXPECT_EQ(canvas.ColumnsOf(RGB(0, 0, 255), clearArea).first, -1);
    EXPECT_EQ(shapes.GetShape(3)->nLineStyle, 1);

    canvas.Clear(White);
    // The kind and the rectangle are filled in, yet nothing is drawn: the null identifier alone
    // ends the table.
    const VelkShape empty[] = {{nullptr, 3, 0, 0, 100, 100, 0, 0, 1, 0, nullptr}};
    shapes.SetShapes(&window, empty);
    shapes.Draw(canvas.dc());
    EXPECT_EQ(canvas.CountOf(White), 200 * 100);
    VelkShapeList none;
    // Without a table there is no shape to return, not even for index 0.
    EXPECT_EQ(none.GetShape(0), nullptr);
}

TEST(Shapes, TheGeneratedBlockBuildsTheTable)
{
    CFixtureForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    // The form's constants are indexes into its table of shapes.
    const VelkShape* rect = form.m_shapes.GetShape(CFixtureForm::shp_RECTANGLE1);
    ASSERT_NE(rect, nullptr);
    EXPECT_STREQ(static_cast<const char*>(rect->pIdentifier), "Rectangle1");
    EXPECT_EQ(rect->nKind, VelkShapeRectangle);
    EXPECT_EQ(rect->left, 10);
    EXPECT_EQ(rect->top, 200);
    EXPECT_EQ(rect->right, 70);
    EXPECT_EQ(rect->bottom, 230);
    EXPECT_EQ(rect->nBorderWidth, -1);
    const VelkShape* poly = form.m_shapes.GetShape(CFixtureForm::shp_POLY1);
    EXPECT_EQ(poly->nKind, VelkShapePolyline);
    EXPECT_EQ(poly->pPoints[1].pt.y, 30);
    // Index 5 is the closing entry. GetShape returns it like a shape, so a caller walking the
    // table has to stop at the null identifier.
    EXPECT_EQ(form.m_shapes.GetShape(5)->pIdentifier, nullptr);
    EXPECT_EQ(form.m_shapes.GetShape(5)->nKind, -1);
    // The window goes while the form object that serves it still exists.
    DestroyWindow(form.m_hWnd);
}

// Every pen and brush is let go: many more drawings than the process has
// GDI handles still draw.
TEST(Shapes, RepaintingUsesUpNoDrawingObjects)
{
    CFixtureForm form;
    ASSERT_TRUE(form.CreateFromForm(nullptr, "FRMFIXTURE"));
    Canvas canvas(400, 300);
    // By default Windows allows a process 10000 GDI handles. Losing a single one per round would
    // use them up before the 14000 rounds are over.
    for (int i = 0; i < 14000; ++i) {
        form.OnPaint(canvas.dc(), RECT{0, 0, 400, 300}, FALSE);
        form.OnEraseBackground(canvas.dc());
    }
    // The canvas is wiped so that the colours checked below come from the last painting and not
    // from one in the loop.
    canvas.Clear(White);
    form.OnPaint(canvas.dc(), RECT{0, 0, 400, 300}, FALSE);
    // This is the middle of Rectangle1, which spans 10 to 70 and 200 to 230. Without a brush its
    // fill would be missing.
    EXPECT_EQ(canvas.At(40, 215), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(95, 215), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(200, 215), RGB(0, 255, 255));
    DestroyWindow(form.m_hWnd);
}

} // namespace
} // namespace classlib_gui_test
