// Screen metrics in twips and the program-wide mouse pointer.
#include "Screen.h"

#include "Twips.h"

namespace velkast::forms::Screen {

namespace {

MousePointerConstants currentPointer = vbDefault;

int DotsPerInch(int index)
{
    HDC screen = GetDC(nullptr);
    const int dots = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    // GetDeviceCaps gives 0 when there is no usable device context; 96 dots per inch, the normal
    // Windows density (15 twips a pixel), then stands in.
    return dots > 0 ? dots : 96;
}

}

double TwipsPerPixelX() { return TwipsPerPixel(DotsPerInch(LOGPIXELSX)); }
double TwipsPerPixelY() { return TwipsPerPixel(DotsPerInch(LOGPIXELSY)); }
double Width() { return TwipsX(GetSystemMetrics(SM_CXSCREEN)); }
double Height() { return TwipsY(GetSystemMetrics(SM_CYSCREEN)); }

int PixelsX(double twips) { return TwipsToPixels(twips, DotsPerInch(LOGPIXELSX)); }
int PixelsY(double twips) { return TwipsToPixels(twips, DotsPerInch(LOGPIXELSY)); }
double TwipsX(int pixels) { return PixelsToTwips(pixels, DotsPerInch(LOGPIXELSX)); }
double TwipsY(int pixels) { return PixelsToTwips(pixels, DotsPerInch(LOGPIXELSY)); }

void SetMousePointer(MousePointerConstants pointer)
{
    currentPointer = pointer;
    // For the default pointer nothing was set, so the arrow is shown here at once; otherwise an
    // hourglass would stay until the next WM_SETCURSOR.
    if (!ApplyMousePointer())
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

MousePointerConstants MousePointer()
{
    return currentPointer;
}

bool ApplyMousePointer()
{
    switch (currentPointer) {
    case vbHourglass:
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return true;
    case vbArrow:
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return true;
    // vbDefault and also vbSizeWE end here: no cursor is set, and the false leaves the choice to
    // the window.
    default:
        return false;
    }
}

}
