// How a menu caption is shown: "&" marks the next character as the
// mnemonic, which is underlined, and a doubled "&" shows one underlined "&".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkast::documents {

// The caption without any "&" character (a doubled one included).
std::wstring TrueText(std::wstring_view caption);

// One drawn character of a caption.
struct CaptionGlyph {
    wchar_t character;
    bool underlined;
};

// The characters drawn for a caption, left to right: an "&" is a marker
// unless the character before it was one; a marker is not drawn and
// underlines the next drawn character.
std::vector<CaptionGlyph> CaptionGlyphs(std::wstring_view caption);

}
