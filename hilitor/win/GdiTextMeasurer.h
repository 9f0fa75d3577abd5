// GdiTextMeasurer: measures the editor's text in its font with GDI, in a
// memory context of its own, so that the engine's caret placement, scrolling
// and hit testing agree with what the painter draws.
#pragma once

#include "GdiObject.h"
#include "TextMeasurer.h"

#include <windows.h>

namespace velkast::hilitor {

class GdiTextMeasurer : public TextMeasurer {
public:
    // The font stays owned by the caller (the control's font object); none
    // measures in the system font.
    explicit GdiTextMeasurer(HFONT font = nullptr);

    void SetFont(HFONT font);
    HFONT Font() const { return font_; }

    int TextWidth(std::string_view text) override;
    // The height of "jJ": the tallest and the lowest reaching letters.
    int LineHeight() override;

private:
    SIZE Extent(std::string_view text);

    win32::MemoryDeviceContext dc_;
    HFONT font_ = nullptr;
};

// The extent of a single-byte text in the font selected into a context.
SIZE TextExtent(HDC dc, std::string_view text);

}  // namespace velkast::hilitor
