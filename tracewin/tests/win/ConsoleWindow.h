// The console window of a Tracewin process as another program sees it: found
// among the top-level windows, its caption and panes read by message,
// and the windows its process shows answered.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace tracewin::testing {

// Polls the condition until it holds or the time went by; answers it.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds = 30000);

class ConsoleWindow {
public:
    // The shown console window of a process other than this one; an empty
    // object when none showed within the time.
    static ConsoleWindow Find(DWORD milliseconds = 30000);

    ConsoleWindow() = default;
    explicit ConsoleWindow(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }
    explicit operator bool() const { return window_ != nullptr; }
    DWORD ProcessId() const;
    std::wstring Caption() const;
    // The texts of the Events pane (left) and the Messages pane (right).
    std::wstring Events() const;
    std::wstring Messages() const;

private:
    HWND Pane(bool right) const;

    HWND window_ = nullptr;
};

// The text of a window of another process.
std::wstring TextOf(HWND window);
// The child window of the class whose text is the given one; null when none.
HWND ChildWithText(HWND parent, const wchar_t* className, const std::wstring& text);

// Waits, on a thread of its own, for the window that find finds (null
// until it shows) and then acts on it, as a user answering a window that a
// call on the test's own thread keeps open.
class OnWindow {
public:
    OnWindow(std::function<HWND()> find, std::function<void(HWND)> act);
    // Stops waiting for a window that has not come.
    ~OnWindow();
    OnWindow(const OnWindow&) = delete;
    OnWindow& operator=(const OnWindow&) = delete;

    // Whether the window came and was acted on; waits for the thread.
    bool Done();

private:
    std::function<HWND()> find_;
    std::function<void(HWND)> act_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

// The shown top-level window of any process with the title; null when none.
HWND FindShownWindow(const wchar_t* className, const std::wstring& title);
// Reads a message box's text and presses its button answer (IDYES, IDNO, ...).
std::wstring AnswerBox(HWND box, int answer);
// Presses the button of the window with that caption.
void PressButton(HWND window, const std::wstring& caption);

// Waits for the process to end; false when it still runs after the time.
bool ProcessEnds(DWORD process, DWORD milliseconds = 30000);

} // namespace tracewin::testing
