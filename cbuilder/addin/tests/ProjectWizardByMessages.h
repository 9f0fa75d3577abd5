// Going through the builder's "C++ App Wizard" from outside it, as the user's
// clicks and keys reach it: its window, its controls by class and text, the
// project type picked in its drop-down list, and its buttons pressed.
#pragma once

#include <windows.h>

#include <string>

namespace cbuilder::testing {

constexpr const wchar_t* kWizardCaption = L"C++ App Wizard";

// The wizard's window once it is shown; null before.
inline HWND ShownWizard()
{
    HWND wizard = FindWindowW(nullptr, kWizardCaption);
    return wizard && IsWindowVisible(wizard) ? wizard : nullptr;
}

inline std::wstring WindowText(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// The first visible descendant of that window class for which test holds.
template <typename Test>
HWND FindShownChild(HWND parent, const wchar_t* className, Test test)
{
    struct Search {
        const wchar_t* className;
        Test& test;
        HWND found;
    } search = {className, test, nullptr};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            if (lstrcmpiW(name, s.className) == 0 && IsWindowVisible(child) && s.test(child))
                s.found = child;
            return !s.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Picks the type in the type choice's drop-down list; false while the list
// is not there or does not offer the type.
inline bool ChooseProjectType(HWND wizard, const wchar_t* type)
{
    HWND types = FindShownChild(wizard, L"ComboBox", [](HWND) { return true; });
    return types && SendMessageW(types, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(type)) !=
                        CB_ERR;
}

// Presses a button of the wizard once the messages before have been handled.
inline void PressWizardButton(HWND wizard, const wchar_t* caption)
{
    PostMessageW(FindWindowExW(wizard, nullptr, nullptr, caption), BM_CLICK, 0, 0);
}

} // namespace cbuilder::testing
