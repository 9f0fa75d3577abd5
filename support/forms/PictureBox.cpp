// The PictureBox window: painting, resizing, and passing its children's
// messages on to the form.
#include "PictureBox.h"

#include "Form.h"

namespace velkast::forms {

namespace {

constexpr wchar_t kPictureClass[] = L"VelkastPictureBox";

}

const wchar_t* PictureBox::WindowClass() const
{
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), kPictureClass, &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = PictureProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kPictureClass;
        RegisterClassExW(&windowClass);
    }
    return kPictureClass;
}

PictureBox::~PictureBox()
{
    // The window outlives this part of the object: it must not call back.
    if (hWnd())
        SetWindowLongPtrW(hWnd(), GWLP_USERDATA, 0);
}

void PictureBox::AfterCreate()
{
    SetWindowLongPtrW(hWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

double PictureBox::ScaleWidth() const
{
    RECT client{};
    GetClientRect(hWnd(), &client);
    return Parent()->PixelsToScaleX(client.right);
}

double PictureBox::ScaleHeight() const
{
    RECT client{};
    GetClientRect(hWnd(), &client);
    return Parent()->PixelsToScaleY(client.bottom);
}

void PictureBox::Refresh()
{
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

LRESULT CALLBACK PictureBox::PictureProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<PictureBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->hWnd() == hwnd)
        return self->WindowProc(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT PictureBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT result = 0; PassChildMessageToForm(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hWnd(), &paint);
        if (Paint)
            Paint(dc);
        EndPaint(hWnd(), &paint);
        return 0;
    }
    // Kept for whoever draws or measures text in the box.
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SIZE:
        if (Resize)
            Resize();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hWnd(), message, wParam, lParam);
}

}
