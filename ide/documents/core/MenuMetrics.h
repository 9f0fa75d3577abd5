// The geometry of the designed menu bar and its popups, in pixels: where a
// caption starts, which item the mouse is on, how large a popup is and where
// its rows lie, and the keys under which the bar keeps its open popups.
#pragma once

#include "MenuTree.h"

#include <optional>
#include <string>
#include <vector>

namespace velkast::documents {

// The bar: the first caption starts at x 5, each next one 10 after the end
// of the one before.
constexpr long kBarFirstCaption = 5;
constexpr long kBarCaptionGap = 10;

// The bar's height: 0 without top-level items, else the text height + 5.
long MenuBarHeight(long topLevelItems, long textHeight);
// Whether a point's y lies on the bar.
bool OnMenuBar(long y, long textHeight);
// The first top-level item with xStart <= x <= xEnd + 10, or null.
clsMenuItem* BarItemAt(const clsMenu& root, long x);

// A popup's size from the widths of its captions without "&" (separators
// included): each width + 32, the largest + 4 wide and (text height + 3)
// per item + 4 high, in twips rounded to whole twips. Nothing for no items
// or a largest width of 0.
struct PopupSize {
    long widthTwips;
    long heightTwips;
};
std::optional<PopupSize> MeasurePopup(const std::vector<long>& captionWidths, long textHeight,
                                      double twipsPerPixelX, double twipsPerPixelY);

// Lays the rows of a popup out from y 2: each row's yStart, its text's
// bottom yEnd = yStart + 1 + text height, the next row text height + 3 lower.
void LayoutPopupRows(clsMenu& list, long textHeight);
// The first item with yStart <= y <= yEnd + 2, while 2 <= x <= the popup's
// inner width - 2; null elsewhere.
clsMenuItem* PopupItemAt(const clsMenu& list, long x, long y, long innerWidth);
// The y of a separator's grey line: half the text height, rounded to the
// even neighbour on a half, below yStart + 1.
long SeparatorLineY(long yStart, long textHeight);

// The key of the popup an item of the bar opens: "1" and the item's text.
std::wstring TopPopupKey(const std::wstring& itemText);
// The key of the popup that an item of a popup opens: the number the
// popup's key begins with, plus 10, in decimal, and the item's text; so the
// keys of one chain begin 1, 11, 21...
std::wstring NestedPopupKey(const std::wstring& popupKey, const std::wstring& itemText);

}
