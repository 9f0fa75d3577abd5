// The help files: opening a compiled HTML help or WinHelp file at a topic,
// at its keyword index or at its full-text search, and the IDE's own help
// found through its help map beside the program.
#include "clsIHelp.h"

#include "HelpEngine.h"
#include "HelpRules.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "Bstr.h"
#include "Hourglass.h"
#include "MDIForm.h"

#include <htmlhelp.h>

#include <vector>

namespace velkast::workspace {

namespace {

constexpr DWORD kLocationLength = 1023;
constexpr DWORD kTopicLength = 1024;

HWND MainWindow()
{
    const forms::MDIForm* main = forms::MDIForm::Instance();
    return main ? main->hWnd() : nullptr;
}

bool FileExists(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// HTML Help windows belong to the desktop; the one that comes back is
// brought to the front.
HWND ShowHtmlHelp(const std::wstring& helpFile, UINT command, DWORD_PTR data)
{
    const HWND help = HelpEngines().HtmlHelpCall(GetDesktopWindow(), com::AnsiFromWide(helpFile), command, data);
    if (help)
        SetForegroundWindow(help);
    return help;
}

// WinHelp windows belong to the main window; what is waiting runs first.
void ShowWinHelp(const std::wstring& helpFile, UINT command, ULONG_PTR data)
{
    forms::DoEvents();
    HelpEngines().WinHelpCall(MainWindow(), com::AnsiFromWide(helpFile), command, data);
}

// The help records' strings are typed after the build's character set, but
// HtmlHelpA reads them as ANSI text.
LPCTSTR AnsiRecordText(const std::string& text)
{
    return reinterpret_cast<LPCTSTR>(text.c_str());
}

// The user's own choice of a help file; "" when none was chosen.
std::wstring LocateFile(std::wstring filter, const std::wstring& title, const std::wstring& defaultName)
{
    return shell::OpenDialog(forms::MDIForm::Instance(), filter, title, L"", defaultName, true);
}

std::wstring HelpMapFile()
{
    return forms::App().Path + L"\\Galery\\iHelp\\VelkastHelp.cfg";
}

std::wstring ProfileText(const std::wstring& file, const wchar_t* section, const std::wstring& key, DWORD length)
{
    std::vector<char> buffer(length + 1);
    GetPrivateProfileStringA(com::AnsiFromWide(section).c_str(), com::AnsiFromWide(key).c_str(), "",
                             buffer.data(), length + 1, com::AnsiFromWide(file).c_str());
    return com::WideFromAnsi(buffer.data());
}

// The IDE's help file, asked of the user when the map's Location does not
// lead to it; a located file is written back to the map.
std::wstring IdeHelpFileLocation(const std::wstring& mapFile)
{
    std::wstring location = ProfileText(mapFile, L"Help File", L"Location", kLocationLength);
    if (FileExists(location))
        return location;
    if (forms::MsgBox(L"Can not find file \"VelkastHelp.chm\". Do you want to find the file yourself?",
                      forms::vbCritical | forms::vbYesNo) != forms::vbYes)
        return {};
    location = LocateFile(L"Help files (*.chm)|*.chm|All files (*.*)|*.*", L"Select help file", L"VelkastHelp.chm");
    if (!location.empty())
        WritePrivateProfileStringA("Help file", "Location", com::AnsiFromWide(location).c_str(),
                                   com::AnsiFromWide(mapFile).c_str());
    return location;
}

}

void clsIHelp::PresentTopic(const std::wstring& sHelpFile, long dwTopicID)
{
    const forms::Hourglass busy;
    if (IsWinHelpFile(sHelpFile))
        ShowWinHelp(sHelpFile, dwTopicID ? HELP_CONTEXT : HELP_CONTENTS, static_cast<ULONG_PTR>(dwTopicID));
    else
        PresentHtmlHelpTopic(sHelpFile, dwTopicID);
}

void clsIHelp::PresentHtmlHelpTopic(std::wstring sHelpFile, long dwTopicID)
{
    if (dwTopicID ? ShowHtmlHelp(sHelpFile, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(dwTopicID))
                  : ShowHtmlHelp(sHelpFile, HH_DISPLAY_TOC, 0))
        return;
    // A file that exists but does not open is left alone; a missing one may
    // be located once.
    if (FileExists(sHelpFile))
        return;
    if (forms::MsgBox(L"Can't open help file '" + sHelpFile + L"'\r\nDo you want to find it yourself?",
                      forms::vbCritical | forms::vbYesNo) != forms::vbYes)
        return;
    sHelpFile = LocateFile(L"CHM files (*.chm)|*.chm|All files (*.*)|*.*", L"Select a help file", L"");
    if (!sHelpFile.empty())
        ShowHtmlHelp(sHelpFile, HH_DISPLAY_TOC, 0);
}

void clsIHelp::IndexOnWords(const std::wstring& sHelpFile, const std::wstring& sWords)
{
    const forms::Hourglass busy;
    const std::string words = com::AnsiFromWide(sWords);
    if (IsWinHelpFile(sHelpFile)) {
        ShowWinHelp(sHelpFile, HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(words.c_str()));
        return;
    }
    if (sWords.empty()) {
        ShowHtmlHelp(sHelpFile, HH_DISPLAY_INDEX, 0);
        return;
    }
    HH_AKLINK link{};
    link.cbStruct = sizeof link;
    link.pszKeywords = AnsiRecordText(words);
    link.fIndexOnFail = TRUE;
    ShowHtmlHelp(sHelpFile, HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(&link));
}

void clsIHelp::SearchForWords(const std::wstring& sHelpFile)
{
    const forms::Hourglass busy;
    static const std::string noText;
    if (IsWinHelpFile(sHelpFile)) {
        ShowWinHelp(sHelpFile, HELP_PARTIALKEY, reinterpret_cast<ULONG_PTR>(noText.c_str()));
        return;
    }
    InitHelpFile(sHelpFile);
    HH_FTS_QUERY query{};
    query.cbStruct = sizeof query;
    query.fUniCodeStrings = FALSE;
    query.fExecute = TRUE;
    ShowHtmlHelp(sHelpFile, HH_DISPLAY_SEARCH, reinterpret_cast<DWORD_PTR>(&query));
}

void clsIHelp::InitHelpFile(const std::wstring& sHelpFile)
{
    const forms::Hourglass busy;
    ShowHtmlHelp(sHelpFile, HH_DISPLAY_TOPIC, 0);
}

void clsIHelp::CallHelp(forms::Form* f, const std::wstring& sContent)
{
    CallHelpByID(f ? f->HelpContextID : 0, sContent);
}

void clsIHelp::CallHelpByID(long nID, const std::wstring& sContent)
{
    const forms::Hourglass busy;
    const std::wstring reference = GetHelpFileLocationAndTopic(nID, sContent);
    if (!reference.empty())
        PresentTopic(reference, 0);
}

std::wstring clsIHelp::GetHelpFileLocationAndTopic(long nID, const std::wstring&)
{
    const std::wstring mapFile = HelpMapFile();
    if (!FileExists(mapFile))
        return {};
    const std::wstring location = IdeHelpFileLocation(mapFile);
    if (location.empty())
        return {};
    const std::wstring topic = nID ? ProfileText(mapFile, L"Map", HelpMapKey(nID), kTopicLength) : std::wstring();
    return TopicReference(location, topic);
}

}
