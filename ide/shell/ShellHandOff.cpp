// The system's own hand-offs.
#include "ShellHandOff.h"

#include "MDIForm.h"

#include <windows.h>
#include <htmlhelp.h>
#include <shellapi.h>

#include <cwctype>

namespace velkast::shell {

namespace {

// A WinHelp file ends ".HLP" in any case; every other help file is
// compiled HTML help.
bool IsWinHelpFile(const std::wstring& helpFile)
{
    static const std::wstring extension = L".HLP";
    if (helpFile.size() < extension.size())
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        if (std::towupper(helpFile[helpFile.size() - extension.size() + i]) != extension[i])
            return false;
    }
    return true;
}

HWND MainWindow()
{
    const forms::MDIForm* main = forms::MDIForm::Instance();
    return main ? main->hWnd() : nullptr;
}

// HTML Help belongs to the desktop; the window it opens comes to the front.
void ShowHtmlHelp(const std::wstring& helpFile, UINT command, DWORD_PTR data)
{
    if (const HWND help = HtmlHelpW(GetDesktopWindow(), helpFile.c_str(), command, data))
        SetForegroundWindow(help);
}

void ShowHelpTopic(const std::wstring& helpFile, long topic)
{
    if (IsWinHelpFile(helpFile))
        WinHelpW(MainWindow(), helpFile.c_str(), topic ? HELP_CONTEXT : HELP_CONTENTS, static_cast<ULONG_PTR>(topic));
    else
        ShowHtmlHelp(helpFile, topic ? HH_HELP_CONTEXT : HH_DISPLAY_TOC, static_cast<DWORD_PTR>(topic));
}

void ShowHelpIndex(const std::wstring& helpFile, const std::wstring& words)
{
    if (IsWinHelpFile(helpFile)) {
        WinHelpW(MainWindow(), helpFile.c_str(), HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(words.c_str()));
        return;
    }
    if (words.empty()) {
        ShowHtmlHelp(helpFile, HH_DISPLAY_INDEX, 0);
        return;
    }
    HH_AKLINK link{};
    link.cbStruct = sizeof link;
    link.pszKeywords = words.c_str();
    link.fIndexOnFail = TRUE;
    ShowHtmlHelp(helpFile, HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(&link));
}

}

ShellHandOff& ShellHandOffs()
{
    static ShellHandOff handOff{
        [](const std::wstring& target) {
            ShellExecuteW(nullptr, nullptr, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        },
        [] { MessageBeep(MB_OK); },
        ShowHelpTopic,
        ShowHelpIndex,
    };
    return handOff;
}

}
