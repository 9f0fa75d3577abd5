// Message-loop turns on a time budget, with a list's drawing held between them.
#include "PacedMessagePump.h"

#include "Application.h"

#include <commctrl.h>

namespace velkast::workspace {

namespace {

constexpr std::chrono::milliseconds kTurnInterval{50};

}

PacedMessagePump::PacedMessagePump(HWND list, std::function<void()> beforeTurn)
    : list_(list), beforeTurn_(std::move(beforeTurn)), rowsShown_(list ? SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) : 0),
      lastTurn_(std::chrono::steady_clock::now())
{
    Hold(true);
}

PacedMessagePump::~PacedMessagePump()
{
    Release(true);
}

void PacedMessagePump::Turn()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastTurn_ < kTurnInterval)
        return;
    if (beforeTurn_)
        beforeTurn_();
    // The list draws only when rows went in since the last turn: drawing
    // it costs far more than the turn itself.
    const LRESULT rows = list_ ? SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) : 0;
    const bool grown = rows != rowsShown_;
    Release(grown);
    forms::DoEvents();
    Hold(grown);
    rowsShown_ = rows;
    lastTurn_ = std::chrono::steady_clock::now();
}

// Two holds: the list's own (WM_SETREDRAW sent to it) and its window's.
// Wine's list view takes WM_SETREDRAW as a flag of its own and leaves the
// window drawable, so its scroll bars still drew each time it tried to bring
// a new row into view beyond the range it last laid out: twice a row, which
// cost more than the rest of the search. The message's default handling
// marks the window as not drawn, so that nothing of it draws. The window's
// hold is lifted for each turn, so that the messages find the window as the
// user sees it; a hidden list is left alone.
void PacedMessagePump::Hold(bool rows)
{
    if (!list_)
        return;
    if (rows)
        SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    windowHeld_ = (GetWindowLongW(list_, GWL_STYLE) & WS_VISIBLE) != 0;
    if (windowHeld_)
        DefWindowProcW(list_, WM_SETREDRAW, FALSE, 0);
}

// The list lays out its rows and scroll bars while its window is still held,
// so that none of it draws there and then: it draws once, at the next paint.
void PacedMessagePump::Release(bool rows)
{
    if (!list_)
        return;
    if (rows) {
        SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
        // Rows that went in while the drawing was held were scrolled into
        // view before the list laid out its scroll bars: a horizontal bar
        // that came with them would cover the last one.
        const LRESULT count = SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0);
        if (count > 0)
            SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(count - 1), FALSE);
    }
    if (windowHeld_) {
        DefWindowProcW(list_, WM_SETREDRAW, TRUE, 0);
        windowHeld_ = false;
    }
    if (rows)
        RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

}
