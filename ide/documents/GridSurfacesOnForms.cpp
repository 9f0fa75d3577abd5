// Drawing, measuring and copying on the drawing form, and the owner's scroll
// bar reached by name.
#include "GridSurfacesOnForms.h"

#include "GdiObject.h"
#include "RuntimeError.h"
#include "TranslateColor.h"

namespace velkast::documents {

namespace {

// The error the owner's missing or wrong control gives, as a late-bound
// reach for a member that is not there would.
constexpr long kObjectDoesNotSupport = 438;

}

// Measures with the font selected in the form's device context at the time of the call. The size
// starts at zero, so a failed measurement gives 0 by 0.
SIZE DrawFormCanvas::TextSize(const std::wstring& text) const
{
    SIZE size{};
    GetTextExtentPoint32W(draw_.hDC(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

float DrawFormCanvas::TextWidth(const std::wstring& text)
{
    return static_cast<float>(TextSize(text).cx);
}

float DrawFormCanvas::TextHeight(const std::wstring& text)
{
    return static_cast<float>(TextSize(text).cy);
}

void DrawFormCanvas::Clear()
{
    draw_.Cls();
}

// FillRect leaves out the right and bottom edges, hence the + 1: left 2 and right 4 fill columns
// 2, 3 and 4.
void DrawFormCanvas::Fill(long left, long top, long right, long bottom, COLORREF colour)
{
    // Both corners belong to the box.
    const RECT box{left, top, right + 1, bottom + 1};
    const win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(draw_.hDC(), &box, brush.get());
}

void DrawFormCanvas::FillBox(long left, long top, long right, long bottom, GridColour colour)
{
    Fill(left, top, right, bottom, colour);
}

void DrawFormCanvas::EraseBox(long left, long top, long right, long bottom)
{
    Fill(left, top, right, bottom, draw_.BackColor());
}

void DrawFormCanvas::DrawLine(long x1, long y1, long x2, long y2, GridColour colour)
{
    const HDC dc = draw_.hDC();
    const win32::UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    // Declared after the pen so that it is destroyed first: a pen must be out of the device
    // context before it is deleted.
    const win32::SelectedObject selected(dc, pen.get());
    MoveToEx(dc, x1, y1, nullptr);
    // LineTo does not draw its end point: from x 0 to x 5 on one row, pixels 0 to 4 are set.
    LineTo(dc, x2, y2);
}

void DrawFormCanvas::SetTextColour(GridColour colour)
{
    ::SetTextColor(draw_.hDC(), colour);
}

void DrawFormCanvas::PrintText(long x, long y, const std::wstring& text)
{
    TextOutW(draw_.hDC(), x, y, text.c_str(), static_cast<int>(text.size()));
}

void DrawFormCanvas::CopyToPictureBox(long left, long top, long width, long height)
{
    // The same left and top serve both sides, so a pixel keeps its place between canvas and box.
    // Without a device context for the box nothing is copied.
    if (const HDC target = pBox_.hDC())
        BitBlt(target, left, top, width, height, draw_.hDC(), left, top, SRCCOPY);
}

void PictureBoxSurface::Clear()
{
    const HDC dc = pBox_.hDC();
    if (!dc)
        return;
    RECT inner{};
    GetClientRect(pBox_.hWnd(), &inner);
    // CreateSolidBrush needs a plain COLORREF, so the box's colour goes through TranslateColor
    // first.
    const win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(forms::TranslateColor(pBox_.BackColor())));
    FillRect(dc, &inner, brush.get());
}

forms::ScrollBar& NamedScrollBar::Bar() const
{
    // dynamic_cast gives null for a null pointer as well as for a control of another type, so the
    // one test below covers both.
    auto* bar = dynamic_cast<forms::ScrollBar*>(f_.ControlNamed(L"vScroll"));
    if (!bar)
        throw errors::RuntimeError(kObjectDoesNotSupport, "Object doesn't support this property or method");
    return *bar;
}

void NamedScrollBar::SetLargeChange(long value)
{
    // A scroll bar takes no large change below 1.
    if (value < 1)
        throw errors::RuntimeError(380, "Invalid property value");
    Bar().LargeChange = value;
}

long NamedScrollBar::Width() const
{
    RECT place{};
    // The rectangle is in screen pixels, but only the difference of its edges is used, so the
    // bar's position does not matter.
    GetWindowRect(Bar().hWnd(), &place);
    return place.right - place.left;
}

void NamedScrollBar::Move(long left, long top, long width, long height)
{
    // The caller gives pixels, while the bar is moved in the form's scale units; across and down
    // are converted separately because the two scales may differ.
    Bar().Move(f_.PixelsToScaleX(left), f_.PixelsToScaleY(top), f_.PixelsToScaleX(width), f_.PixelsToScaleY(height));
}

}
