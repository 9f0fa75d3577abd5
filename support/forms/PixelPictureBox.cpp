// The pixel picture box's window: its own device context, background,
// pointer and double clicks.
#include "PixelPictureBox.h"

#include "GdiObject.h"
#include "TranslateColor.h"

namespace velkast::forms {

namespace {

constexpr wchar_t kPixelBoxClass[] = L"VelkastPixelPictureBox";

}

const wchar_t* PixelPictureBox::WindowClass() const
{
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), kPixelBoxClass, &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_OWNDC | CS_DBLCLKS;
        windowClass.lpfnWndProc = PictureProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kPixelBoxClass;
        RegisterClassExW(&windowClass);
    }
    return kPixelBoxClass;
}

void PixelPictureBox::SetBackColor(long color)
{
    backColor_ = color;
    Refresh();
}

HDC PixelPictureBox::hDC() const
{
    // A window of a class with its own device context gets that same one
    // from every GetDC; releasing it does not free it.
    if (!hWnd())
        return nullptr;
    const HDC dc = GetDC(hWnd());
    ReleaseDC(hWnd(), dc);
    return dc;
}

long PixelPictureBox::InnerWidth() const
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    return inner.right;
}

long PixelPictureBox::InnerHeight() const
{
    RECT inner{};
    GetClientRect(hWnd(), &inner);
    return inner.bottom;
}

void PixelPictureBox::SetCapture()
{
    if (hWnd())
        ::SetCapture(hWnd());
}

void PixelPictureBox::ReleaseCapture()
{
    if (HasCapture())
        ::ReleaseCapture();
}

bool PixelPictureBox::HasCapture() const
{
    return hWnd() && GetCapture() == hWnd();
}

void PixelPictureBox::FillBackground(HDC dc, const RECT& area) const
{
    const win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(TranslateColor(backColor_)));
    FillRect(dc, &area, brush.get());
}

LRESULT PixelPictureBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT inner{};
        GetClientRect(hWnd(), &inner);
        FillBackground(reinterpret_cast<HDC>(wParam), inner);
        return TRUE;
    }
    case WM_PAINT: {
        // What is painted starts from the background, also when the system
        // asked for no erase (a box moved or uncovered can come without one),
        // so that a box with nothing to draw still shows its colour.
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hWnd(), &paint);
        FillBackground(dc, paint.rcPaint);
        if (Paint)
            Paint(dc);
        EndPaint(hWnd(), &paint);
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, cursor_));
            return TRUE;
        }
        break;
    case WM_LBUTTONDBLCLK:
        if (DblClick)
            DblClick();
        return 0;
    default:
        break;
    }
    return PictureBox::WindowProc(message, wParam, lParam);
}

}
