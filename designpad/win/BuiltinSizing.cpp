/*
 * Works out the size at which certain kinds fit their content, in the same unzoomed units as the
 * site's rectangle. WantedSize selects the rule by kind and the helpers measure text or the
 * picture. The rules run during painting and a changed size causes another paint, so each result
 * should be stable when fed back in.
 */
#include "BuiltinSizing.h"

#include "PictureObjects.h"

#include "Value.h"

#include <algorithm>
#include <string>

namespace designpad::win {

namespace {

// Gives 0 when the property cannot be read, so a missing AutoSize or ImageScale leaves the size
// alone.
std::int32_t NumberOf(BuiltinControlSite& site, std::int32_t dispid)
{
    Value value;
    if (site.GetPropertyValue(dispid, value) != Result::ok)
        return 0;
    if (const std::optional<std::int32_t> number = value.ToLong())
        return *number;
    return LeadingNumber(value.ToText().value_or(""));
}

int Depth(const BuiltinControlSite& site)
{
    if (!(site.Style() & kStyleBorder))
        return 0;
    return (site.ExStyle() & kExStyleClientEdge) ? 2 : 1;
}

int TextHeight(HDC dc)
{
    TEXTMETRICA metrics {};
    GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight;
}

// Width and height are first raised to hold the arrow and borders. With an arrow of 17, depth 2
// and text 13 high, a height of 40 becomes 21, and 21 then stays, as its inside is no taller than
// the arrow.
Point ComboSize(HDC dc, const BuiltinControlSite& site, Point size)
{
    const int depth = Depth(site);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    size.x = std::max(size.x, arrow + 2 * depth);
    size.y = std::max(size.y, arrow + 2 * depth);
    // One text line, but never lower than the arrow: a font smaller than
    // the arrow would otherwise make every paint flip the height between
    // the two and repaint again.
    if (size.y - 2 * depth > arrow)
        size.y = std::max(TextHeight(dc), arrow) + 2 * depth;
    return size;
}

Point ListSize(HDC dc, const BuiltinControlSite& site, Point size)
{
    const int depth = Depth(site);
    // At least 1, because the next line divides by it and a failed measurement gives a height of
    // 0.
    const int line = std::max(TextHeight(dc), 1);
    // Division drops the partial line before the borders are added. With lines of 13 and depth 2,
    // a height of 60 becomes 56, and 56 gives 56 again.
    size.y = line * (size.y / line) + 2 * depth;
    return size;
}

Point LabelSize(HDC dc, BuiltinControlSite& site, Point size)
{
    const int border = NumberOf(site, kDispLabelBorderStyle);
    const int inset = border == 0 ? 0 : border == 1 ? 1 : 2;
    UINT format = DT_EXPANDTABS | DT_CALCRECT;
    switch (NumberOf(site, kDispLabelAlignment)) {
    case 1:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case 2:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case 3:
        format |= DT_WORDBREAK;
        break;
    default:
        format |= DT_SINGLELINE;
        break;
    }
    Value caption;
    site.GetPropertyValue(kDispCaption, caption);
    const std::string text = caption.ToText().value_or("");
    // Measuring starts from the inside of the border, and the inset is added back at the end. A
    // single line measuring 60 by 13 with an inset of 2 gives 64 by 17.
    RECT measured {0, 0, size.x - 2 * inset, size.y - 2 * inset};
    DrawTextA(dc, text.c_str(), -1, &measured, format);
    return {measured.right - measured.left + 2 * inset, measured.bottom - measured.top + 2 * inset};
}

std::optional<Point> PictureSize(BuiltinControlSite& site)
{
    Value value;
    if (site.GetPropertyValue(kDispPicture, value) != Result::ok || !value.AsPicture())
        return std::nullopt;
    const std::optional<SIZE> size = NaturalPictureSize(*value.AsPicture());
    if (!size)
        return std::nullopt;
    return Point {size->cx, size->cy};
}

} // namespace

std::optional<Point> WantedSize(HDC dc, BuiltinControlSite& site)
{
    const Point size {site.ObjectRect().Width(), site.ObjectRect().Height()};
    switch (site.Kind()) {
    case kComboBox:
        return ComboSize(dc, site, size);
    case kListBox:
        return ListSize(dc, site, size);
    case kLabel:
        if (NumberOf(site, kDispAutoSize) == 0)
            return std::nullopt;
        return LabelSize(dc, site, size);
    case kImage:
    case kGeneric:
        if (NumberOf(site, kDispImageScale) != 2)
            return std::nullopt;
        return PictureSize(site);
    default:
        return std::nullopt;
    }
}

} // namespace designpad::win
