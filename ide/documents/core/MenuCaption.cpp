// Menu captions as drawn and as measured.
#include "MenuCaption.h"

namespace velkast::documents {

std::wstring TrueText(std::wstring_view caption)
{
    std::wstring text;
    for (wchar_t c : caption) {
        if (c != L'&')
            text += c;
    }
    return text;
}

std::vector<CaptionGlyph> CaptionGlyphs(std::wstring_view caption)
{
    std::vector<CaptionGlyph> glyphs;
    bool underline = false;
    bool afterMarker = false;
    for (wchar_t c : caption) {
        // In "&&a" the first "&" is a marker, the second is drawn underlined and clears both
        // flags, so "a" stays plain. A single "&" at the end draws nothing.
        if (c == L'&' && !afterMarker) {
            underline = true;
            afterMarker = true;
            continue;
        }
        glyphs.push_back({c, underline});
        underline = false;
        afterMarker = false;
    }
    return glyphs;
}

}
