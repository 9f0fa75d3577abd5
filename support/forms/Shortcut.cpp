// Shortcut texts: modifiers joined by "+" in front of a key name.
#include "Shortcut.h"

#include <map>

namespace velkast::forms {

namespace {

const std::map<std::wstring, WORD>& NamedKeys()
{
    // Built on the first call and kept. Names must match exactly, case included: "Del" is found,
    // "DEL" is not.
    static const std::map<std::wstring, WORD> keys{
        {L"Del", VK_DELETE},  {L"Ins", VK_INSERT}, {L"Home", VK_HOME}, {L"End", VK_END},
        {L"PgUp", VK_PRIOR},  {L"PgDn", VK_NEXT},  {L"Tab", VK_TAB},   {L"Enter", VK_RETURN},
        {L"Esc", VK_ESCAPE},  {L"Bksp", VK_BACK},  {L"Space", VK_SPACE}};
    return keys;
}

bool KeyOfName(const std::wstring& name, WORD& key)
{
    // The virtual key codes of A to Z and 0 to 9 equal their character codes. A single "F" is
    // settled here as the letter.
    if (name.size() == 1 && ((name[0] >= L'A' && name[0] <= L'Z') || (name[0] >= L'0' && name[0] <= L'9'))) {
        key = name[0];
        return true;
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == L'F') {
        const int number = _wtoi(name.c_str() + 1);
        if (number >= 1 && number <= 24) {
            // The function keys have consecutive codes, so "F12" gives VK_F1 + 11, which is
            // VK_F12.
            key = static_cast<WORD>(VK_F1 + number - 1);
            return true;
        }
    }
    const auto named = NamedKeys().find(name);
    if (named == NamedKeys().end())
        return false;
    key = named->second;
    return true;
}

}

bool ParseShortcut(const std::wstring& text, ACCEL& accel)
{
    // The caller's entry is overwritten even when the text is then refused, and its command is
    // left 0.
    accel = ACCEL{FVIRTKEY, 0, 0};
    std::wstring rest = text;
    // Takes one modifier off the front per round: "Ctrl+Shift+F2" becomes "Shift+F2", then "F2". A
    // plus at the very end is no separator, so "Ctrl+" reaches KeyOfName whole and is refused.
    for (size_t plus = rest.find(L'+'); plus != std::wstring::npos && plus + 1 < rest.size(); plus = rest.find(L'+')) {
        const std::wstring modifier = rest.substr(0, plus);
        if (modifier == L"Ctrl")
            accel.fVirt |= FCONTROL;
        else if (modifier == L"Shift")
            accel.fVirt |= FSHIFT;
        else if (modifier == L"Alt")
            accel.fVirt |= FALT;
        else
            return false;
        rest.erase(0, plus + 1);
    }
    return KeyOfName(rest, accel.key);
}

}
