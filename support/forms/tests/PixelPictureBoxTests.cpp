// The pixel picture box and the popup form: a device context that stays,
// pixel sizes in a twips form, background, pointer, capture and double
// clicks, and a borderless popup owned by a child window's top-level form.
#include "DibCanvas.h"
#include "Form.h"
#include "PixelPictureBox.h"
#include "PopupForm.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

namespace {

// Tests a picture box measured in pixels and a borderless popup, both against real windows made by
// a small form. Messages are sent straight to the box, so painting, pointer and double clicks are
// checked without a user or a visible screen. Handlers write to the form's log or to local
// variables, which the tests then compare. The popup test uses the same box as the child window
// from which the owner is worked out.
class frmBoxes : public Form {
public:
    frmBoxes() : Form(L"frmBoxes", FormDesign{L"Boxes", 0, 0, 6000, 4500})
    {
        picDraw.DblClick = [this] { log.push_back(L"picDraw_DblClick"); };
    }

    PixelPictureBox picDraw;
    std::vector<std::wstring> log;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {{&picDraw, L"picDraw", nullptr, 150, 150, 1500, 1200}};
    }
};

}

TEST(PixelPictureBoxes, MeasureInPixelsAndKeepTheirDeviceContext)
{
    frmBoxes form;
    form.Show();
    RECT inner{};
    GetClientRect(form.picDraw.hWnd(), &inner);
    EXPECT_EQ(form.picDraw.InnerWidth(), inner.right);
    EXPECT_EQ(form.picDraw.InnerHeight(), inner.bottom);
    // At 96 dots per inch a pixel is 15 twips, so 1500 twips give 100 pixels; equality also means
    // that no border takes room from the drawing area.
    EXPECT_EQ(form.picDraw.InnerWidth(), form.ScaleToPixelsX(1500)) << "a twips form, a pixel box";
    const HDC dc = form.picDraw.hDC();
    ASSERT_NE(dc, nullptr);
    // Asking again must give the same handle, so that what is selected into it is still there for
    // the next drawing call.
    EXPECT_EQ(form.picDraw.hDC(), dc);
    EXPECT_EQ(WindowFromDC(dc), form.picDraw.hWnd());

    form.picDraw.SetBackColor(RGB(0, 0, 128));
    velkast::testing::DibCanvas canvas(4, 4);
    // The erase message carries its target in wParam, so the box fills the memory canvas and the
    // colour can be read from there.
    SendMessageW(form.picDraw.hWnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0);
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 128));
    // The high bit marks a system colour and the low bits hold its index, so the box has to look
    // the colour up instead of using the number as RGB.
    form.picDraw.SetBackColor(static_cast<long>(0x80000000 | COLOR_ACTIVECAPTION));
    SendMessageW(form.picDraw.hWnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0);
    EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_ACTIVECAPTION));

    // A paint that the system sends without an erase still starts from the
    // background, so a box that draws nothing shows its colour.
    form.picDraw.SetBackColor(RGB(0, 0, 128));
    // Finishes any paint still pending before the handler is set, so the loop starts from a box
    // with nothing left to draw.
    UpdateWindow(form.picDraw.hWnd());
    COLORREF underPaint = CLR_INVALID;
    form.picDraw.Paint = [&](HDC paintDc) {
        underPaint = GetPixel(paintDc, 1, 1);
        // Leaves a red pixel where the next paint looks; the second pass reads blue only if the
        // background was filled again.
        SetPixel(paintDc, 1, 1, RGB(255, 0, 0));
    };
    for (int paint = 0; paint < 2; ++paint) {
        InvalidateRect(form.picDraw.hWnd(), nullptr, FALSE);
        UpdateWindow(form.picDraw.hWnd());
        EXPECT_EQ(underPaint, RGB(0, 0, 128)) << paint;
    }
    form.Unload();
}

TEST(PixelPictureBoxes, PointerCaptureAndDoubleClick)
{
    frmBoxes form;
    form.Show();
    form.picDraw.SetMousePointer(IDC_SIZEALL);
    // HTCLIENT says that the mouse is over the client area, the part in which a window shows its
    // own pointer.
    SendMessageW(form.picDraw.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.picDraw.hWnd()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEALL));
    form.picDraw.SetCapture();
    EXPECT_TRUE(form.picDraw.HasCapture());
    EXPECT_EQ(GetCapture(), form.picDraw.hWnd());
    form.picDraw.ReleaseCapture();
    EXPECT_FALSE(form.picDraw.HasCapture());
    SendMessageW(form.picDraw.hWnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"picDraw_DblClick"});
    // Windows makes double-click messages only for classes with this style. The message above was
    // sent by hand and would arrive without it, so the style is checked separately.
    EXPECT_NE(GetClassLongW(form.picDraw.hWnd(), GCL_STYLE) & CS_DBLCLKS, 0u);
    form.Unload();
}

TEST(PopupForms, FloatOverTheirOwnerWithoutTakingTheActivation)
{
    frmBoxes form;
    form.Show();
    // The form is made active first, so the later check can show that the popup did not take the
    // activation.
    SetActiveWindow(form.hWnd());
    PopupForm popup(L"frmPopup");
    popup.SetOwnerWindow(form.picDraw.hWnd());
    EXPECT_EQ(popup.OwnerWindow(), form.hWnd()) << "a child's top-level window owns it";
    popup.SetPixelSize(120, 80);
    popup.MoveToScreen({200, 150});
    popup.ShowWithoutActivation();
    EXPECT_TRUE(popup.Visible());
    EXPECT_EQ(GetWindow(popup.hWnd(), GW_OWNER), form.hWnd());
    EXPECT_EQ(GetActiveWindow(), form.hWnd());
    const LONG style = GetWindowLongW(popup.hWnd(), GWL_STYLE);
    const LONG exStyle = GetWindowLongW(popup.hWnd(), GWL_EXSTYLE);
    EXPECT_NE(style & WS_POPUP, 0);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0);
    EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0);
    EXPECT_NE(exStyle & WS_EX_NOACTIVATE, 0);
    RECT place{};
    GetWindowRect(popup.hWnd(), &place);
    EXPECT_EQ(place.left, 200);
    EXPECT_EQ(place.top, 150);
    EXPECT_EQ(place.right - place.left, 120);
    EXPECT_EQ(place.bottom - place.top, 80);
    // The popup measures in pixels, so 40 stays 40; in a twips form at 96 dots per inch it would
    // be about 3.
    EXPECT_EQ(popup.ScaleToPixelsX(40), 40);
    // The owner's window takes its owned windows with it.
    form.Unload();
    // Windows destroys owned windows along with their owner, so the popup object has to notice the
    // loss of a window it did not close itself.
    EXPECT_FALSE(popup.Loaded());
}
