// GdiTextMeasurer: text extents in the control's font.
#include "GdiTextMeasurer.h"

namespace velkast::hilitor {

// Needs the font to be selected into the context beforehand; an empty text answers 0 by 0 without
// a GDI call.
SIZE TextExtent(HDC dc, std::string_view text)
{
    SIZE size{0, 0};
    if (!text.empty())
        GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

GdiTextMeasurer::GdiTextMeasurer(HFONT font) : font_(font) {}

void GdiTextMeasurer::SetFont(HFONT font)
{
    // Storing the handle is enough, because Extent selects the font afresh for every measurement.
    font_ = font;
}

int GdiTextMeasurer::TextWidth(std::string_view text)
{
    return text.empty() ? 0 : Extent(text).cx;
}

int GdiTextMeasurer::LineHeight()
{
    return Extent("jJ").cy;
}

SIZE GdiTextMeasurer::Extent(std::string_view text)
{
    win32::SelectedObject font(dc_.Get(), font_);
    return TextExtent(dc_.Get(), text);
}

}  // namespace velkast::hilitor
