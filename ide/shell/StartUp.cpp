// Start-up and shut-down of the IDE, and the command line's files.
#include "StartUp.h"

#include "CommandLine.h"
#include "DispatchDriver.h"
#include "frmDocument.h"
#include "frmDraw.h"
#include "frmMain.h"
#include "frmOutput.h"
#include "frmPropertiesEx.h"
#include "frmProjectEx.h"
#include "frmSearch.h"
#include "MSubclass.h"

#include "Application.h"
#include "ErrorHandler.h"
#include "Procedure.h"
#include "Settings.h"

#include <cwchar>
#include <memory>
#include <vector>

namespace velkast::shell {

namespace {

// The IDE's global windows, alive from start-up to shut-down.
struct IdeWindows {
    std::unique_ptr<frmDraw> draw;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<frmSearch> search;
    std::unique_ptr<frmPropertiesEx> properties;
    std::unique_ptr<frmProjectEx> workspace;
    std::unique_ptr<frmOutput> output;
    std::vector<std::unique_ptr<frmDocument>> documents;
};

IdeWindows& Windows()
{
    static IdeWindows windows;
    return windows;
}

template <class Window>
void UnloadAndRelease(std::unique_ptr<Window>& window)
{
    if (window)
        window->Unload();
    window.reset();
}

std::string ToAnsi(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

std::wstring FromAnsi(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

bool FileExists(const std::string& name)
{
    const DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void OpenProject(const std::wstring& fileName)
{
    IdeWindows& windows = Windows();
    if (!windows.workspace || !windows.workspace->tView.Dispatch())
        return;
    com::DispatchDriver(windows.workspace->tView.Dispatch()).Call(L"Load", {com::Variant(fileName)});
}

constexpr int kMajorVersion = 1, kMinorVersion = 0, kRevision = 0;

// Major, minor as two digits and revision as four: 1.00.0000.
std::wstring VersionText()
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%d.%02d.%04d", kMajorVersion, kMinorVersion, kRevision);
    return text;
}

}

void OpenExternalFile(const std::wstring& fileName)
{
    std::wstring lower = fileName;
    for (wchar_t& c : lower)
        c = towlower(c);
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, L".vkp") == 0) {
        OpenProject(fileName);
        return;
    }
    auto document = std::make_unique<frmDocument>(fileName);
    document->Show();
    Windows().documents.push_back(std::move(document));
}

std::wstring ProjectFileName()
{
    IdeWindows& windows = Windows();
    com::Variant name;
    if (!windows.workspace || !windows.workspace->tView.Dispatch() ||
        FAILED(com::DispatchDriver(windows.workspace->tView.Dispatch()).Get(L"FileName", name)) ||
        name.Get().vt != VT_BSTR || !name.Get().bstrVal)
        return {};
    return name.Get().bstrVal;
}

std::wstring ArgumentsOf(const std::wstring& processCommandLine)
{
    size_t position = 0;
    if (!processCommandLine.empty() && processCommandLine[0] == L'"') {
        position = processCommandLine.find(L'"', 1);
        position = position == std::wstring::npos ? processCommandLine.size() : position + 1;
    } else {
        position = processCommandLine.find_first_of(L" \t");
        if (position == std::wstring::npos)
            position = processCommandLine.size();
    }
    const size_t start = processCommandLine.find_first_not_of(L" \t", position);
    return start == std::wstring::npos ? std::wstring() : processCommandLine.substr(start);
}

void ParseCommandLine(const std::wstring& commandLine)
{
    const CommandLinePlan plan = PlanCommandLine(ToAnsi(commandLine), FileExists);
    if (plan.noArguments) {
        if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance()))
            main->Start();
        return;
    }
    for (const CommandLineOpen& open : plan.opens) {
        if (open.project)
            OpenProject(FromAnsi(open.name));
        else
            OpenExternalFile(FromAnsi(open.name));
    }
}

void Main(const std::wstring& commandLine)
{
    IdeWindows& windows = Windows();
    errors::Procedure proc(L"mdlMain", L"Main");
    EnableSubclassing();
    proc.Step(1, [] { errors::ConfigureErrorHandler({forms::App().Path + L"\\velkast.err", {}}); });
    proc.Step(2, [&] {
        windows.draw = std::make_unique<frmDraw>();
        windows.draw->Load();
        windows.draw->CoverScreen();
    });
    proc.Step(3, [&] {
        windows.main = std::make_unique<frmMain>();
        windows.workspace = std::make_unique<frmProjectEx>();
        windows.main->Load();
    });
    proc.Step(4, [&] {
        windows.search = std::make_unique<frmSearch>();
        windows.search->Load();
        windows.properties = std::make_unique<frmPropertiesEx>();
        windows.properties->Load();
        windows.properties->SelectControl(nullptr, nullptr);
    });
    proc.Step(5, [&] { windows.output = std::make_unique<frmOutput>(); });
    proc.Step(6, [&] {
        windows.workspace->Load();
        windows.workspace->Init();
    });
    proc.Step(7, [&] { windows.output->Load(); });
    proc.Step(8, [&] {
        forms::DoEvents();
        windows.main->Show();
        forms::DoEvents();
    });
    proc.Step(9, [&] { ParseCommandLine(commandLine); });
    proc.Step(10, [] {
        forms::SaveSetting(forms::App().Title, L"General", L"Version", VersionText());
        forms::SaveSetting(forms::App().Title, L"General", L"InstallPath", forms::App().Path);
    });
}

void UnloadVelkast()
{
    IdeWindows& windows = Windows();
    errors::Procedure proc(L"mdlMain", L"UnloadVelkast");
    proc.Step(1, [] { forms::DoEvents(); });
    proc.Step(2, [&] {
        for (auto& document : windows.documents)
            document->Unload();
        windows.documents.clear();
    });
    // The tool windows, in their order; each that exists is unloaded and released.
    proc.Step(3, [&] {
        UnloadAndRelease(windows.properties);
        UnloadAndRelease(windows.search);
        UnloadAndRelease(windows.workspace);
        UnloadAndRelease(windows.output);
        UnloadAndRelease(windows.draw);
    });
    // Whatever else is loaded; the main window is unloading already.
    proc.Step(4, [&] {
        for (forms::Form* form : forms::Forms()) {
            if (form != windows.main.get() && !form->IsMDIForm())
                form->Unload();
        }
    });
}

}
