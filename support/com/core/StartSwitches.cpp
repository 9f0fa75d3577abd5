/*
 * Finds the start mode by comparing the whole command line, without the blanks around it, with a
 * fixed table of words. The first entry that is equal in any letter case gives the mode, and a
 * line equal to none of them is a normal start.
 */
#include "StartSwitches.h"

#include <array>
#include <cwctype>

namespace velkast::com {

namespace {

struct Switch {
    std::wstring_view word;
    StartMode mode;
};

// The registration words stand with "/", with "-" and bare, but "-embedding" has the hyphen form
// alone, so "/Embedding" is a normal start.
constexpr std::array kSwitches{
    Switch{L"/regserver", StartMode::Register},     Switch{L"-regserver", StartMode::Register},
    Switch{L"regserver", StartMode::Register},      Switch{L"/register", StartMode::Register},
    Switch{L"-register", StartMode::Register},      Switch{L"register", StartMode::Register},
    Switch{L"/unregserver", StartMode::Unregister}, Switch{L"-unregserver", StartMode::Unregister},
    Switch{L"unregserver", StartMode::Unregister},  Switch{L"/unregister", StartMode::Unregister},
    Switch{L"-unregister", StartMode::Unregister},  Switch{L"unregister", StartMode::Unregister},
    Switch{L"automation", StartMode::Automation},   Switch{L"-embedding", StartMode::Automation},
};

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

std::wstring_view WithoutSurroundingBlanks(std::wstring_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    // A line of blanks is already empty here, and back() must not be called on an empty view.
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    // Equal lengths let the loop index both texts, and keep "/regserverx" from matching
    // "/regserver".
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    }
    return true;
}

} // namespace

StartMode StartModeOf(std::wstring_view commandLine)
{
    const std::wstring_view line = WithoutSurroundingBlanks(commandLine);
    for (const Switch& entry : kSwitches) {
        if (EqualIgnoringCase(line, entry.word))
            return entry.mode;
    }
    return StartMode::Normal;
}

} // namespace velkast::com
