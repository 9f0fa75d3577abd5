// The form position dialog: the screen picture, the form's rectangle and its
// drag.
#include "frmFormPosition.h"

#include "DesignSurface.h"

#include "frmPropertiesEx.h"

#include "GdiObject.h"
#include "InputPreview.h"
#include "Procedure.h"
#include "Screen.h"

#include <windowsx.h>

#include <cmath>

namespace velkast::documents {

namespace {

// A form's place on the screen is set by dragging a rectangle over a small picture of a monitor.
// InitDialog supplies the design surface; without one the rectangle is not placed and nothing is
// written back. Form_Resize fits the picture and scales the form's rectangle onto it,
// lblForm_MouseDown starts a drag, and the dialog's WindowProc carries it on until Form_MouseUp
// converts the place back into the form's properties. Positions are held in twips and turned into
// pixels for drawing.
constexpr wchar_t kModule[] = L"frmFormPosition.frm";
// With the high bit set, an OLE colour value is read as the index of a system colour.
constexpr long kSystemColour = static_cast<long>(0x80000000);
constexpr double kBarHeightTwips = 90;
constexpr double kLabelLeftTwips = 15;

void Fill(HDC dc, const RECT& area, COLORREF colour)
{
    const win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

RECT Inset(const RECT& area, int byX, int byY)
{
    return {area.left + byX, area.top + byY, area.right - byX, area.bottom - byY};
}

}

frmFormPosition& FormPositionDialog()
{
    // Made at the first call and kept until the program ends, so the surface from the last
    // InitDialog stays in place between showings.
    static frmFormPosition dialog;
    return dialog;
}

frmFormPosition::frmFormPosition()
    : Form(L"frmFormPosition", forms::FormDesign{L"Form position", 0, 0, 5100, 3870, forms::vbSizableToolWindow})
{
    lblForm.SetBackColor(kSystemColour | COLOR_WINDOW);
    lblForm.SetMousePointer(IDC_SIZEALL);
    lblForm.Paint = [this](HDC dc) { lblForm_Paint(dc); };
    lblForm.MouseDown = [this](int Button, int, double X, double Y) { lblForm_MouseDown(Button, X, Y); };
}

std::vector<forms::ControlLayout> frmFormPosition::Layout()
{
    return {{&lblForm, L"lblForm", L"", 600, 600, 1200, 900}};
}

void frmFormPosition::Form_Load()
{
    errors::Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [this] { BaseClass.Init(*this, false); });
}

void frmFormPosition::InitDialog(IDispatch* fc)
{
    m_Surface = com::ComPtr<IDispatch>(fc);
    // The tag holds the form's name, which lblForm_Paint draws; a null surface leaves it empty.
    lblForm.Tag = fc ? DesignSurface(fc).Properties().GetName() : std::wstring();
}

void frmFormPosition::Form_Resize()
{
    errors::Procedure proc(kModule, L"Form_Resize");
    proc.Step(1, [this] {
        const TwipsBox picture = FitScreenPicture(ScaleWidth(), ScaleHeight(), forms::Screen::Width(),
                                                  forms::Screen::Height());
        // A window too small for the picture can give negative sizes; they become 0, which
        // PaintScreen and Form_MouseUp treat as no picture.
        imgScreen = {picture.left, picture.top, std::max(picture.width, 0.0), std::max(picture.height, 0.0)};
        // Must follow the new imgScreen, because the rectangle is scaled to it.
        PlaceRectangle();
        InvalidateRect(hWnd(), nullptr, TRUE);
        lblForm.Refresh();
    });
}

void frmFormPosition::PlaceRectangle()
{
    if (!m_Surface)
        return;
    const PropertySet form = DesignSurface(m_Surface.Get()).Properties();
    const TwipsBox place =
        PlaceFormOnPicture(imgScreen, form.NumericValue(L"(Left)"), form.NumericValue(L"(Top)"),
                           form.NumericValue(L"(Width)"), form.NumericValue(L"(Height)"), forms::Screen::Width(),
                           forms::Screen::Height());
    lblForm.Move(place.left, place.top, std::max(place.width, 0.0), std::max(place.height, 0.0));
}

void frmFormPosition::PaintScreen(HDC dc)
{
    // A monitor: a dark bezel round a teal desktop with a task bar.
    const RECT outer{ScaleToPixelsX(imgScreen.left), ScaleToPixelsY(imgScreen.top),
                     ScaleToPixelsX(imgScreen.left + imgScreen.width), ScaleToPixelsY(imgScreen.top + imgScreen.height)};
    if (outer.right <= outer.left || outer.bottom <= outer.top)
        return;
    // For a picture of 240 by 180 pixels the bezel is 10, which leaves a desktop 160 high and a
    // task bar of 160 / 14 = 11. The button on the bar is then 33 wide. The minimum of 2 keeps
    // both visible in a small picture.
    const int bezel = std::max(2, static_cast<int>((outer.right - outer.left) / 24));
    Fill(dc, outer, RGB(64, 64, 64));
    const RECT desktop = Inset(outer, bezel, bezel);
    Fill(dc, desktop, RGB(0, 128, 128));
    const int barHeight = std::max(2, static_cast<int>((desktop.bottom - desktop.top) / 14));
    Fill(dc, {desktop.left, desktop.bottom - barHeight, desktop.right, desktop.bottom}, RGB(192, 192, 192));
    Fill(dc, {desktop.left + 2, desktop.bottom - barHeight + 1, desktop.left + 2 + barHeight * 3, desktop.bottom - 1},
         RGB(128, 128, 128));
}

void frmFormPosition::lblForm_Paint(HDC dc)
{
    RECT inner{};
    GetClientRect(lblForm.hWnd(), &inner);
    // The bar is navy during a drag and grey otherwise, which is why the press and the release
    // both refresh the rectangle. Its 90 twips are 6 pixels at 96 dpi.
    Fill(dc, {0, 0, inner.right, ScaleToPixelsY(kBarHeightTwips)},
         m_Dragging ? RGB(0, 0, 128) : RGB(192, 192, 192));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ previousFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TextOutW(dc, ScaleToPixelsX(kLabelLeftTwips), inner.bottom / 2, lblForm.Tag.c_str(),
             static_cast<int>(lblForm.Tag.size()));
    // The device context belongs to the caller, so its font and background mode are put back. A
    // stock font is not deleted.
    SelectObject(dc, previousFont);
    SetBkMode(dc, previousMode);
}

void frmFormPosition::lblForm_MouseDown(int Button, double X, double Y)
{
    if (Button != forms::vbLeftButton)
        return;
    // The press in the dialog's client pixels, from where it fell in the rectangle.
    RECT place{};
    GetWindowRect(lblForm.hWnd(), &place);
    // A RECT is two points in a row, so one call maps both corners from screen to client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, hWnd(), reinterpret_cast<POINT*>(&place), 2);
    const long x = place.left + ScaleToPixelsX(X), y = place.top + ScaleToPixelsY(Y);
    // The offset is the distance from the rectangle's corner to the press. At 96 dpi, with the
    // corner at 600 twips and the press 10 pixels further right, it is 750 - 600 = 150.
    m_OffsetX = Twips(x) - lblForm.Left();
    m_OffsetY = Twips(y) - lblForm.Top();
    m_Dragging = true;
    // The capture goes to the dialog, not the rectangle, so further moves and the release arrive
    // in this WindowProc even outside the window.
    SetCapture(hWnd());
    lblForm.Refresh();
}

void frmFormPosition::Form_MouseMove(POINT at, WPARAM buttons)
{
    if (!(buttons & MK_LBUTTON) || !m_Dragging)
        return;
    const double x = Twips(at.x), y = Twips(at.y);
    // Outside the dialog the rectangle waits at its last place; the drag goes on when the pointer
    // returns.
    if (!InsideDialog(x, y, ScaleWidth(), ScaleHeight()))
        return;
    // Subtracting the offset keeps the grabbed point under the pointer: at 1050 with an offset of
    // 150 the left edge goes to 900.
    lblForm.Move(x - m_OffsetX, y - m_OffsetY, lblForm.Width(), lblForm.Height());
}

void frmFormPosition::Form_MouseUp()
{
    // Cleared before the refresh below, so that the bar is painted grey again.
    m_Dragging = false;
    if (GetCapture() == hWnd())
        ReleaseCapture();
    lblForm.Refresh();
    // Without a picture there is no screen to take the place from.
    if (!m_Surface || imgScreen.width <= 0 || imgScreen.height <= 0)
        return;
    errors::Procedure proc(kModule, L"Form_MouseUp");
    proc.Step(1, [this] {
        const FormPlace place = FormPlaceFromPicture(lblForm.Left(), lblForm.Top(), imgScreen,
                                                     forms::Screen::Width(), forms::Screen::Height());
        PropertySet form = DesignSurface(m_Surface.Get()).Properties();
        form.SetPropertyValue(L"(Left)", std::to_wstring(place.left), true);
        form.SetPropertyValue(L"(Top)", std::to_wstring(place.top), true);
        // The properties window, if there is one, is given the form again after both values are
        // written, so it is called with the new place already set.
        if (frmPropertiesEx* properties = frmPropertiesEx::Instance())
            properties->SelectControl(form.Object(), m_Surface.Get());
    });
}

LRESULT frmFormPosition::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT inner{};
        GetClientRect(hWnd(), &inner);
        Fill(reinterpret_cast<HDC>(wParam), inner, GetSysColor(COLOR_WINDOW));
        // TRUE tells Windows that the background has been erased.
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint also validates the window's update region; without it Windows would keep
        // sending WM_PAINT.
        const HDC dc = BeginPaint(hWnd(), &paint);
        PaintScreen(dc);
        EndPaint(hWnd(), &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // A press on the dialog itself, beside the rectangle, starts no drag.
        m_Dragging = false;
        return 0;
    case WM_MOUSEMOVE:
        // The signed macros matter under capture: 5 pixels left of the window must read as -5,
        // where LOWORD would give 65531.
        Form_MouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
        return 0;
    case WM_LBUTTONUP:
        Form_MouseUp();
        return 0;
    default:
        return Form::WindowProc(message, wParam, lParam);
    }
}

}
