// Drawing of the designed menu bar and its popups: the bar's font, captions
// drawn character by character with the mnemonic underlined, white on navy
// for the highlighted item, and the small submenu and check pictures.
#pragma once

#include "GdiObject.h"

#include <windows.h>

#include <string>

namespace velkast::documents {

class MenuPainter {
public:
    MenuPainter();

    HFONT Font() const { return font_; }
    // The height of "j8g" in the bar's font.
    long MeasureTextHeight() const;
    // The width of a text in the bar's font.
    long TextWidth(const std::wstring& text) const;

    // Draws a caption from (x, y), each character in its place, the
    // mnemonic underlined; answers the x after it.
    long DrawCaption(HDC dc, long x, long y, const std::wstring& caption, bool highlighted) const;

    static COLORREF Background(bool highlighted);
    static void Fill(HDC dc, const RECT& area, COLORREF colour);
    // One of the 8 x 8 pictures "SUBMENU", "SUBMENUSELECTED", "CHECKMENU",
    // "CHECKMENUSELECTED" of the program's resources, its magenta transparent.
    static void DrawPicture(HDC dc, const wchar_t* name, long x, long y);

private:
    HFONT font_;
    win32::UniqueGdiObject<HFONT> underlined_;
};

}
