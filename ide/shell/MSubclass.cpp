// The subclassing service: one shared window procedure and the per-window
// bookkeeping in window properties.
#include "MSubclass.h"

#include "RuntimeError.h"

#include <string>

namespace velkast::shell {

namespace {

// Puts one shared window procedure in place of a hooked window's own and hands chosen messages to
// client objects. AttachMessage keeps the previous procedure, the window's total of hooks, a
// client count per message and numbered client pointers as window properties; DetachMessage takes
// them back and restores the procedure with the last hook. Dispatch finds clients by the numbers 1
// to n, so these must stay without gaps. The properties hold plain pointers, so a client must
// detach before it is destroyed, unless its window has gone first.
bool subclassingOn = false;
// These two describe the latest dispatch and are set before a client is called; a nested hooked
// message replaces them.
UINT currentMessage = 0;
WNDPROC currentPrevious = nullptr;

constexpr long kErrorBase = static_cast<long>(0x80040000);

[[noreturn]] void Raise(long number, const char* description)
{
    // For example, 13083 is 0x331B, which gives the error number 0x8004331B.
    throw errors::RuntimeError(kErrorBase | number, description);
}

// For window 1234 and message 15 the names are "1234" for the previous procedure, "C1234" for the
// total, "1234#15C" for the client count and "1234#15#1" for the first client.
std::wstring Handle(HWND hwnd) { return std::to_wstring(reinterpret_cast<intptr_t>(hwnd)); }
std::wstring PreviousName(HWND hwnd) { return Handle(hwnd); }
std::wstring CountName(HWND hwnd) { return L"C" + Handle(hwnd); }
std::wstring ClientCountName(HWND hwnd, UINT msg) { return Handle(hwnd) + L"#" + std::to_wstring(msg) + L"C"; }
std::wstring ClientName(HWND hwnd, UINT msg, intptr_t i)
{
    return Handle(hwnd) + L"#" + std::to_wstring(msg) + L"#" + std::to_wstring(i);
}

intptr_t Read(HWND hwnd, const std::wstring& name)
{
    return reinterpret_cast<intptr_t>(GetPropW(hwnd, name.c_str()));
}

void Write(HWND hwnd, const std::wstring& name, intptr_t value)
{
    SetPropW(hwnd, name.c_str(), reinterpret_cast<HANDLE>(value));
}

void Remove(HWND hwnd, const std::wstring& name) { RemovePropW(hwnd, name.c_str()); }

ISubclass* Client(HWND hwnd, UINT msg, intptr_t i)
{
    return reinterpret_cast<ISubclass*>(Read(hwnd, ClientName(hwnd, msg, i)));
}

WNDPROC Previous(HWND hwnd) { return reinterpret_cast<WNDPROC>(Read(hwnd, PreviousName(hwnd))); }

// A window going away takes its hooks with it, so that no client pointer
// outlives the window's bookkeeping.
BOOL CALLBACK RemoveHookProperty(HWND hwnd, LPWSTR name, HANDLE, ULONG_PTR)
{
    // A property name may be an atom instead of a string pointer, and reading that as text would
    // fail. Enumeration allows the callback to remove the property it was given.
    if (!IS_INTRESOURCE(name) && std::wstring(name).rfind(Handle(hwnd), 0) == 0)
        RemovePropW(hwnd, name);
    return TRUE;
}

LRESULT ForgetWindow(HWND hwnd, WNDPROC previous, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    // This name starts with C and not with the handle, so the prefix test in RemoveHookProperty
    // would miss it.
    Remove(hwnd, CountName(hwnd));
    EnumPropsExW(hwnd, RemoveHookProperty, 0);
    return CallWindowProcW(previous, hwnd, iMsg, wParam, lParam);
}

LRESULT CALLBACK SubclassWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC previous = Previous(hwnd);
    // The last message a window receives. Clients hooked to it are not called, but the previous
    // procedure still gets it, through the pointer read before the properties are removed.
    if (iMsg == WM_NCDESTROY)
        return ForgetWindow(hwnd, previous, iMsg, wParam, lParam);
    // A missing property reads as 0, so messages nobody hooked go straight to the previous
    // procedure.
    const intptr_t n = Read(hwnd, ClientCountName(hwnd, iMsg));
    if (n <= 0)
        return CallWindowProcW(previous, hwnd, iMsg, wParam, lParam);
    LRESULT answer = 0;
    bool previousCalled = false;
    for (intptr_t i = 1; i <= n; ++i) {
        ISubclass* client = Client(hwnd, iMsg, i);
        if (!client) {
            answer = CallWindowProcW(previous, hwnd, iMsg, wParam, lParam);
            continue;
        }
        currentMessage = iMsg;
        currentPrevious = previous;
        // Only the first client can have the previous procedure run before it; that result is
        // dropped, so the answer comes from the clients.
        if (i == 1 && client->MsgResponse() == mrPreviousBefore && !previousCalled) {
            CallWindowProcW(previous, hwnd, iMsg, wParam, lParam);
            previousCalled = true;
        }
        answer = client->WindowProc(hwnd, iMsg, wParam, lParam);
        // Only the last client can have it run afterwards, and then its result becomes the answer.
        // MsgResponse is asked again after WindowProc, so a client can decide while handling the
        // message. With neither case, the last client's answer stands.
        if (i == n && client->MsgResponse() == mrPreviousAfter && !previousCalled) {
            answer = CallWindowProcW(previous, hwnd, iMsg, wParam, lParam);
            previousCalled = true;
        }
    }
    return answer;
}

}

void EnableSubclassing() { subclassingOn = true; }

void AttachMessage(ISubclass& iwp, HWND hwnd, UINT iMsg)
{
    // Both window checks come before the switch is tested, so an unsuitable window raises even
    // while subclassing is off.
    if (!IsWindow(hwnd))
        Raise(13083, "Invalid window");
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    // The address of the shared procedure is valid only within this process.
    if (process != GetCurrentProcessId())
        Raise(13084, "Can't modify external window");
    if (!subclassingOn)
        return;
    const intptr_t n = Read(hwnd, ClientCountName(hwnd, iMsg));
    for (intptr_t i = 1; i <= n; ++i) {
        if (Client(hwnd, iMsg, i) == &iwp)
            Raise(13082, "Message already handled by another class");
    }
    // Counts hooks over all messages of the window: two messages hooked by one client make 2, yet
    // the procedure is replaced only for the first.
    const intptr_t c = Read(hwnd, CountName(hwnd));
    if (c == 0) {
        const LONG_PTR previous =
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassWindowProc));
        if (!previous)
            Raise(13081, "Can't subclass window");
        Write(hwnd, PreviousName(hwnd), previous);
    }
    Write(hwnd, CountName(hwnd), c + 1);
    Write(hwnd, ClientCountName(hwnd, iMsg), n + 1);
    Write(hwnd, ClientName(hwnd, iMsg, n + 1), reinterpret_cast<intptr_t>(&iwp));
}

void DetachMessage(ISubclass& iwp, HWND hwnd, UINT iMsg)
{
    if (!subclassingOn)
        return;
    const intptr_t n = Read(hwnd, ClientCountName(hwnd, iMsg));
    intptr_t found = 0;
    for (intptr_t i = 1; i <= n && !found; ++i) {
        if (Client(hwnd, iMsg, i) == &iwp)
            found = i;
    }
    if (!found)
        return;
    // Later clients move down to close the gap: removing 2 of 3 copies client 3 to place 2, then
    // drops place 3 and sets the count to 2.
    for (intptr_t j = found; j < n; ++j)
        Write(hwnd, ClientName(hwnd, iMsg, j), Read(hwnd, ClientName(hwnd, iMsg, j + 1)));
    Remove(hwnd, ClientName(hwnd, iMsg, n));
    Write(hwnd, ClientCountName(hwnd, iMsg), n - 1);
    const intptr_t c = Read(hwnd, CountName(hwnd));
    if (c == 1) {
        // The procedure must be read back before its property is removed.
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, Read(hwnd, PreviousName(hwnd)));
        Remove(hwnd, PreviousName(hwnd));
        Remove(hwnd, CountName(hwnd));
    } else {
        Write(hwnd, CountName(hwnd), c - 1);
    }
}

UINT CurrentMessage() { return currentMessage; }

LRESULT CallOldWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(currentPrevious, hwnd, iMsg, wParam, lParam);
}

}
