// The whole life cycle under Wine: Main with a command line, then the main
// window closed, with the real class tree and editor registered.
#include "StartUp.h"
#include "frmTip.h"
#include "clsCodeToolbox.h"
#include "clsToolbox.h"
#include "frmMain.h"
#include "mdlCommonDialog.h"

#include "Application.h"
#include "ComApartment.h"
#include "ProcessStart.h"
#include "Programs.h"
#include "RegistryReader.h"
#include "Settings.h"
#include "UniqueHandle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <algorithm>

using namespace velkast::shell;
using namespace velkast::documents;
using namespace velkast::forms;

namespace {

// The main window of the process, or null; a hidden one counts only when
// asked for.
HWND MainWindowOf(DWORD processId, bool evenHidden = false)
{
    struct Search { DWORD processId; bool evenHidden; HWND found; } search{processId, evenHidden, nullptr};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto* search = reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t windowClass[64] = {};
            GetClassNameW(window, windowClass, 64);
            if (owner != search->processId || std::wstring(windowClass) != L"VelkastMDIForm" ||
                !(search->evenHidden || IsWindowVisible(window)))
                return TRUE;
            search->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits up to the time for the process to end, while this thread's windows
// go on answering the messages the program sends them.
bool WaitForEnd(HANDLE process, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 50) {
        if (WaitForSingleObject(process, 50) == WAIT_OBJECT_0)
            return true;
        DoEvents();
    }
    return false;
}

// The shown window of the process with this caption, or null.
HWND ShownWindowOf(DWORD processId, const wchar_t* caption)
{
    for (HWND window = FindWindowW(nullptr, caption); window; window = FindWindowExW(nullptr, window, nullptr, caption)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

// Whether the moment to close the starting program's main window has come:
// the main window then, else null.
using CloseMoment = HWND (*)(DWORD processId);

// The start-up's last step writes the version setting.
HWND StartUpEnded(DWORD processId)
{
    return GetSetting(L"Velkast", L"General", L"Version").empty() ? nullptr : MainWindowOf(processId);
}

HWND MainWindowMade(DWORD processId)
{
    return MainWindowOf(processId, true);
}

HWND TipOfTheDayShown(DWORD processId)
{
    return ShownWindowOf(processId, L"Tip of the Day") ? MainWindowOf(processId, true) : nullptr;
}

// Starts the program with no argument, closes its main window at the moment
// and waits for the program to end; false when the moment did not come, or
// the program did not end (it is ended then) or ended with a failure.
bool StartAndCloseTheIde(const std::wstring& program, CloseMoment moment)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!velkast::testing::StartProcess(L"\"" + program + L"\"", nullptr, startup, started))
        return false;
    const velkast::win32::UniqueHandle process(started.hProcess), thread(started.hThread);
    HWND main = nullptr;
    for (int waited = 0; waited < 60000 && !main; waited += 5) {
        if (WaitForSingleObject(process.Get(), 5) == WAIT_OBJECT_0)
            return false;
        DoEvents();
        main = moment(started.dwProcessId);
    }
    if (main)
        PostMessageW(main, WM_CLOSE, 0, 0);
    if (!main || !WaitForEnd(process.Get(), 60000)) {
        TerminateProcess(process.Get(), 1);
        return false;
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.Get(), &exitCode);
    return exitCode == 0;
}

bool IsLoaded(const wchar_t* name)
{
    const std::vector<Form*> forms = Forms();
    return std::any_of(forms.begin(), forms.end(), [name](Form* form) { return form->Name() == name; });
}

// The loaded windows' names, in the order they loaded.
std::vector<std::wstring> LoadOrder()
{
    std::vector<std::wstring> names;
    for (Form* form : Forms())
        names.push_back(form->Name());
    return names;
}

}

TEST(StartUp, MainOpensTheCommandLinesFileAndShutDownReleasesEveryWindow)
{
    ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    velkast::testing::ComApartment apartment;
    App().Title = L"VelkastShellTests";
    DeleteSetting(App().Title, L"General");
    SaveSetting(App().EXEName, L"Options", L"Show Tips at Startup", L"0");

    Main(std::wstring(SHELL_TEST_DATA) + L"\\hello.cpp");
    DoEvents();
    auto* main = dynamic_cast<frmMain*>(MDIForm::Instance());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    for (const wchar_t* name : {L"frmDraw", L"frmSearch", L"frmPropertiesEx", L"frmProjectEx", L"frmOutput", L"frmTip"})
        EXPECT_TRUE(IsLoaded(name)) << name;
    EXPECT_FALSE(IsLoaded(L"frmSplash")) << "the splash goes before the main window shows";
    // The drawing form loads once, after the main window and before the
    // property window whose grid draws on it and the command line's file;
    // the workspace window loads once, after the drawing form and before
    // the hidden tool windows, which take the dock sites after its own.
    const std::vector<std::wstring> order = LoadOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), L"frmDraw"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), L"frmProjectEx"), 1);
    const auto place = [&order](const wchar_t* name) { return std::find(order.begin(), order.end(), name); };
    EXPECT_LT(place(L"frmMain"), place(L"frmDraw"));
    EXPECT_LT(place(L"frmDraw"), place(L"frmProjectEx"));
    EXPECT_LT(place(L"frmProjectEx"), place(L"frmSearch"));
    EXPECT_LT(place(L"frmDraw"), place(L"frmPropertiesEx"));
    EXPECT_LT(place(L"frmDraw"), place(L"frmDocument"));
    // The tool windows loaded after the main window showed leave no empty
    // dock site shown: each shown site holds a shown window.
    for (DockingPlace& site : main->dockPlace) {
        if (!IsWindowVisible(site.hWnd()))
            continue;
        bool holdsShownWindow = false;
        for (HWND child = GetWindow(site.hWnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            holdsShownWindow = holdsShownWindow || (child != site.ms() && IsWindowVisible(child));
        EXPECT_TRUE(holdsShownWindow) << "site " << site.Tag;
    }
    ASSERT_NE(TipForm(), nullptr);
    EXPECT_EQ(TipForm()->Name(), L"frmTip");
    EXPECT_FALSE(TipForm()->Visible());
    ASSERT_EQ(main->Children().size(), 1u);
    EXPECT_EQ(main->GetActiveForm()->Tag, L"doc");
    ASSERT_NE(CodeToolbox(), nullptr);
    EXPECT_TRUE(CodeToolbox()->Visible()) << "a code window on top shows the snippets";
    EXPECT_FALSE(Toolbox()->Visible());
    EXPECT_EQ(GetSetting(App().Title, L"General", L"Version"), L"3.02.0000");
    EXPECT_EQ(GetSetting(App().Title, L"General", L"InstallPath"), App().Path);

    main->Unload();
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(Toolbox(), nullptr);
    EXPECT_EQ(CodeToolbox(), nullptr);
    EXPECT_EQ(TipForm(), nullptr);
    DeleteSetting(App().Title, L"General");
    DeleteSetting(App().EXEName, L"Options");
}

TEST(StartUp, WithNoTipSettingTheTipShowsModalWithItsBoxTicked)
{
    ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    velkast::testing::ComApartment apartment;
    App().Title = L"VelkastShellTests";
    DeleteSetting(App().EXEName, L"Options");

    // The tip window is closed by its close box once it shows; start-up
    // goes on only then.
    std::atomic<bool> shown{false};
    std::thread closer([&shown] {
        for (int attempt = 0; attempt < 600 && !shown; ++attempt) {
            const HWND tip = FindWindowW(nullptr, L"Tip of the Day");
            if (tip && IsWindowVisible(tip)) {
                shown = true;
                PostMessageW(tip, WM_CLOSE, 0, 0);
            } else {
                Sleep(100);
            }
        }
    });
    Main(std::wstring(SHELL_TEST_DATA) + L"\\hello.cpp");
    closer.join();
    EXPECT_TRUE(shown);
    auto* tip = dynamic_cast<frmTip*>(TipForm());
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->Visible());
    EXPECT_EQ(tip->chkLoadTipsAtStartup.Value(), vbChecked);
    EXPECT_EQ(GetSetting(App().EXEName, L"Options", L"Show Tips at Startup"), L"1");
    MDIForm::Instance()->Unload();
    DeleteSetting(App().EXEName, L"Options");
    DeleteSetting(App().Title, L"General");
}

TEST(StartUp, OneStartWithoutArgumentsLetsTheShellOpenProjectsWithTheProgram)
{
    ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L".vkp");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Velkast");
    wchar_t program[MAX_PATH] = {};
    GetFullPathNameW(VELKAST_EXE, MAX_PATH, program, nullptr);

    DeleteSetting(L"Velkast", L"General");
    // No tip of the day waits for the user.
    SaveSetting(L"Velkast", L"Options", L"Show Tips at Startup", L"0");
    ASSERT_TRUE(StartAndCloseTheIde(program, StartUpEnded));
    EXPECT_EQ(velkast::testing::AssociatedCommand(L".vkp"), L"\"" + std::wstring(program) + L"\" %1");
}

TEST(StartUp, ClosingTheMainWindowDuringTheStartUpEndsTheProgramAndKeepsItsPlace)
{
    ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
    wchar_t program[MAX_PATH] = {};
    GetFullPathNameW(VELKAST_EXE, MAX_PATH, program, nullptr);
    const struct {
        const char* name;
        CloseMoment moment;
    } moments[] = {
        {"as soon as the main window exists, before it shows", MainWindowMade},
        {"while the tip of the day waits for the user", TipOfTheDayShown},
    };
    for (const auto& when : moments) {
        SCOPED_TRACE(when.name);
        DeleteSetting(L"Velkast", L"Settings");
        // With no setting, the tip of the day shows at start-up.
        DeleteSetting(L"Velkast", L"Options");
        EXPECT_TRUE(StartAndCloseTheIde(program, when.moment)) << "the program goes on without its main window";
        for (const wchar_t* key : {L"MainLeft", L"MainTop", L"MainWidth", L"MainHeight"})
            EXPECT_NE(GetSetting(L"Velkast", L"Settings", key), L"") << key << ": the closing main window keeps its place";
    }
    DeleteSetting(L"Velkast", L"Options");
}
