// The PictureBox window: painting, resizing, and passing its children's
// messages on to the form.
#include "PictureBox.h"

#include "Form.h"

namespace velkast::forms {

namespace {

// Shows an OLE picture in a child window of its own class and lets the Paint handler draw over it.
// AfterCreate ties the window to the object through its user data, and PictureProcedure follows
// that link to WindowProc until the destructor clears it. With AutoSize on, the window takes the
// picture's size, both when a picture is set and when the window is created.
constexpr wchar_t kPictureClass[] = L"VelkastPictureBox";
constexpr int HimetricPerInch = 2540;

}

// The class is registered on first use; later calls find it and only return the name.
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
    // Until this is set, messages get default handling, so sizes sent during creation raise no
    // Resize.
    SetWindowLongPtrW(hWnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (AutoSize && picture_)
        SizeToPicture();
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

void PictureBox::SetPicture(com::ComPtr<IPicture> picture)
{
    picture_ = std::move(picture);
    if (AutoSize && picture_)
        SizeToPicture();
    Refresh();
}

// OLE measures pictures in hundredths of a millimetre, 2540 to the inch: a width of 5080 at 96
// dots per inch gives 5080 * 96 / 2540 = 192 pixels. Without a picture the size is 0 by 0.
SIZE PictureBox::PictureSize() const
{
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (picture_) {
        picture_->get_Width(&width);
        picture_->get_Height(&height);
    }
    HDC screen = GetDC(nullptr);
    const SIZE size{MulDiv(width, GetDeviceCaps(screen, LOGPIXELSX), HimetricPerInch),
                    MulDiv(height, GetDeviceCaps(screen, LOGPIXELSY), HimetricPerInch)};
    ReleaseDC(nullptr, screen);
    return size;
}

void PictureBox::SizeToPicture()
{
    // A picture set before the window exists is sized for later, in AfterCreate.
    if (!hWnd())
        return;
    const SIZE size = PictureSize();
    SetWindowPos(hWnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureBox::DrawPicture(HDC dc)
{
    const SIZE size = PictureSize();
    RenderPicture(dc, size.cx, size.cy);
}

void PictureBox::RenderPicture(HDC dc, int width, int height)
{
    if (!picture_)
        return;
    OLE_XSIZE_HIMETRIC sourceWidth = 0;
    OLE_YSIZE_HIMETRIC sourceHeight = 0;
    picture_->get_Width(&sourceWidth);
    picture_->get_Height(&sourceHeight);
    // The picture's own co-ordinates run upwards.
    picture_->Render(dc, 0, 0, width, height, 0, sourceHeight, sourceWidth, -sourceHeight, nullptr);
}

void PictureBox::DrawContents(HDC dc)
{
    DrawPicture(dc);
    if (Paint)
        Paint(dc);
}

LRESULT CALLBACK PictureBox::PictureProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<PictureBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // WindowProc works on hWnd(), so it is entered only when that is the window the message came
    // for.
    if (self && self->hWnd() == hwnd)
        return self->WindowProc(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT PictureBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages from child controls go to the form first; what it handles does not reach the
    // switch.
    if (LRESULT result = 0; PassChildMessageToForm(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hWnd(), &paint);
        DrawContents(dc);
        EndPaint(hWnd(), &paint);
        return 0;
    }
    // The sender supplies the device context here, so BeginPaint and EndPaint are not called.
    case WM_PRINTCLIENT:
        DrawContents(reinterpret_cast<HDC>(wParam));
        return 0;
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
