// The designed menu's geometry.
#include "MenuMetrics.h"

#include <algorithm>
#include <cmath>

namespace velkast::documents {

namespace {

constexpr long kPopupCaptionExtra = 32;
constexpr long kPopupBorder = 4;
constexpr long kRowExtra = 3;
constexpr long kFirstRow = 2;
constexpr long kHitSlack = 2;

// The decimal digits at the start of a text, plus 10, in decimal; digits of
// any length, so no caption can overflow it. No leading digit counts as 0.
std::wstring LeadingNumberPlusTen(const std::wstring& text)
{
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9')
        ++digits;
    std::wstring number = digits == 0 ? std::wstring(L"0") : text.substr(0, digits);
    // Padding gives a one-digit number a tens place: "1" becomes "01" and ends as "11".
    if (number.size() < 2)
        number.insert(0, L"0");
    // One more in the tens place, carried to the left.
    int carry = 1;
    // The loop starts at the second digit from the right, as adding ten leaves the units alone.
    // For "95" the 9 turns to 0 with a carry, and the "1" put in front below gives "105".
    for (size_t i = number.size() - 1; i-- > 0 && carry != 0;) {
        const int digit = (number[i] - L'0') + carry;
        number[i] = static_cast<wchar_t>(L'0' + digit % 10);
        carry = digit / 10;
    }
    if (carry != 0)
        number.insert(0, L"1");
    // Drops leading zeros, so "007" ends as "17". After adding ten some digit is not zero, so the
    // search always finds one.
    return number.substr(number.find_first_not_of(L'0'));
}

}

long MenuBarHeight(long topLevelItems, long textHeight)
{
    return topLevelItems == 0 ? 0 : textHeight + 5;
}

bool OnMenuBar(long y, long textHeight)
{
    return y >= 0 && y <= textHeight;
}

clsMenuItem* BarItemAt(const clsMenu& root, long x)
{
    for (const std::unique_ptr<clsMenuItem>& item : root.SubItems) {
        // When the next caption starts exactly 10 after this one's end, that shared pixel goes to
        // the earlier item, because the first match wins.
        if (item->xStart <= x && x <= item->xEnd + kBarCaptionGap)
            return item.get();
    }
    return nullptr;
}

std::optional<PopupSize> MeasurePopup(const std::vector<long>& captionWidths, long textHeight,
                                      double twipsPerPixelX, double twipsPerPixelY)
{
    long largest = 0;
    for (long width : captionWidths)
        largest = std::max(largest, width + kPopupCaptionExtra);
    if (captionWidths.empty() || largest == 0)
        return std::nullopt;
    // Widths 40 and 60 with text height 13 and 15 twips per pixel give (92 + 4) * 15 = 1440 wide
    // and (2 * 16 + 4) * 15 = 540 high.
    const double width = static_cast<double>(largest + kPopupBorder) * twipsPerPixelX;
    const double height =
        (static_cast<double>(captionWidths.size()) * static_cast<double>(textHeight + kRowExtra) + kPopupBorder) *
        twipsPerPixelY;
    return PopupSize{std::lround(width), std::lround(height)};
}

void LayoutPopupRows(clsMenu& list, long textHeight)
{
    long y = kFirstRow;
    for (const std::unique_ptr<clsMenuItem>& item : list.SubItems) {
        // PopupItemAt reads these places, so the layout must run before a hit test. With text
        // height 13 the first row spans 2 to 16 and the second starts at 18.
        item->yStart = y;
        item->yEnd = y + 1 + textHeight;
        y += textHeight + kRowExtra;
    }
}

clsMenuItem* PopupItemAt(const clsMenu& list, long x, long y, long innerWidth)
{
    if (x < kHitSlack || x > innerWidth - kHitSlack)
        return nullptr;
    for (const std::unique_ptr<clsMenuItem>& item : list.SubItems) {
        // The slack reaches the next row's top, 16 + 2 = 18 in that layout, and the earlier row
        // wins there.
        if (item->yStart <= y && y <= item->yEnd + kHitSlack)
            return item.get();
    }
    return nullptr;
}

long SeparatorLineY(long yStart, long textHeight)
{
    // In the default rounding mode 13 / 2 = 6.5 goes to 6 and 15 / 2 = 7.5 goes to 8.
    return yStart + 1 + static_cast<long>(std::nearbyint(static_cast<double>(textHeight) / 2));
}

std::wstring TopPopupKey(const std::wstring& itemText)
{
    return L"1" + itemText;
}

std::wstring NestedPopupKey(const std::wstring& popupKey, const std::wstring& itemText)
{
    return LeadingNumberPlusTen(popupKey) + itemText;
}

}
