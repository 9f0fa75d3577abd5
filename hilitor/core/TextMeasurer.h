// TextMeasurer: how wide a text is and how high a line is in the editor's
// font. The control measures with GDI; tests use a fixed-width measurer.
#pragma once

#include <string_view>

namespace velkast::hilitor {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int TextWidth(std::string_view text) = 0;
    virtual int LineHeight() = 0;
};

// Every character is the same width.
class FixedWidthMeasurer : public TextMeasurer {
public:
    FixedWidthMeasurer(int characterWidth, int lineHeight)
        : characterWidth_(characterWidth), lineHeight_(lineHeight)
    {
    }
    int TextWidth(std::string_view text) override
    {
        return static_cast<int>(text.size()) * characterWidth_;
    }
    int LineHeight() override { return lineHeight_; }

private:
    int characterWidth_;
    int lineHeight_;
};

}  // namespace velkast::hilitor
