// The demo program run as a user runs it, with the editor and the class
// tree installed, and played by messages: a click, a menu command and its
// accelerator, an unlisted command, a second window of the same form
// class, an MDI frame with its child, and the end with the main window.
#include "ProcessStart.h"
#include "Programs.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 20000)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(20);
    }
    return true;
}

std::string TextOf(HWND window)
{
    char text[256] = "";
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        nullptr);
    return text;
}

// The section numbers of the demo form's controls are their window ids.
const int CommandHello = 14;
const int StatusText = 16;
const UINT IdHello = 40001, IdNewWindow = 40002, IdMDIWindow = 40003;

class DemoProgram : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(velkast::testing::RegisterServer(HILITOR_OCX), 0);
        ASSERT_EQ(velkast::testing::RegisterServer(CODESCAN_OCX), 0);
    }
    static void TearDownTestSuite()
    {
        velkast::testing::UnregisterServer(HILITOR_OCX);
        velkast::testing::UnregisterServer(CODESCAN_OCX);
    }
    void SetUp() override
    {
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        std::wstring commandLine = std::wstring(L"\"") + DEMO_EXE + L"\"";
        ASSERT_TRUE(velkast::testing::StartProcess(commandLine, nullptr, startup, process_));
        ASSERT_TRUE(WaitFor([&] { return (main_ = FindWindowA("VelkWindowClass", "Velkast demo")) != nullptr; }));
        // The window exists before its controls do.
        ASSERT_TRUE(WaitFor([&] { return (status_ = GetDlgItem(main_, StatusText)) != nullptr; }));
        ASSERT_TRUE(WaitFor([&] { return TextOf(status_) == "Name has the focus" || TextOf(status_) == "Ready"; }));
    }
    void TearDown() override
    {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    bool StatusBecomes(const std::string& text) { return WaitFor([&] { return TextOf(status_) == text; }); }

    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
    HWND status_ = nullptr;
};

TEST_F(DemoProgram, PlaysAsDesigned)
{
    // A click on the picture button reaches its handler.
    SendMessageA(GetDlgItem(main_, CommandHello), BM_CLICK, 0, 0);
    EXPECT_TRUE(StatusBecomes("Clicked 1")) << TextOf(status_);

    // A menu command, then the same command from its accelerator.
    PostMessageA(main_, WM_COMMAND, IdHello, 0);
    EXPECT_TRUE(StatusBecomes("Hello 1")) << TextOf(status_);
    const DWORD demoThread = GetWindowThreadProcessId(main_, nullptr);
    ASSERT_TRUE(AttachThreadInput(GetCurrentThreadId(), demoThread, TRUE));
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageA(main_, WM_KEYDOWN, 'H', 1);
    EXPECT_TRUE(StatusBecomes("Hello 2")) << TextOf(status_);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    AttachThreadInput(GetCurrentThreadId(), demoThread, FALSE);

    // An identifier that no line of the dispatch names, once.
    PostMessageA(main_, WM_COMMAND, 9999, 0);
    EXPECT_TRUE(StatusBecomes("Unhandled command 9999, 1 so far")) << TextOf(status_);
    Sleep(200);
    EXPECT_EQ(TextOf(status_), "Unhandled command 9999, 1 so far");

    // A second window of the class: its own control fires on it alone.
    PostMessageA(main_, WM_COMMAND, IdNewWindow, 0);
    HWND second = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (second = FindWindowA("VelkWindowClass", "Velkast demo, second window")); }));
    SendMessageA(GetDlgItem(second, CommandHello), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(second, StatusText)) == "Clicked 1"; }));
    EXPECT_EQ(TextOf(status_), "Unhandled command 9999, 1 so far");

    // An MDI frame with its child.
    PostMessageA(main_, WM_COMMAND, IdMDIWindow, 0);
    HWND frame = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (frame = FindWindowA("VelkWindowClass", "Demo frame")) != nullptr; }));
    // The frame is found by its title while it may still be making its
    // client window: the demo is another process.
    HWND client = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (client = FindWindowExA(frame, nullptr, "MDICLIENT", nullptr)) != nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return FindWindowExA(client, nullptr, "VelkWindowClass", "Demo child") != nullptr; }));

    // Closing the main window ends the program.
    PostMessageA(main_, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process_.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

} // namespace
