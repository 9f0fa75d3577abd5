// The drawing of decorated menu items: each drop-down is laid out in three
// columns, the item's picture (or check mark), its caption and its shortcut
// text, the caption and shortcut columns as wide as the widest caption and
// the widest shortcut of that drop-down.
#pragma once

#include "GdiObject.h"
#include "Menu.h"

#include <windows.h>

#include <string>

namespace velkast::shell {

class MenuItemPainter {
public:
    MenuItemPainter();

    // Answers WM_MEASUREITEM for an owner-drawn item (its data is the Menu).
    void MeasureItem(MEASUREITEMSTRUCT& measure) const;
    // Answers WM_DRAWITEM for an owner-drawn item.
    void DrawItem(const DRAWITEMSTRUCT& draw) const;

    // The item's caption without the shortcut text that add-ins write after
    // a tab.
    static std::wstring CaptionText(const forms::Menu& item);

private:
    struct Columns {
        int caption = 0;   // width of the widest caption
        int shortcut = 0;  // width of the widest shortcut text
    };
    // The columns of the drop-down that holds the item, over its visible items.
    Columns MeasureColumns(const forms::Menu& item) const;
    int TextWidth(HDC dc, const std::wstring& text) const;
    void DrawPicture(HDC dc, const forms::Menu& item, RECT box, bool grayed) const;

    win32::UniqueGdiObject<HFONT> font_;
};

}
