// Keys of the property grid.
#include "PropertyGridKeys.h"

#include "BlankTrim.h"
#include "TextCase.h"

namespace velkast::documents {

namespace {

// Decides what a key does in the property grid, which text a keypad key yields and which list
// entry a typed character picks. GridKeyDownAction tries its tests in order and the first match
// wins, with NavigationAction handling the movement keys. ChooseLBFromTheKey reduces each entry
// with KeyedText and compares its first character with the upper-cased key. Nothing is stored
// between calls, so the caller passes in the current selection.
constexpr long kKeyPageUp = 33;
constexpr long kKeyPageDown = 34;
constexpr long kKeyEnd = 35;
constexpr long kKeyHome = 36;
constexpr long kKeyUp = 38;
constexpr long kKeyDown = 40;
constexpr long kKeyF1 = 112;
constexpr long kKeyF4 = 115;
constexpr long kLastAcceleratorKey = 90;  // "Z"

std::optional<GridKeyAction> NavigationAction(long keyCode)
{
    switch (keyCode) {
    case kKeyDown: return GridKeyAction::GoDown;
    case kKeyUp: return GridKeyAction::GoUp;
    case kKeyHome: return GridKeyAction::GoStart;
    case kKeyEnd: return GridKeyAction::GoEnd;
    case kKeyPageDown: return GridKeyAction::PageDown;
    case kKeyPageUp: return GridKeyAction::PageUp;
    default: return std::nullopt;
    }
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The part of an entry that a typed key is compared with.
std::wstring KeyedText(const std::wstring& entry, bool digitKey)
{
    std::wstring text = UpperCase(entry);
    // "-1 - True" becomes "1 - TRUE" here, so the digit key 1 reaches it.
    if (!text.empty() && text[0] == L'-')
        text = TrimBlanks(text.substr(1));
    if (digitKey)
        return text;
    // For a letter key "1 - TRUE" shrinks to "TRUE", so T finds it.
    const std::size_t separator = text.find(L" - ");
    if (separator != std::wstring::npos)
        text.erase(0, separator + 3);
    if (!text.empty() && text[0] == L'(')
        text.erase(0, 1);
    return text;
}

}

GridKeyAction GridKeyDownAction(long keyCode, long shift)
{
    if (keyCode == kKeyF1)
        return GridKeyAction::Help;
    // Must come before the accelerator test: the movement codes 33 to 40 lie below 90 and would be
    // taken for accelerators. Held Shift, Ctrl or Alt does not change them.
    if (const std::optional<GridKeyAction> navigation = NavigationAction(keyCode))
        return *navigation;
    if (keyCode == kKeyF4)
        return GridKeyAction::ShowList;
    if (keyCode < 32 || keyCode > 255)
        return GridKeyAction::Swallow;
    if ((shift & (kShiftMask | kCtrlMask | kAltMask)) != 0 || keyCode <= kLastAcceleratorKey)
        return GridKeyAction::Accelerator;
    return GridKeyAction::Edit;
}

std::optional<std::wstring> KeypadText(long keyCode)
{
    if (keyCode >= 96 && keyCode <= 105)
        return std::wstring(1, static_cast<wchar_t>(L'0' + keyCode - 96));
    switch (keyCode) {
    case 106: return L"*";
    case 107: return L"+";
    case 109: return L"-";
    case 110: return L".";
    case 111: return L"/";
    default: return std::nullopt;
    }
}

long ChooseLBFromTheKey(const std::vector<std::wstring>& entries, long listIndex, wchar_t key)
{
    const long count = static_cast<long>(entries.size());
    const wchar_t upperKey = static_cast<wchar_t>(std::towupper(key));
    const bool digitKey = IsDigit(upperKey);
    // The search includes the current entry, so a key that already matches it keeps the choice. An
    // empty list skips the loop, and the modulo never sees a count of 0.
    const long start = listIndex >= 0 && listIndex < count ? listIndex : 0;
    for (long step = 0; step < count; ++step) {
        const long index = (start + step) % count;
        const std::wstring text = KeyedText(entries[static_cast<std::size_t>(index)], digitKey);
        if (!text.empty() && text[0] == upperKey)
            return index;
    }
    return listIndex;
}

}
