// Start-up and shut-down of the IDE, and the command line's files.
#include "StartUp.h"
#include "clsToolbox.h"

#include "CommandLine.h"
#include "FileHelpers.h"
#include "clsAddIns.h"
#include "clsCodeToolbox.h"
#include "clsDocuments.h"
#include "clsForms.h"
#include "clsEnumActiveX.h"
#include "frmDraw.h"
#include "frmMain.h"
#include "frmObjectExplorer.h"
#include "frmOutput.h"
#include "frmPropertiesEx.h"
#include "frmProjectEx.h"
#include "frmSearch.h"
#include "frmSplash.h"
#include "ProgramVersion.h"
#include "frmTip.h"
#include "mdlCommonDialog.h"
#include "MSubclass.h"

#include "Application.h"
#include "Bstr.h"
#include "ErrorHandler.h"
#include "Procedure.h"
#include "Screen.h"
#include "Settings.h"

#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

namespace velkast::shell {

namespace {

// The IDE's global windows and services, alive from start-up to shut-down.
struct IdeWindows {
    std::unique_ptr<frmSplash> splash;
    std::unique_ptr<frmDraw> draw;
    std::unique_ptr<clsToolbox> toolbox;
    std::unique_ptr<clsCodeToolbox> codeToolbox;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<workspace::frmSearch> search;
    std::unique_ptr<documents::frmPropertiesEx> properties;
    std::unique_ptr<frmProjectEx> workspace;
    std::unique_ptr<frmOutput> output;
    // Shared: the tip's modal show holds it while the user may close the
    // main window, whose shut-down releases the tip.
    std::shared_ptr<frmTip> tip;
};

IdeWindows& Windows()
{
    static IdeWindows windows;
    return windows;
}

template <class WindowPointer>
void UnloadAndRelease(WindowPointer& window)
{
    if (window)
        window->Unload();
    window.reset();
}

// Messages run during the start-up (DoEvents, a message box, the tip of the
// day), so the user may close the main window before the start-up is over.
// Its unload has shut the IDE down then, and the start-up loads and shows
// nothing more: a window loaded now would keep the program running.
bool MainWindowOpen()
{
    const std::unique_ptr<frmMain>& main = Windows().main;
    return main && main->Loaded();
}

// The command line's names are taken as the file dialogs give them: full
// Windows paths, so that the project road, the builder and the recent files
// see the same name whoever started the IDE.
std::wstring WindowsName(const std::string& name)
{
    return FullWindowsPath(com::WideFromAnsi(name));
}

bool FileExists(const std::string& name)
{
    const DWORD attributes = GetFileAttributesW(WindowsName(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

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
    const CommandLinePlan plan = PlanCommandLine(com::AnsiFromWide(commandLine), FileExists);
    if (plan.noArguments) {
        if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance()))
            main->Start();
        return;
    }
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    for (const CommandLineOpen& open : plan.opens) {
        if (!open.project)
            documents::Documents().OpenExternalFile(WindowsName(open.name));
        else if (main)
            main->OpenProject(WindowsName(open.name));
    }
}

clsToolbox* Toolbox()
{
    return clsToolbox::Instance();
}

frmProjectEx* Workspace()
{
    return Windows().workspace.get();
}

clsCodeToolbox* CodeToolbox()
{
    return clsCodeToolbox::Instance();
}

void Main(const std::wstring& commandLine)
{
    IdeWindows& windows = Windows();
    errors::Procedure proc(L"mdlMain", L"Main");
    EnableSubclassing();
    proc.Step(1, [] {
        errors::ConfigureErrorHandler({forms::App().Path + L"\\velkast.err", {}});
        documents::RegisterObjectModel();
    });
    proc.Step(2, [&] {
        windows.splash = std::make_unique<frmSplash>();
        windows.splash->ShowNow(VersionText());
    });
    proc.Step(3, [] { documents::EnumerateActiveX(); });
    proc.Step(5, [&] {
        windows.toolbox = std::make_unique<clsToolbox>();
        windows.codeToolbox = std::make_unique<clsCodeToolbox>();
    });
    proc.Step(6, [&] {
        windows.main = std::make_unique<frmMain>();
        windows.workspace = std::make_unique<frmProjectEx>();
        windows.main->LeaveAddInsToStartUp();
        windows.main->Load();
    });
    const auto stepWhileMainWindowOpen = [&proc](int n, const std::function<void()>& statement) {
        if (MainWindowOpen())
            proc.Step(n, statement);
    };
    proc.Step(7, [&] { UnloadAndRelease(windows.splash); });
    stepWhileMainWindowOpen(9, [&] {
        forms::DoEvents();
        if (!MainWindowOpen())
            return;
        windows.main->Show();
        forms::DoEvents();
    });
    // The hidden drawing form and the grid's settings serve only the
    // property window's grid and the form windows, none of which is loaded
    // before the showing: they come right after it, before any of them.
    stepWhileMainWindowOpen(4, [&] {
        windows.draw = std::make_unique<frmDraw>();
        windows.draw->Load();
        windows.draw->CoverScreen();
        documents::FormWindows().DrawGrid();
    });
    // The add-ins, with the workspace window whose class tree they get, come
    // once the main window shows too: after the drawing form and before the
    // hidden tool windows, in the order they had before the showing, so that
    // each window takes the same dock site and the add-ins' menu items and
    // windows land where they did.
    stepWhileMainWindowOpen(6, [&] { windows.main->ConnectAddIns(); });
    stepWhileMainWindowOpen(8, [&] {
        windows.workspace->Load();
        windows.workspace->Init();
    });
    // The search, property and output windows start hidden, so they load
    // once the main window shows: still before the command line's files
    // open, and in their order after the workspace window, so that each
    // takes the dock site it took when they loaded before the showing.
    stepWhileMainWindowOpen(10, [&] {
        windows.search = std::make_unique<workspace::frmSearch>();
        windows.search->Load();
        windows.properties = std::make_unique<documents::frmPropertiesEx>();
        windows.properties->Load();
        windows.properties->SelectControl(nullptr, nullptr);
    });
    stepWhileMainWindowOpen(11, [&] {
        windows.output = std::make_unique<frmOutput>();
        windows.output->Load();
    });
    stepWhileMainWindowOpen(12, [&] { ParseCommandLine(commandLine); });
    stepWhileMainWindowOpen(13, [&] {
        windows.tip = std::make_shared<frmTip>();
        windows.tip->Load();
        // The user's tip of the day comes before anything else is done.
        if (const std::shared_ptr<frmTip> tip = windows.tip; tip->ShowAtStartup())
            tip->Show(true, windows.main.get());
        SetTipForm(windows.tip.get());
    });
    proc.Step(14, [] {
        forms::SaveSetting(forms::App().Title, L"General", L"Version", VersionText());
        forms::SaveSetting(forms::App().Title, L"General", L"InstallPath", forms::App().Path);
    });
}

void UnloadVelkast()
{
    IdeWindows& windows = Windows();
    errors::Procedure proc(L"mdlMain", L"UnloadVelkast");
    proc.Step(1, [] {
        forms::Screen::SetMousePointer(forms::vbHourglass);
        forms::DoEvents();
    });
    proc.Step(2, [] {
        documents::FormWindows().UnloadAll();
        documents::Documents().UnloadAll();
    });
    proc.Step(3, [] { AddIns().UnloadAddins(); });
    // The tool windows and services, in their order; each that exists is
    // unloaded and released.
    proc.Step(4, [&] {
        UnloadAndRelease(windows.properties);
        UnloadAndRelease(windows.search);
        UnloadAndRelease(windows.workspace);
        windows.toolbox.reset();
        windows.codeToolbox.reset();
        UnloadAndRelease(windows.output);
        UnloadAndRelease(windows.draw);
        workspace::ReleaseObjectExplorer();
    });
    // The main window is unloading already; it goes when the program ends.
    proc.Step(5, [] {
        if (auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance()))
            main->ManageSubclass(true);
    });
    proc.Step(6, [&] {
        SetTipForm(nullptr);
        UnloadAndRelease(windows.tip);
    });
    proc.Step(7, [] { forms::Screen::SetMousePointer(forms::vbDefault); });
    proc.Step(8, [&] {
        for (forms::Form* form : forms::Forms()) {
            if (form != windows.main.get() && !form->IsMDIForm())
                form->Unload();
        }
    });
}

}
