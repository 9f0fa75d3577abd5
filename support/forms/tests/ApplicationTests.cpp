// The application object, message boxes titled with its title, and the
// hourglass.
#include "Application.h"
#include "OwnDialogs.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <thread>

using velkast::testing::FindOwnBox;
using namespace velkast::forms;


// Runs the application services against the real system: the module's path, a message box, the
// cursor and the message queue. The message box test needs a second thread, because the box holds
// up the thread that opened it until it is answered.
TEST(Application, KnowsItsProgram)
{
    EXPECT_EQ(App().EXEName, L"forms_tests");
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_EQ(App().Path + L"\\forms_tests.exe", path);
}

TEST(Application, MessageBoxesCarryTheApplicationTitle)
{
    App().Title = L"Velkast";
    std::wstring shown;
    std::thread answerer([&] {
        // The box may not be open yet when the thread starts, so it looks again every 5 ms, up to
        // 2000 times.
        for (int i = 0; i < 2000; ++i) {
            if (HWND box = FindOwnBox(L"Velkast")) {
                wchar_t text[256] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 256);
                shown = text;
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
                return;
            }
            Sleep(5);
        }
    });
    const int answer = MsgBox(L"Save changes?", vbYesNo | vbQuestion);
    // Joining first makes the thread's write to shown complete before it is read here.
    answerer.join();
    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(shown, L"Save changes?");
}

TEST(Application, TheHourglassStaysUntilTheDefaultPointerReturns)
{
    Screen::SetMousePointer(vbHourglass);
    EXPECT_EQ(Screen::MousePointer(), vbHourglass);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    Screen::SetMousePointer(vbDefault);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST(Application, DoEventsRunsPendingMessages)
{
    const UINT message = WM_APP + 5;
    // Static, because a lambda that serves as a window procedure cannot capture a local variable.
    static bool ran = false;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = [](HWND hwnd, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_APP + 5)
            ran = true;
        return DefWindowProcW(hwnd, m, w, l);
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"DoEventsProbe";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"DoEventsProbe", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // A posted message only waits in the queue; the procedure sees it once DoEvents dispatches it.
    PostMessageW(window, message, 0, 0);
    DoEvents();
    EXPECT_TRUE(ran);
    DestroyWindow(window);
}
