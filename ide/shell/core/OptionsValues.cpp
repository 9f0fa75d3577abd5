// Values and key filters of the Options dialog.
#include "OptionsValues.h"

#include "RuntimeError.h"
#include "VbNumbers.h"

#include <cstdio>

namespace velkast::shell {

// Supplies the defaults, saved texts and input filters of the options. Stored colours and the
// quick-help time are first tested with ReadVbNumber and then read as whole numbers; a
// RuntimeError raised by that second step becomes no value or 0, so a number that cannot be taken
// does not reach the caller as that exception.
const EditorColorSetting& EditorColor(int index)
{
    static const EditorColorSetting colors[kEditorColorCount] = {
        {"Background color", 16777215}, {"Normal text", 0},  {"Selection background", 8388608},
        {"Selection foreground", 16777215}, {"Keywords", 8388608}, {"Comment", 32768}, {"Strings", 255},
    };
    // index goes straight into the array, so it must be 0 to 6.
    return colors[index];
}

std::string FlagText(bool on)
{
    return on ? "1" : "0";
}

std::string ColorText(long color)
{
    return std::to_string(color);
}

std::optional<long> ReadStoredColor(const std::string& text)
{
    if (!ReadVbNumber(text))
        return std::nullopt;
    try {
        return ReadVbWholeNumber(text);
    } catch (const errors::RuntimeError&) {
        return std::nullopt;
    }
}

std::string FontSizeText(double points)
{
    // Fifteen digits give back every size a font dialog offers without the
    // noise of the binary fraction (9.75, 10, 8.25).
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", points);
    return text;
}

long QuickHelpTimeToSave(bool listAll, const std::string& field)
{
    if (listAll || !ReadVbNumber(field))
        return 0;
    try {
        return ReadVbWholeNumber(field);
    } catch (const errors::RuntimeError&) {
        return 0;
    }
}

bool GridFieldTakes(int keyAscii)
{
    return keyAscii == 8 || (keyAscii >= '1' && keyAscii <= '9');
}

bool QuickHelpFieldTakes(int keyAscii)
{
    return keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9');
}

int CycledTab(int current, int count, bool backwards)
{
    if (count <= 0)
        return 0;
    // With 7 tabs, going forwards from 7 gives 1 and backwards from 1 gives 7.
    if (backwards)
        return current <= 1 ? count : current - 1;
    return current >= count ? 1 : current + 1;
}

}
