// Window subclassing: objects hook chosen messages of windows of this
// process; several clients may share a message, and their answers decide
// whether and when the window's previous procedure runs. The bookkeeping is
// kept in window properties of the hooked window.
#pragma once

#include <windows.h>

namespace velkast::shell {

enum EMsgResponse { mrNoPrevious = 0, mrPreviousAfter = 1, mrPreviousBefore = 2 };

class ISubclass {
public:
    virtual EMsgResponse MsgResponse() = 0;
    virtual LRESULT WindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~ISubclass() = default;
};

// The process-wide switch, turned on once at start-up; while it is off,
// attaching and detaching change nothing.
void EnableSubclassing();

// Raises RuntimeError 0x80040000 | 13081..13084 as the window or the client
// allows no attachment.
void AttachMessage(ISubclass& iwp, HWND hwnd, UINT iMsg);
void DetachMessage(ISubclass& iwp, HWND hwnd, UINT iMsg);

// The message being dispatched, and its previous procedure called from a
// client's handling of it.
UINT CurrentMessage();
LRESULT CallOldWindowProc(HWND hwnd, UINT iMsg, WPARAM wParam, LPARAM lParam);

}
