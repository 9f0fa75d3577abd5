// Decorated menu items in columns: picture, caption, shortcut.
#include "MenuItemPainter.h"

#include <algorithm>

namespace velkast::shell {

namespace {

// Sizes and paints owner-drawn menu items, each reached through the forms::Menu pointer in its
// item data. MeasureItem and DrawItem both run MeasureColumns over the item's siblings afresh, so
// they agree on the columns without storing them, and the rows of one drop-down line up. The font
// is made once in the constructor and selected for measuring as well as drawing, since widths
// taken with another font would not fit the drawn text.
constexpr int kPictureSize = 16;
constexpr int kPictureColumn = kPictureSize + 8;  // the picture with 4 pixels around it
constexpr int kCaptionIndent = 6;                 // from the picture column to the caption
constexpr int kColumnGap = 24;                    // from the widest caption to the shortcuts
constexpr int kRightMargin = 20;                  // room for a drop-down's arrow
constexpr int kVerticalPadding = 6;

using win32::MemoryDeviceContext;
using win32::SelectedObject;

void DrawCheckMark(HDC dc, RECT box, COLORREF colour)
{
    const int x = box.left + (box.right - box.left - kPictureSize) / 2;
    const int y = box.top + (box.bottom - box.top - kPictureSize) / 2;
    // The tick is centred as if it were a 16-pixel picture: in a box 24 wide and 22 high at 0,0, x
    // is 4 and y is 3, so it runs 8,11 to 11,14 to 16,7.
    const POINT tick[] = {{x + 4, y + 8}, {x + 7, y + 11}, {x + 12, y + 4}};
    // Declared before its selection so that it is destroyed after it; GDI does not delete a pen
    // that is still selected.
    const win32::UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, colour));
    const SelectedObject selected(dc, pen.get());
    Polyline(dc, tick, 3);
}

}

MenuItemPainter::MenuItemPainter()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        font_.reset(CreateFontIndirectW(&metrics.lfMenuFont));
}

std::wstring MenuItemPainter::CaptionText(const forms::Menu& item)
{
    const std::wstring& caption = item.Caption();
    // Without a tab, find gives npos and substr returns the whole caption.
    return caption.substr(0, caption.find(L'\t'));
}


int MenuItemPainter::TextWidth(HDC dc, const std::wstring& text) const
{
    RECT place{};
    // DT_CALCRECT only fills in the rectangle and draws nothing, so an empty rectangle is enough
    // to start with.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, DT_SINGLELINE | DT_CALCRECT);
    return place.right - place.left;
}

MenuItemPainter::Columns MenuItemPainter::MeasureColumns(const forms::Menu& item) const
{
    Columns columns;
    // An item without a parent has no siblings to align with, so both widths stay 0.
    if (!item.ParentMenu())
        return columns;
    const MemoryDeviceContext measuring;
    const SelectedObject selected(measuring.Get(), font_.get());
    for (const forms::Menu* sibling : item.ParentMenu()->Items()) {
        // Hidden items and separators must not widen the columns.
        if (!sibling->Visible() || sibling->Caption() == L"-")
            continue;
        columns.caption = std::max(columns.caption, TextWidth(measuring.Get(), CaptionText(*sibling)));
        columns.shortcut = std::max(columns.shortcut, TextWidth(measuring.Get(), sibling->ShortcutText()));
    }
    return columns;
}

void MenuItemPainter::MeasureItem(MEASUREITEMSTRUCT& measure) const
{
    const auto* item = reinterpret_cast<const forms::Menu*>(measure.itemData);
    if (!item)
        return;
    const Columns columns = MeasureColumns(*item);
    // With a widest caption of 100 and a widest shortcut of 40 this is 24 + 6 + 100 + 24 + 40 + 20
    // = 214; with no shortcuts in the drop-down the gap goes too, leaving 150.
    measure.itemWidth = kPictureColumn + kCaptionIndent + columns.caption +
                        (columns.shortcut > 0 ? kColumnGap + columns.shortcut : 0) + kRightMargin;
    const MemoryDeviceContext measuring;
    const SelectedObject selected(measuring.Get(), font_.get());
    TEXTMETRICW text{};
    GetTextMetricsW(measuring.Get(), &text);
    // The taller of picture and text decides: text 15 high gives 16 + 6 = 22, text 20 high gives
    // 26.
    measure.itemHeight = std::max<UINT>(kPictureSize, text.tmHeight) + kVerticalPadding;
}

void MenuItemPainter::DrawPicture(HDC dc, const forms::Menu& item, RECT box, bool grayed) const
{
    BITMAP format{};
    // If the bitmap can't be read, neither the picture nor its checked frame is drawn.
    if (!GetObjectW(item.Picture(), sizeof(format), &format))
        return;
    const int x = box.left + (box.right - box.left - format.bmWidth) / 2;
    const int y = box.top + (box.bottom - box.top - format.bmHeight) / 2;
    {
        const MemoryDeviceContext source;
        const SelectedObject selected(source.Get(), item.Picture());
        // The pictures carry their transparency in the alpha channel; a
        // disabled item's picture is faded.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(grayed ? 96 : 255), AC_SRC_ALPHA};
        // Source and target sizes match, so nothing is scaled; AC_SRC_ALPHA expects the colours
        // already multiplied by their alpha.
        GdiAlphaBlend(dc, x, y, format.bmWidth, format.bmHeight, source.Get(), 0, 0, format.bmWidth, format.bmHeight,
                      blend);
    }
    if (item.Checked()) {
        // A 16-pixel picture at x 4 gets a frame from 2 to 22, still inside the 24-pixel column.
        RECT frame{x - 2, y - 2, x + format.bmWidth + 2, y + format.bmHeight + 2};
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
}

void MenuItemPainter::DrawItem(const DRAWITEMSTRUCT& draw) const
{
    const auto* item = reinterpret_cast<const forms::Menu*>(draw.itemData);
    if (!item)
        return;
    const bool selected = draw.itemState & ODS_SELECTED;
    const bool grayed = draw.itemState & (ODS_GRAYED | ODS_DISABLED);
    const HDC dc = draw.hDC;
    const RECT& whole = draw.rcItem;
    // The background comes first, because the text is drawn transparently over it.
    FillRect(dc, &whole, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    // Grayed wins over selected, so a disabled item keeps gray text even on the highlight.
    const COLORREF textColour = GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);

    const RECT pictureBox{whole.left, whole.top, whole.left + kPictureColumn, whole.bottom};
    if (item->Picture())
        DrawPicture(dc, *item, pictureBox, grayed);
    else if (item->Checked())
        DrawCheckMark(dc, pictureBox, textColour);

    const Columns columns = MeasureColumns(*item);
    const SelectedObject font(dc, font_.get());
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, textColour);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOCLIP;
    if (draw.itemState & ODS_NOACCEL)
        format |= DT_HIDEPREFIX;
    RECT captionPlace{pictureBox.right + kCaptionIndent, whole.top, pictureBox.right + kCaptionIndent + columns.caption,
                      whole.bottom};
    const std::wstring caption = CaptionText(*item);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &captionPlace, format);
    const std::wstring shortcut = item->ShortcutText();
    // Placed after the widest caption, not this item's own, so shortcuts share one left edge: with
    // captions 100 wide, the caption spans 30 to 130 and the shortcut starts at 154.
    RECT shortcutPlace{captionPlace.right + kColumnGap, whole.top, captionPlace.right + kColumnGap + columns.shortcut,
                       whole.bottom};
    DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &shortcutPlace, format | DT_NOPREFIX);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
}

}
