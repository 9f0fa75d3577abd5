// A small picture drawn from rows of characters, one character a pixel: the
// tree, toolbar and button pictures of the windows are written this way in
// their sources, in the colours of one palette.
#pragma once

#include "GdiObject.h"

#include <windows.h>

namespace velkast::win32 {

// The colour that stands for the pictures' transparent pixels.
inline constexpr COLORREF RowsPictureTransparent = RGB(255, 0, 255);

// The palette: k black, w white, g grey, s silver, y and Y yellows, o ochre,
// r red, G and d greens, b blue, c light blue, n navy; any other character
// ('.') is transparent.
inline COLORREF RowsPictureColour(char pixel)
{
    switch (pixel) {
    case 'k': return RGB(0, 0, 0);
    case 'w': return RGB(255, 255, 255);
    case 'g': return RGB(128, 128, 128);
    case 's': return RGB(192, 192, 192);
    case 'y': return RGB(240, 200, 64);
    case 'Y': return RGB(255, 236, 150);
    case 'o': return RGB(190, 130, 20);
    case 'r': return RGB(200, 24, 24);
    case 'G': return RGB(40, 160, 50);
    case 'd': return RGB(20, 100, 20);
    case 'b': return RGB(40, 70, 190);
    case 'c': return RGB(140, 200, 250);
    case 'n': return RGB(0, 0, 128);
    default: return RowsPictureTransparent;
    }
}

// A size x size bitmap in the screen's format; rows holds size rows of size
// characters. The transparent pixels take the colour given (a button's face,
// for a picture that no image list masks).
inline UniqueGdiObject<HBITMAP> DrawRowsPicture(const char* const* rows, int size,
                                                COLORREF transparent = RowsPictureTransparent)
{
    UniqueGdiObject<HBITMAP> bitmap = ScreenBitmap(size, size);
    MemoryDeviceContext memory;
    SelectedObject selected(memory.Get(), bitmap.get());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const COLORREF colour = RowsPictureColour(rows[y][x]);
            SetPixel(memory.Get(), x, y, colour == RowsPictureTransparent ? transparent : colour);
        }
    }
    return bitmap;
}

} // namespace velkast::win32
