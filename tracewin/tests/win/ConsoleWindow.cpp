/*
 * Finds the Tracewin window of another process and works it from a test through window messages.
 * Find polls the top-level windows, and each read of a pane looks the edit controls up again and
 * tells them apart by position. OnWindow runs its search and action on a thread of its own, so a
 * window can be answered while the test's thread is busy. Both searches wait through WaitFor.
 */
#include "ConsoleWindow.h"

#include <vector>

namespace tracewin::testing {

namespace {

struct Search {
    DWORD ownProcess;
    HWND found = nullptr;
};

BOOL CALLBACK FindConsole(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The text comes last because TextOf sends messages to the window and may wait for it. FALSE
    // stops the enumeration at the first match.
    if (process != search.ownProcess && wcscmp(className, L"VelkastForm") == 0 && IsWindowVisible(window) &&
        TextOf(window).rfind(L"Tracewin", 0) == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectChildren(HWND window, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

// EnumChildWindows also reports children of children, so controls nested in a container are found
// too.
std::vector<HWND> ChildrenOf(HWND parent, const wchar_t* className)
{
    std::vector<HWND> all, matching;
    EnumChildWindows(parent, CollectChildren, reinterpret_cast<LPARAM>(&all));
    for (HWND child : all) {
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        if (_wcsicmp(name, className) == 0)
            matching.push_back(child);
    }
    return matching;
}

} // namespace

// The condition is tried before the time is checked, so it runs at least once even for 0
// milliseconds. Pumping messages keeps the calling thread's own windows alive meanwhile. The
// unsigned subtraction survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 is 32.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(20);
    }
    return true;
}

// Messages are sent because GetWindowText cannot read a control in another process, and the time
// limit keeps a hung window from blocking the test. The extra character takes the NUL, which the
// resize drops; if the second call fails, copied stays 0 and the result is empty.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    text.resize(copied);
    return text;
}

HWND ChildWithText(HWND parent, const wchar_t* className, const std::wstring& text)
{
    for (HWND child : ChildrenOf(parent, className)) {
        if (TextOf(child) == text)
            return child;
    }
    return nullptr;
}

ConsoleWindow ConsoleWindow::Find(DWORD milliseconds)
{
    Search search{GetCurrentProcessId()};
    WaitFor([&] {
        EnumWindows(FindConsole, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, milliseconds);
    // After a timeout found is still null, and the object is made from that.
    return ConsoleWindow(search.found);
}

DWORD ConsoleWindow::ProcessId() const
{
    DWORD process = 0;
    GetWindowThreadProcessId(window_, &process);
    return process;
}

std::wstring ConsoleWindow::Caption() const
{
    return TextOf(window_);
}

// Keeps the edit control furthest to the asked side. With a single one both sides give the same
// window, with none the result is null.
HWND ConsoleWindow::Pane(bool right) const
{
    const std::vector<HWND> panes = ChildrenOf(window_, L"Edit");
    HWND chosen = nullptr;
    LONG chosenLeft = 0;
    for (HWND pane : panes) {
        RECT place{};
        GetWindowRect(pane, &place);
        if (!chosen || (right ? place.left > chosenLeft : place.left < chosenLeft)) {
            chosen = pane;
            chosenLeft = place.left;
        }
    }
    return chosen;
}

std::wstring ConsoleWindow::Events() const
{
    return TextOf(Pane(false));
}

std::wstring ConsoleWindow::Messages() const
{
    return TextOf(Pane(true));
}

OnWindow::OnWindow(std::function<HWND()> find, std::function<void(HWND)> act)
    : find_(std::move(find)), act_(std::move(act)), thread_([this] {
          // A cancelled wait leaves found null, so act_ is skipped. done_ is set only after act_
          // returns.
          HWND found = nullptr;
          WaitFor([&] { return cancelled_ || (found = find_()) != nullptr; });
          if (found) {
              act_(found);
              done_ = true;
          }
      })
{
}

// Cancelling first ends the wait at its next poll; the join must follow, since destroying a
// joinable std::thread terminates the program.
OnWindow::~OnWindow()
{
    cancelled_ = true;
    Done();
}

// Blocks until the thread has finished; the joinable check lets it be called again, as the
// destructor does.
bool OnWindow::Done()
{
    if (thread_.joinable())
        thread_.join();
    return done_;
}

// FindWindowW may return a hidden window, so the search goes on from each match until a visible
// one turns up.
HWND FindShownWindow(const wchar_t* className, const std::wstring& title)
{
    for (HWND window = FindWindowW(className, title.c_str()); window;
         window = FindWindowExW(nullptr, window, className, title.c_str())) {
        if (IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

std::wstring AnswerBox(HWND box, int answer)
{
    // The text of a message box is its static control of id 0xFFFF.
    const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));
    // The text is read before this, as the answer closes the box. Posting returns without waiting
    // for the box to act.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
    return text;
}

void PressButton(HWND window, const std::wstring& caption)
{
    // Posted, so that a click that opens a modal window does not hold up the caller.
    PostMessageW(ChildWithText(window, L"Button", caption), BM_CLICK, 0, 0);
}

bool ProcessEnds(DWORD process, DWORD milliseconds)
{
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    // A process that cannot be opened is taken as already ended.
    if (!handle)
        return true;
    const bool ended = WaitForSingleObject(handle, milliseconds) == WAIT_OBJECT_0;
    CloseHandle(handle);
    return ended;
}

} // namespace tracewin::testing
