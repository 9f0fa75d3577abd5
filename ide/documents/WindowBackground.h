// The background of a document window, painted in its own colour.
#pragma once

#include <windows.h>

namespace velkast::documents {

inline void FillBackground(HWND window, HDC dc, COLORREF colour)
{
    RECT area{};
    GetClientRect(window, &area);
    const HBRUSH background = CreateSolidBrush(colour);
    FillRect(dc, &area, background);
    DeleteObject(background);
}

}
