// The values the Options dialog reads and writes: its colour settings with
// their defaults, the texts it saves for flags, colours, font sizes and the
// quick-help time, and the key filters of its number fields.
#pragma once

#include <optional>
#include <string>

namespace velkast::shell {

struct EditorColorSetting {
    const char* name;
    long defaultColor;
};

// The seven editor colours, in list order.
constexpr int kEditorColorCount = 7;
const EditorColorSetting& EditorColor(int index);

// "1" or "0".
std::string FlagText(bool on);

// A colour (or any 32-bit value) as decimal text, so the designer's stored
// "&H80000005&" comes back as "-2147483643".
std::string ColorText(long color);

// The stored back colour read as a 32-bit value, hexadecimal literals
// included; nothing when the text is no number.
std::optional<long> ReadStoredColor(const std::string& text);

// A font size as the shortest decimal text that reads back the same (9.75, 10).
std::string FontSizeText(double points);

// The quick-help time saved: 0 with "always list all" selected, else the
// field's whole number, or 0 when it holds none.
long QuickHelpTimeToSave(bool listAll, const std::string& field);

// Whether a grid field takes the character: "1" to "9" and Backspace (8).
bool GridFieldTakes(int keyAscii);

// Whether the quick-help field takes the character: "0" to "9" and Backspace.
bool QuickHelpFieldTakes(int keyAscii);

// The tab after (or before) the current one of count tabs, 1-based, wrapping.
int CycledTab(int current, int count, bool backwards);

}
