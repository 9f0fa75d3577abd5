// The image's pointer, its hold on the mouse during a drag, and its picture.
#include "Image.h"

namespace velkast::forms {

LRESULT Image::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && ShowPointer())
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
        SetCapture(hWnd());
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hWnd())
            ReleaseCapture();
        return 0;
    default:
        break;
    }
    return PictureBox::WindowProc(message, wParam, lParam);
}

void Image::DrawPicture(HDC dc)
{
    if (!Stretch) {
        PictureBox::DrawPicture(dc);
        return;
    }
    RECT inside{};
    GetClientRect(hWnd(), &inside);
    RenderPicture(dc, inside.right, inside.bottom);
}

bool Image::ShowPointer() const
{
    // The hourglass of a running operation wins over the image's own pointer.
    if (Screen::ApplyMousePointer())
        return true;
    if (MousePointer != vbSizeWE)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
}

}
