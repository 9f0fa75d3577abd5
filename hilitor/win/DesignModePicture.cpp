// DesignModePicture: drawn into whatever context the container gives, so
// the context's state is saved and restored around it.
#include "DesignModePicture.h"

#include "GdiObject.h"

namespace velkast::hilitor {

void PaintDesignModePicture(HDC dc, const RECT& bounds, HFONT font, Colour foreColour, Colour backColour)
{
    const int saved = SaveDC(dc);
    win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(backColour));
    FillRect(dc, &bounds, static_cast<HBRUSH>(brush.get()));
    if (font)
        SelectObject(dc, font);
    SetTextColor(dc, foreColour);
    SetBkMode(dc, TRANSPARENT);
    RECT text = bounds;
    char caption[] = "Hilitor ActiveX";
    DrawTextA(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

}  // namespace velkast::hilitor
